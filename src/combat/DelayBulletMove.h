// A projectile that waits before it flies: it stands still for `delay` seconds, then flies along
// `relativeDirection` (in its own frame) at `speed` for `duration` seconds more. A wall ends it
// in either phase, as it ends a straight shot: the hit effect, the bomb when enabled.
#pragma once

#include <string>

#include "Projectile.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Template.h"
#include "physics/TriggerReceiver.h"

namespace combat {

class DelayBulletMove final : public engine::Component, public physics::TriggerReceiver {
public:
    float delay = 1;
    float speed = 20;
    engine::Vec3 relativeDirection = engine::Vec3::Forward();
    float duration = 1;
    std::string shooterTag = "Player";  // the side is the bullet status's; kept for the scenes
    engine::TemplateRef hitEffect;      // taken from the bullet status at the start

    bool isMoving() const { return moving; }

    void OnTriggerEnter(physics::Collider& other) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Launch();

    Projectile projectile_;
    bool moving = false;  // the delay has passed
};

}  // namespace combat
