// A one-line text entry. onValueChanged hears every change of the text, onEndEdit the final
// text when the player confirms it.
#pragma once

#include <string>

#include "Event.h"
#include "Selectable.h"

namespace ui {

class InputField final : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Listeners of onValueChanged hear about a change (not about the same text).
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text) { text_ = std::move(text); }
    // The player confirms what is in the field: calls the onEndEdit listeners.
    void EndEdit();
    // What a player typing `text` does: replaces the text, then confirms it, both at the Ui's
    // delivery point of the frame. Does nothing (and returns false) unless the field is
    // operable.
    bool Type(std::string text);

private:
    std::string text_;
};

}  // namespace ui
