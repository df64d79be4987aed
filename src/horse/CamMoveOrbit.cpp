#include "horse/CamMoveOrbit.h"

#include <cmath>

namespace horse {

namespace {
// A thumb resting on the pad wobbles a little; that turns nothing.
constexpr float kDeadZone = 0.05f;
}  // namespace

void CamMoveOrbit::Update() {
    horse::CameraScript* script = mover.get();
    if (!script)
        return;
    const kit::CameraInputMapper* input = pad.get();
    const float x = input ? input->axis().x : 0.0f;
    if (std::abs(x) < kDeadZone) {
        script->CamProperty = horse::CameraProperty::none;
        return;
    }
    script->CamProperty = horse::CameraProperty::RotateAround;
    script->Speed = x * orbitSpeed;
}

}  // namespace horse
