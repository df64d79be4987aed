/*
 * Moves the knob to the pointer while pressed and turns its offset into the output. Each Update
 * places the knob at the raw screen point, reads that back as a local position, clamps it and
 * derives the axes, so the steps must stay in this order. Releasing recentres the knob at once, as
 * Update does nothing when not pressed.
 */
#include "JoystickCanvas.h"

#include "engine/Engine.h"
#include "input/Input.h"

namespace horse {

engine::Vec3 JoystickCanvas::Clamp(engine::Vec3 local, float limit) {
    if (local.x > limit)
        local.x = limit;
    if (local.y > limit)
        local.y = limit;
    if (local.x < -limit)
        local.x = -limit;
    if (local.y < -limit)
        local.y = -limit;
    return local;
}

void JoystickCanvas::OnPointerDown(engine::Vec2 /*where*/) {
    press = true;
}

void JoystickCanvas::OnPointerUp(engine::Vec2 /*where*/) {
    press = false;
    ResetJoystick();
}

void JoystickCanvas::ResetJoystick() {
    position = {};
    transform().SetLocalPosition({0, 0, 0});
}

void JoystickCanvas::OnMove() {
    log().Info("Move");
}

void JoystickCanvas::Update() {
    if (!press)
        return;
    FollowPointer();
    const engine::Vec3 local = Clamp(transform().localPosition(), limit);
    transform().SetLocalPosition(local);
    // With limit 50, a pointer at local (80, -25) is clamped to (50, -25) and gives (1, -0.5). A
    // zero limit skips the division and leaves the last output.
    if (limit != 0)
        position = {local.x / limit, local.y / limit};
}

void JoystickCanvas::FollowPointer() {
    const input::Input& input = engine().Get<input::Input>();
    if (input.touchCount() == 0) {
        const engine::Vec2 mouse = input.mousePosition();
        transform().SetPosition({mouse.x, mouse.y, 0});
        return;
    }
    // The last finger that began, moved or lifted in this frame wins.
    for (const input::Touch& touch : input.touches()) {
        const bool counts = touch.phase == input::TouchPhase::Began ||
                            touch.phase == input::TouchPhase::Moved ||
                            touch.phase == input::TouchPhase::Ended;
        if (counts)
            transform().SetPosition({touch.position.x, touch.position.y, 0});
    }
}

}  // namespace horse
