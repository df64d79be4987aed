// The action-RPG kit's ally AI: a friendly character that walks with its master over the
// navigation mesh, keeping a little behind it, and fights for it: the nearest enemy within
// `detectRange` draws it off, it closes to `attackRange` and fires its attack projectile at it
// every `attackCooldown` seconds. The projectile is armed as a shot of the "Ally" side, so it
// hurts enemies and never its own side. It needs a NavMeshAgent and a Status on its object;
// while its status is frozen it neither walks nor fires.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Template.h"
#include "nav/NavMeshAgent.h"

namespace kit {

class Status;

class AllyAi final : public engine::Component {
public:
    static constexpr const char* kTag = "Ally";

    engine::Handle<engine::GameObject> master;  // whom it follows
    engine::TemplateRef attackPrefab;           // its projectile, carrying a BulletStatus
    float followDistance = 2.5f;                // metres it keeps behind its master
    float detectRange = 12;                     // enemies nearer than this draw it off
    float attackRange = 7;                      // it fires from this near
    float attackCooldown = 1.5f;                // seconds between shots
    float shotHeight = 1;                       // the shot leaves this far above its feet

    // The enemy it is after, if any.
    engine::GameObject* target() const { return target_.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::GameObject* NearestEnemy() const;
    void Follow(nav::NavMeshAgent& agent);
    void Fight(nav::NavMeshAgent& agent, engine::GameObject& enemy);
    void Fire(const engine::GameObject& enemy);
    void Warn(const char* what);

    engine::Handle<engine::GameObject> target_;
    float cooldown_ = 0;
    bool warned_ = false;
};

}  // namespace kit
