/*
 * Changes the text and tells the listeners, at once from SetText and EndEdit but later from Type.
 */
#include "InputField.h"

namespace ui {

void InputField::SetText(std::string text) {
    if (text_ == text)
        return;
    text_ = std::move(text);
    onValueChanged.Invoke(text_);
}

void InputField::EndEdit() {
    onEndEdit.Invoke(text_);
}

bool InputField::Type(std::string text) {
    if (!operable())
        return false;
    return Post([this, typed = std::move(text)] {
        // Typing the text already there skips onValueChanged, yet onEndEdit still runs.
        SetText(typed);
        EndEdit();
    });
}

}  // namespace ui
