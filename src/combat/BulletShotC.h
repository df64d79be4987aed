// A straight projectile: flies along `relativeDirection` (in its own frame) at `Speed` units a
// second for `duration` seconds, and stops at the first wall it touches, showing the hit effect
// there and exploding when its bullet status carries an enabled bomb. Characters are the bullet
// status's business.
#pragma once

#include <string>

#include "Projectile.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Template.h"
#include "physics/TriggerReceiver.h"

namespace combat {

class BulletShotC final : public engine::Component, public physics::TriggerReceiver {
public:
    float Speed = 20;
    engine::Vec3 relativeDirection = engine::Vec3::Forward();
    float duration = 1;
    std::string shooterTag = "Animal";  // the side is the bullet status's; kept for the scenes
    engine::TemplateRef hitEffect;      // taken from the bullet status at the start

    void OnTriggerEnter(physics::Collider& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    Projectile projectile_;
};

}  // namespace combat
