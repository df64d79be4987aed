#include "FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "CameraClearance.h"
#include "Heading.h"
#include "engine/Engine.h"
#include "physics/CharacterController.h"

namespace kit {

namespace {

using engine::Vec3;

// A hand turn smaller than this (degrees in a frame) is rounding, not a hand.
constexpr float kHandTurn = 0.01f;

// Frame-rate independent easing: the same share of the gap goes in the same time.
float EasedShare(float rate, float dt) {
    return 1.0f - std::exp(-rate * dt);
}

}  // namespace

void FollowCamera::CameraShake(float strength, float duration) {
    if (duration <= 0 || strength <= 0)
        return;
    shakeStrength_ = strength;
    shakeDuration_ = duration;
    shakeLeft_ = duration;
}

const engine::GameObject* FollowCamera::Framed() const {
    if (const CameraInputMapper* mapper = inputMapper.get()) {
        if (const engine::GameObject* point = mapper->target.get())
            return point;
    }
    return target.get();
}

Vec3 FollowCamera::Anchor(const engine::GameObject& framed) {
    const Vec3 at = framed.transform().position();
    const auto* body = framed.GetComponent<physics::CharacterController>();
    const bool airborne = body && !body->isGrounded();
    groundY_ = airborne ? std::min(groundY_, at.y) : at.y;
    return {at.x, groundY_, at.z};
}

Vec3 FollowCamera::Wanted(Vec3 anchor) const {
    return anchor + engine::Quat::AngleAxis(yaw_, Vec3::Up()) * Vec3{0, height, -distance};
}

float FollowCamera::Heading() const {
    return HeadingOf(transform().forward());
}

void FollowCamera::Start() {
    // The first view is already in place behind the target, not flown in from wherever the
    // scene put the camera.
    if (const engine::GameObject* t = Framed()) {
        lastFramed_ = t;
        lastAt_ = t->transform().position();
        groundY_ = lastAt_.y;
        yaw_ = HeadingOf(t->transform().forward());
        resting_ = Wanted(lastAt_);
        transform().SetPosition(resting_);
        LookAtTarget(lastAt_);
    }
    heading_ = Heading();
    placed_ = transform().position();
}

void FollowCamera::LateUpdate() {
    const float dt = time().deltaTime();
    // What turned the camera since the last frame (an orbit about the horse) turns its offset.
    const float handTurn = HeadingDelta(heading_, Heading());
    yaw_ += handTurn;
    const CameraInputMapper* mapper = inputMapper.get();
    const bool handOn = std::abs(handTurn) > kHandTurn || (mapper && mapper->dragging());
    sinceHand_ = handOn ? 0 : sinceHand_ + dt;
    // Whatever moved the camera since (the orbit, a glide) moves its resting place too.
    resting_ = resting_ + (transform().position() - shakeOffset_ - placed_);
    if (const engine::GameObject* t = Framed()) {
        const Vec3 at = t->transform().position();
        // Only compared: a framed object that changed flies the view over, as before.
        const bool same = t == lastFramed_;
        if (same && engine::GroundDistance(at, lastAt_) > distance) {
            // Placed somewhere new: the view goes behind it at once.
            groundY_ = at.y;
            yaw_ = HeadingOf(t->transform().forward());
            resting_ = Wanted(at);
        } else if (same) {
            Chase(*t, at, dt);
        }
        lastFramed_ = t;
        lastAt_ = at;
        const Vec3 anchor = Anchor(*t);
        resting_ = engine::Lerp(resting_, Wanted(anchor), EasedShare(sharpness, dt));
        Place(*t, anchor, dt);
        LookAtTarget(anchor);
    }
    heading_ = Heading();
    placed_ = transform().position();
    Shake();
}

void FollowCamera::Chase(const engine::GameObject& framed, Vec3 at, float dt) {
    if (dt <= 0 || sinceHand_ < handBackDelay)
        return;
    if (engine::GroundDistance(at, lastAt_) / dt < chaseSpeed)
        return;
    const float behind = HeadingOf(framed.transform().forward());
    yaw_ += HeadingDelta(yaw_, behind) * EasedShare(turnSharpness, dt);
}

void FollowCamera::Place(const engine::GameObject& framed, Vec3 anchor, float dt) {
    const Vec3 look = anchor + Vec3::Up() * lookHeight;
    const CameraClearance clearance{.margin = wallMargin, .nearest = nearest};
    const float clear = clearance.ClearShare(engine(), look, resting_, framed.transform());
    // In at once, out gently.
    pull_ =
        clear < pull_ ? clear : std::min(clear, pull_ + (1 - pull_) * EasedShare(sharpness, dt));
    if (pull_ > 0.999f)
        pull_ = 1;
    transform().SetPosition(look + (resting_ - look) * pull_);
}

void FollowCamera::LookAtTarget(Vec3 anchor) {
    transform().LookAt(anchor + Vec3::Up() * lookHeight);
}

void FollowCamera::Shake() {
    shakeOffset_ = {};
    if (shakeLeft_ <= 0)
        return;
    shakeLeft_ = std::max(0.0f, shakeLeft_ - time().deltaTime());
    const float fade = shakeLeft_ / shakeDuration_;
    engine::Random& dice = random();
    const float reach = shakeStrength_ * fade;
    shakeOffset_ = {dice.Range(-reach, reach), dice.Range(-reach, reach),
                    dice.Range(-reach, reach)};
    transform().SetPosition(transform().position() + shakeOffset_);
}

}  // namespace kit
