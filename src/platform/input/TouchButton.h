// An on-screen button of the touch layer that is held rather than clicked: jump, run, attack.
// A finger (the mouse or a touch) presses it inside its rectangle and releases it when that
// finger goes up; a front end or script may Press and Release it directly. Like keys, a press shows
// as down for exactly one frame (the Input latches touch buttons at the start of each frame) and
// the button is held until released. With a buttonName it also drives that named input button. It
// reads as idle while not visible and lets go when its object is deactivated.
#pragma once

#include <string>

#include "ButtonState.h"
#include "ui/Widget.h"

namespace input {

class TouchButton final : public ui::Widget {
public:
    TouchButton() = default;
    explicit TouchButton(std::string drives) : buttonName(std::move(drives)) {}

    // The named input button it drives ("Jump", "Fire1"); empty: none.
    std::string buttonName;

    void Press() { state_.QueueDown(); }
    void Release() { state_.QueueUp(); }

    bool down() const { return visible() && state_.down(); }
    bool held() const { return visible() && state_.held(); }
    bool up() const { return visible() && state_.up(); }

    // Called by the Input at the start of each frame.
    void Latch() { state_.Latch(); }
    // The raw state, whether visible or not.
    const ButtonState& state() const { return state_; }

    bool takesPointer() const override { return true; }
    // Held while any finger on it stays down: two thumbs on jump lift it only with the last.
    void OnPointerDown(engine::Vec2 position) override;
    void OnPointerUp(engine::Vec2 position) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonState state_;
    int fingers_ = 0;  // fingers down on it
};

}  // namespace input
