/*
 * Turns a finger position or a direct Hold into a stick value. Changes take effect at once rather
 * than at a latch. Blocking and visibility are applied only when an axis is read, so `stick_`
 * keeps the held position underneath.
 */
#include "VirtualJoystick.h"

#include <fmt/format.h>

#include <cmath>

#include "Input.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace input {

void VirtualJoystick::OnEnable() {
    ui::Widget::OnEnable();
    if (Input* in = engine().TryGet<Input>())
        in->Register(*this);
}

void VirtualJoystick::OnDisable() {
    ui::Widget::OnDisable();
    // Without this the stick would still be deflected when enabled again.
    Release();
    if (Input* in = engine().TryGet<Input>())
        in->Unregister(*this);
}

void VirtualJoystick::Hold(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        log().Error(fmt::format("input: joystick '{}' held at ({}, {}); not a number reads as 0",
                                gameObject().name(), x, y));
        // Infinities are caught here too, so they read as 0 instead of being clamped to full
        // travel.
        x = std::isfinite(x) ? x : 0.0f;
        y = std::isfinite(y) ? y : 0.0f;
    }
    stick_ = {engine::Clamp(x, -1, 1), engine::Clamp(y, -1, 1)};
    held_ = true;
}

void VirtualJoystick::Release() {
    stick_ = {};
    held_ = false;
}

float VirtualJoystick::Horizontal() const {
    return blockHorizontal || !visible() ? 0.0f : stick_.x;
}

float VirtualJoystick::Vertical() const {
    return blockVertical || !visible() ? 0.0f : stick_.y;
}

float VirtualJoystick::Axis(std::string_view name) const {
    if (name == "Horizontal")
        return Horizontal();
    if (name == "Vertical")
        return Vertical();
    return 0.0f;
}

void VirtualJoystick::HoldAt(engine::Vec2 screen) {
    // Centre of the rectangle is rest; its edges are full travel. Screen y grows downwards.
    const engine::Vec2 centre = rect.Center();
    const float halfW = rect.width / 2;
    const float halfH = rect.height / 2;
    // For a rectangle 200 wide centred at x = 100, a finger at 150 gives 50 / 100 = 0.5, and one
    // at 260 gives 1.6, which Hold clamps to 1. The y difference is reversed to make up positive,
    // and a side without size reads 0 instead of dividing by zero.
    Hold(halfW > 0 ? (screen.x - centre.x) / halfW : 0.0f,
         halfH > 0 ? (centre.y - screen.y) / halfH : 0.0f);
}

}  // namespace input
