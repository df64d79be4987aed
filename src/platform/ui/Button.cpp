#include "Button.h"

namespace ui {

bool Button::Press() {
    if (!operable())
        return false;
    Post([this] { onClick.Invoke(); });
    return true;
}

void Button::OnPointerDown(engine::Vec2 /*position*/) {
    Press();
}

}  // namespace ui
