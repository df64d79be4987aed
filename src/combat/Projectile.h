// What the motion behaviours of a projectile share, kept by each of them: arming at its start
// (the bullet status's hit effect, a kinematic body, so physics leaves the motion to the
// behaviour), the flight step, and the end at a wall. A projectile is armed at its start rather
// than when it is made, because its shooter arms the bullet status (`Setting`) just after the
// copy is made.
#pragma once

#include <string_view>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Template.h"
#include "kit/BulletStatus.h"

namespace engine {
class Component;
}  // namespace engine

namespace physics {
class Collider;
}  // namespace physics

namespace combat {

class Projectile {
public:
    static constexpr std::string_view kWallTag = "Wall";

    // Takes the projectile's bullet status and its hit effect into `hitEffect`, and makes the
    // rigid body kinematic. A missing part is one log line naming `behaviour`: without a bullet
    // status the shot hurts nobody, without a body no wall stops it (walls are static, and a
    // trigger hears only of bodies and controllers).
    void Arm(engine::Component& motion, std::string_view behaviour, engine::TemplateRef& hitEffect);
    kit::BulletStatus* bullet() const { return bullet_.get(); }

    // Moves the projectile by one frame of flight along `relativeDirection` (in its own frame).
    static void Fly(engine::Component& motion, engine::Vec3 relativeDirection, float speed);

    // On a contact with a wall: shows `hitEffect` (when set) at the projectile's position and
    // rotation, explodes when `explode` and the bomb setting is enabled, and removes the
    // projectile at the end of the frame. Once only: a second wall in the same step (a corner)
    // shows and blows nothing more. False for any other contact.
    bool StopAtWall(engine::Component& motion, const physics::Collider& other,
                    const engine::TemplateRef& hitEffect, bool explode);

private:
    engine::Handle<kit::BulletStatus> bullet_;
    bool stopped_ = false;
};

}  // namespace combat
