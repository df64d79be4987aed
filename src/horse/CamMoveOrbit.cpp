#include "horse/CamMoveOrbit.h"

#include "kit/Orbit.h"

namespace horse {

void CamMoveOrbit::Update() {
    horse::CameraScript* script = mover.get();
    const kit::CameraInputMapper* input = pad.get();
    if (!script || !input || !input->dragging()) {
        dragging_ = false;
        return;
    }
    // The pad reads the finger's offset from where it went down: the view turns by what the
    // offset grew since the last frame, so it follows the finger and stops with it.
    const float x = input->axis().x;
    const float turn = dragging_ ? (x - lastX_) * degreesPerPad : x * degreesPerPad;
    dragging_ = true;
    lastX_ = x;
    const engine::GameObject* target = script->Target.get();
    if (!target || turn == 0)
        return;
    kit::RotateAround(script->transform(), target->transform().position(), engine::Vec3::Up(),
                      turn);
}

}  // namespace horse
