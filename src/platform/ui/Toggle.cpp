/*
 * Stores the value before calling onValueChanged, so a listener that reads isOn sees the new one.
 */
#include "Toggle.h"

namespace ui {

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on)
        return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}

bool Toggle::Press() {
    if (!operable())
        return false;
    // The new value is worked out at delivery, so two presses in one frame flip it there and back.
    return Post([this] { SetIsOn(!isOn_); });
}

void Toggle::OnPointerDown(engine::Vec2 /*position*/) {
    Press();
}

}  // namespace ui
