// A projectile attached to its shooter, such as a slash or an aura: at its start it becomes a
// child of the shooter (the bullet status's `shooter`) and moves with it, for `duration`
// seconds. Unless it penetrates, the first wall it touches ends it with the hit effect; a
// penetrating one goes through walls.
#pragma once

#include "Projectile.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Template.h"
#include "physics/TriggerReceiver.h"

namespace combat {

class BulletSetParentC final : public engine::Component, public physics::TriggerReceiver {
public:
    float duration = 1;
    bool penetrate = false;  // false: the projectile stops at walls
    bool setRotation = false;
    engine::Vec3 rotationSetTo;  // Euler angles in degrees, used with setRotation

    void OnTriggerEnter(physics::Collider& other) override;

protected:
    void Start() override;

private:
    Projectile projectile_;
    engine::TemplateRef hitEffect;  // from the bullet status
};

}  // namespace combat
