// An on-screen joystick knob that follows the finger inside a square around its rest point and
// reports a two-axis value, each axis -1..1. It reads the raw touches (or the mouse when no
// finger is down), not the touch layer's joystick.
#pragma once

#include "engine/Math.h"
#include "ui/Widget.h"

namespace horse {

class JoystickCanvas final : public ui::Widget {
public:
    engine::Vec2 position;  // the output; (0, 0) at rest
    bool press = false;
    float limit = 50;  // the knob's travel along each axis, in the parent's local units

    // Clamps a local knob position into the square of half size `limit`: the travel area is a
    // square, not a circle.
    static engine::Vec3 Clamp(engine::Vec3 local, float limit);

    void ResetJoystick();
    // Keyboard or gamepad navigation reached the knob: only noted.
    void OnMove();

    bool takesPointer() const override { return true; }
    void OnPointerDown(engine::Vec2 position) override;
    void OnPointerUp(engine::Vec2 position) override;
    void Update() override;

private:
    void FollowPointer();
};

}  // namespace horse
