/*
 * Turns a press, by pointer or by script, into one posted onClick call.
 */
#include "Button.h"

namespace ui {

bool Button::Press() {
    if (!operable())
        return false;
    return Post([this] { onClick.Invoke(); });
}

void Button::OnPointerDown(engine::Vec2 /*position*/) {
    Press();
}

}  // namespace ui
