#include "FollowCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"

namespace kit {

namespace {
using engine::Vec3;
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

Vec3 FollowCamera::Wanted(Vec3 at) const {
    return at + engine::Quat::AngleAxis(yaw_, Vec3::Up()) * Vec3{0, height, -distance};
}

float FollowCamera::Heading() const {
    const Vec3 forward = transform().forward();
    return std::atan2(forward.x, forward.z) * 180.0f / std::numbers::pi_v<float>;
}

void FollowCamera::Start() {
    // The first view is already in place, not flown in from wherever the scene put the camera.
    if (const engine::GameObject* t = Framed()) {
        const Vec3 at = t->transform().position();
        transform().SetPosition(Wanted(at));
        LookAtTarget(at);
    }
    heading_ = Heading();
}

void FollowCamera::LateUpdate() {
    // What turned the camera since the last frame (an orbit about the horse) turns its offset.
    yaw_ += Heading() - heading_;
    resting_ = transform().position() - shakeOffset_;
    if (const engine::GameObject* t = Framed()) {
        const Vec3 at = t->transform().position();
        // Frame-rate independent easing: the same share of the gap goes in the same time.
        const float share = 1.0f - std::exp(-sharpness * time().deltaTime());
        resting_ = engine::Lerp(resting_, Wanted(at), share);
        transform().SetPosition(resting_);
        LookAtTarget(at);
    }
    heading_ = Heading();
    Shake();
}

void FollowCamera::LookAtTarget(Vec3 at) {
    transform().LookAt(at + Vec3::Up() * lookHeight);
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
    transform().SetPosition(resting_ + shakeOffset_);
}

}  // namespace kit
