#include "Walker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "graphics/Camera.h"

namespace kit {

namespace {

using engine::Vec2;
using engine::Vec3;

// Standing on the ground, a small downward speed keeps the controller touching it.
constexpr float kGroundHold = 1.0f;
// A stick pushed less than this far rests: the next push takes the view's axes anew.
constexpr float kStickRest = 0.1f;
// A stick swung further than this from where it was pushed takes the view's axes anew (the
// autopilot and a steering thumb go by the view as it is now).
constexpr float kStickSwing = 10;
// Asked to go more than a right angle off where it faces, it slows to this share of the top
// speed and turns nearly on the spot; nearer, the speed follows how squarely it faces the way
// (so it closes in on a point instead of circling it).
constexpr float kFacingAwayShare = 0.25f;
// Going on at less than this share of the speed it went at, it ran into something head-on.
constexpr float kBlockedShare = 0.25f;

float DegreesBetween(Vec2 a, Vec2 b) {
    const float cosine = (a.x * b.x + a.y * b.y) / (a.Length() * b.Length());
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
}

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

float Walker::TurnRateAt(float speed) const {
    const float share = sprintSpeed > 0 ? std::clamp(speed / sprintSpeed, 0.0f, 1.0f) : 1.0f;
    return turnSpeed + (gallopTurnSpeed - turnSpeed) * share;
}

MoveInput Walker::ReadControls() {
    MoveInput read = MoveInput::Read(engine(), runButton, jumpButton);
    if (read.stick.Length() < kStickRest) {
        stickHeld_ = false;
        return read;
    }
    const graphics::GroundAxes now =
        graphics::GroundAxes::OfCamera(graphics::Camera::Current(engine()));
    if (!stickHeld_ || DegreesBetween(read.stick, heldStick_) > kStickSwing) {
        stickHeld_ = true;
        heldAxes_ = now;
        heldStick_ = read.stick;
    }
    // The same push in the axes it was pushed in.
    read.direction = heldAxes_.right * engine::Dot(read.direction, now.right) +
                     heldAxes_.forward * engine::Dot(read.direction, now.forward);
    return read;
}

bool Walker::RunHeld() const {
    return MoveInput::Read(engine(), runButton, jumpButton).run;
}

float Walker::SpeedFor(bool sprint, bool runHeld) const {
    if (sprint)
        return sprintSpeed;
    return runHeld ? runSpeed : walkSpeed;
}

float Walker::WantedSpeed(const MoveInput& input, float topSpeed) const {
    const float push = std::min(1.0f, input.direction.Length());
    if (push <= 0)
        return 0;
    const float facing = engine::Dot(engine::OnGround(transform().forward()).Normalized(),
                                     input.direction / input.direction.Length());
    return topSpeed * push * std::max(kFacingAwayShare, facing);
}

bool Walker::Stride(const MoveInput& input, float topSpeed, float dt) {
    physics::CharacterController* controller = controller_.get();
    if (!controller)
        return false;
    const bool onGround = controller->isGrounded();
    bool tookOff = false;
    const Vec3 before = transform().position();
    if (onGround) {
        fallSpeed_ = -kGroundHold;
        if (input.jump) {
            fallSpeed_ = jumpSpeed;
            tookOff = true;
        }
    } else {
        fallSpeed_ -= gravity * dt;
    }
    TurnTowards(input.direction, onGround ? dt : dt * airTurnShare);
    // In the air it keeps the speed it took off with.
    if (onGround) {
        const float wanted = WantedSpeed(input, topSpeed);
        const float rate = wanted > speed_ ? acceleration : braking;
        speed_ = wanted > speed_ ? std::min(wanted, speed_ + rate * dt)
                                 : std::max(wanted, speed_ - rate * dt);
    }
    const Vec3 heading = engine::OnGround(transform().forward()).Normalized();
    controller->Move(heading * (speed_ * dt) + Vec3::Up() * (fallSpeed_ * dt));
    // A wall met at an angle slides it along; one met head-on stops it.
    const float went = engine::OnGround(controller->velocity()).Length();
    if (went < speed_ * kBlockedShare)
        speed_ = went;
    if (fallSpeed_ > 0 &&
        physics::HasFlag(controller->collisionFlags(), physics::CollisionFlags::Above))
        fallSpeed_ = 0;
    walked_ += engine::GroundDistance(transform().position(), before);
    return tookOff;
}

void Walker::TurnTowards(Vec3 direction, float dt) {
    if (direction.SqrLength() < 1e-4f)
        return;
    const engine::Quat now = transform().rotation();
    const engine::Quat wanted = engine::Quat::LookRotation(direction);
    const float angle = engine::Angle(now, wanted);
    const float maxTurn = TurnRateAt(speed_) * dt;
    transform().SetRotation(angle <= maxTurn ? wanted
                                             : engine::Slerp(now, wanted, maxTurn / angle));
}

}  // namespace kit
