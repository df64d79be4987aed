// The action-RPG kit's bullet status component, on every projectile: who fired it, on which
// side, and the damage it carries. `Setting` is how a shooter arms a fresh copy of a projectile
// template; the hits on the characters its trigger volume touches are this component's own.
//
// Sides: the player's side ("Player", "Ally", "Animal") hurts "Enemy"; the enemies' shots hurt
// the whole player's side, the free-mode character ("Player") included. A hit goes to the
// character's status component (physical or magic damage by the attack type, with the element),
// then the character gets "Flinch" with the direction away from the projectile, and the popup
// shows what the hit did (the damage, "Guard", "Evaded"). A projectile is
// spent on the first character it hits unless it penetrates; it hurts each character once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Template.h"
#include "physics/TriggerReceiver.h"

namespace physics {
class Collider;
}  // namespace physics

namespace kit {

class Status;

// Which attack value a projectile's damage uses.
enum class AtkType { Physic = 0, Magic = 1 };
// The element of a projectile.
enum class Elementala { Normal = 0, Fire = 1, Ice = 2, Earth = 3, Lightning = 4 };

// A projectile that explodes when it stops at a wall, hurting everything within the radius.
struct BombHit {
    bool enable = false;
    engine::TemplateRef bombEffect;
    float bombRadius = 20;
};

class BulletStatus final : public engine::Component, public physics::TriggerReceiver {
public:
    static constexpr int kCriticalFactor = 2;  // a critical hit doubles the damage

    engine::TemplateRef hitEffect;
    engine::Handle<engine::GameObject> shooter;
    std::string shooterTag = "Player";
    int totalDamage = 0;
    int damage = 0;  // added to the shooter's attack value
    AtkType AttackType = AtkType::Physic;
    Elementala element = Elementala::Normal;
    int criticalChance = 0;  // percent
    bool penetrate = false;  // goes on through the characters it hits
    BombHit bombHitSetting;
    engine::TemplateRef popup;  // shown at each character hit, with what the hit did

    // Records the shooter and its side and takes the attack value that matches the attack type.
    void Setting(int atk, int matk, std::string tag, engine::Handle<engine::GameObject> from);
    // Hurts every character of the other side within the bomb radius once, and shows the bomb
    // effect where the projectile is.
    void ExplosionDamage();

    // A shot fired by the side `shooterTag` hurts a character tagged `targetTag`.
    static bool Hurts(std::string_view shooterTag, std::string_view targetTag);
    // One blow in several parts: this shot strikes no character that `master` (or any other
    // part of the blow) has already struck, the characters it strikes count for them, and its
    // hits are its shooter's (the master's, when this part was armed by none).
    void JoinBlow(BulletStatus& master);
    // The popup texts of the hits so far, in the order they landed.
    const std::vector<std::string>& hits() const { return hits_; }

    void OnTriggerEnter(physics::Collider& other) override;

protected:
    void Start() override;

private:
    using StatusList = std::vector<engine::Handle<Status>>;

    // The character that `body` belongs to, when this shot may hurt it and it is not in `struck`.
    Status* Target(engine::GameObject& body, const StatusList& struck) const;
    // Deals the damage (critical or not), adds the character to `struck` and makes it flinch
    // along `direction`.
    void Strike(Status& target, engine::Vec3 direction, StatusList& struck);
    bool RollCritical();
    engine::Vec3 AwayFrom(engine::Vec3 point, const engine::GameObject& body) const;
    void ShowPopup(engine::Vec3 at, const std::string& text);
    void ReportUnknownSide();

    // Whom this blow has struck, shared by the parts of one blow. A copy of a shot (a template
    // made into a projectile) is a new blow: it starts with a list of its own.
    struct Struck {
        std::shared_ptr<StatusList> list = std::make_shared<StatusList>();
        Struck() = default;
        Struck(const Struck&) : Struck() {}
        Struck& operator=(const Struck&) {
            list = std::make_shared<StatusList>();
            return *this;
        }
    };
    Struck struck_;
    std::vector<std::string> hits_;
    std::string reportedTag_;
    bool spent_ = false;
};

}  // namespace kit
