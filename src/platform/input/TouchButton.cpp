/*
 * Counts the fingers on the button, so that of the finger events only the first down and the last
 * up reach its ButtonState.
 */
#include "TouchButton.h"

#include "Input.h"
#include "engine/Engine.h"

namespace input {

void TouchButton::OnEnable() {
    ui::Widget::OnEnable();
    if (Input* in = engine().TryGet<Input>())
        in->Register(*this);
}

void TouchButton::OnDisable() {
    ui::Widget::OnDisable();
    state_.Reset();
    fingers_ = 0;
    if (Input* in = engine().TryGet<Input>())
        in->Unregister(*this);
}

void TouchButton::OnPointerDown(engine::Vec2 /*position*/) {
    if (fingers_++ == 0)
        Press();
}

void TouchButton::OnPointerUp(engine::Vec2 /*position*/) {
    // An up without a counted down, such as one arriving after OnDisable zeroed the count, is
    // ignored.
    if (fingers_ > 0 && --fingers_ == 0)
        Release();
}

}  // namespace input
