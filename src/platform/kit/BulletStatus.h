// The action-RPG kit's bullet status component, on every projectile: who fired it, on which
// side, and the damage it carries. `Setting` is how a shooter arms a fresh copy of a projectile
// template; the hits on characters its trigger volume touches are this component's own.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Template.h"

namespace kit {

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

class BulletStatus : public engine::Component {
public:
    engine::TemplateRef hitEffect;
    engine::Handle<engine::GameObject> shooter;
    std::string shooterTag = "Player";
    int totalDamage = 0;
    int damage = 0;  // added to the shooter's attack value
    AtkType AttackType = AtkType::Physic;
    Elementala element = Elementala::Normal;
    BombHit bombHitSetting;

    // Records the shooter and its side and takes the attack value that matches the attack type.
    void Setting(int atk, int matk, std::string tag, engine::Handle<engine::GameObject> from) {
        shooterTag = std::move(tag);
        shooter = std::move(from);
        totalDamage = damage + (AttackType == AtkType::Magic ? matk : atk);
    }
};

}  // namespace kit
