#include "GroundMotion.h"

#include "engine/Transform.h"
#include "physics/CharacterController.h"

namespace kit {

namespace {

// Standing on the ground, a small downward speed keeps the controller touching it.
constexpr float kGroundHold = 1.0f;

}  // namespace

bool GroundMotion::Move(physics::CharacterController& controller, const Step& step) {
    bool tookOff = false;
    if (controller.isGrounded()) {
        fallSpeed_ = -kGroundHold;
        if (step.jump) {
            fallSpeed_ = step.jumpSpeed;
            tookOff = true;
        }
    } else {
        fallSpeed_ -= step.gravity * step.dt;
    }
    controller.Move(step.ground + engine::Vec3::Up() * (fallSpeed_ * step.dt));
    if (fallSpeed_ > 0 &&
        physics::HasFlag(controller.collisionFlags(), physics::CollisionFlags::Above))
        fallSpeed_ = 0;
    return tookOff;
}

void GroundMotion::TurnTowards(engine::Transform& transform, engine::Vec3 direction,
                               float maxDegrees) {
    if (direction.SqrLength() < 1e-4f)
        return;
    const engine::Quat now = transform.rotation();
    const engine::Quat wanted = engine::Quat::LookRotation(direction);
    const float angle = engine::Angle(now, wanted);
    transform.SetRotation(angle <= maxDegrees ? wanted
                                              : engine::Slerp(now, wanted, maxDegrees / angle));
}

}  // namespace kit
