#include "FollowCamera.h"

#include <cmath>

#include "engine/Engine.h"

namespace content {

void FollowCamera::Start() {
    // The first view is already in place, not flown in from wherever the scene put the camera.
    if (const engine::GameObject* t = target.get()) {
        transform().SetPosition(t->transform().position() + offset);
        LookAtTarget(t->transform());
    }
}

void FollowCamera::LateUpdate() {
    const engine::GameObject* t = target.get();
    if (!t)
        return;
    const engine::Vec3 wanted = t->transform().position() + offset;
    // Frame-rate independent easing: the same share of the gap goes in the same time.
    const float share = 1.0f - std::exp(-sharpness * time().deltaTime());
    transform().SetPosition(engine::Lerp(transform().position(), wanted, share));
    LookAtTarget(t->transform());
}

void FollowCamera::LookAtTarget(const engine::Transform& at) {
    transform().LookAt(at.position() + engine::Vec3::Up() * lookHeight);
}

}  // namespace content
