// The on-screen movement stick of the touch layer: two axes, Horizontal and Vertical, each
// -1..1 (right and up positive). Either axis can be blocked; a blocked axis reads 0 while the
// stick keeps its position. A finger holds it (it goes down inside its rectangle; the
// rectangle's centre is rest, its edges are full deflection) while other fingers press
// buttons, or a front end / script holds it directly.
// It reads 0 while not visible and lets go when its object is deactivated.
#pragma once

#include <string_view>

#include "ui/Widget.h"

namespace input {

class VirtualJoystick final : public ui::Widget {
public:
    bool blockHorizontal = false;
    bool blockVertical = false;

    // Holds the stick at (x, y), each clamped to -1..1; a value that is not a number is logged
    // and read as 0.
    void Hold(float x, float y);
    void Release();
    bool held() const { return held_; }

    float Horizontal() const;
    float Vertical() const;
    // "Horizontal" or "Vertical"; anything else reads 0.
    float Axis(std::string_view name) const;
    // The held position before blocking (0, 0 when released).
    engine::Vec2 stick() const { return stick_; }

    bool takesPointer() const override { return true; }
    void OnPointerDown(engine::Vec2 position) override { HoldAt(position); }
    void OnPointerDrag(engine::Vec2 position) override { HoldAt(position); }
    void OnPointerUp(engine::Vec2 /*position*/) override { Release(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void HoldAt(engine::Vec2 screen);

    engine::Vec2 stick_;
    bool held_ = false;
};

}  // namespace input
