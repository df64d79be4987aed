/*
 * Moves this object each frame relative to the target's current position, in the way CamProperty
 * selects; without a target it stays put.
 */
#include "CameraScript.h"

#include <algorithm>

#include "engine/Engine.h"
#include "kit/Orbit.h"

namespace horse {

void CameraScript::Update() {
    const engine::GameObject* target = Target.get();
    if (!target)
        return;
    const engine::Vec3 at = target->transform().position();
    const float dt = time().deltaTime();
    switch (CamProperty) {
        case CameraProperty::RotateAround:
            kit::RotateAround(transform(), at, engine::Vec3::Up(), Speed * dt);
            break;
        case CameraProperty::Lerp:
            if (engine::Distance(transform().position(), at) > StopDistance) {
                // Clamping the share to 1 keeps a long frame from overshooting: Speed 4 over 0.1 s
                // covers 40% of the remaining way.
                transform().SetPosition(
                    engine::Lerp(transform().position(), at, std::clamp(Speed * dt, 0.0f, 1.0f)));
            }
            break;
        case CameraProperty::none:
            break;
    }
}

}  // namespace horse
