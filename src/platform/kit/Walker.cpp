#include "Walker.h"

#include "engine/Engine.h"

namespace kit {

namespace {

using engine::Vec3;

// Standing on the ground, a small downward speed keeps the controller touching it.
constexpr float kGroundHold = 1.0f;

}  // namespace

void Walker::Awake() {
    controller_ = gameObject().GetComponent<physics::CharacterController>();
    if (sprintEvent)
        sprintEvent->AddListener(*this, [this](bool on) { sprintOn_ = on; });
}

bool Walker::grounded() const {
    const physics::CharacterController* controller = controller_.get();
    return controller && controller->isGrounded();
}

float Walker::SpeedFor(bool sprint, bool runHeld) const {
    if (sprint)
        return sprintSpeed;
    return runHeld ? runSpeed : walkSpeed;
}

bool Walker::Stride(const MoveInput& input, float speed, float dt) {
    physics::CharacterController* controller = controller_.get();
    if (!controller)
        return false;
    bool tookOff = false;
    if (controller->isGrounded()) {
        fallSpeed_ = -kGroundHold;
        if (input.jump) {
            fallSpeed_ = jumpSpeed;
            tookOff = true;
        }
    } else {
        fallSpeed_ -= gravity * dt;
    }
    controller->Move(input.direction * (speed * dt) + Vec3::Up() * (fallSpeed_ * dt));
    if (fallSpeed_ > 0 &&
        physics::HasFlag(controller->collisionFlags(), physics::CollisionFlags::Above))
        fallSpeed_ = 0;
    TurnTowards(input.direction, dt);
    return tookOff;
}

void Walker::TurnTowards(Vec3 direction, float dt) {
    if (direction.SqrLength() < 1e-4f)
        return;
    const engine::Quat now = transform().rotation();
    const engine::Quat wanted = engine::Quat::LookRotation(direction);
    const float angle = engine::Angle(now, wanted);
    const float maxTurn = turnSpeed * dt;
    transform().SetRotation(angle <= maxTurn ? wanted
                                             : engine::Slerp(now, wanted, maxTurn / angle));
}

}  // namespace kit
