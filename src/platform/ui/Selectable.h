// A widget the player can operate (button, toggle, input field): it takes the pointer and has
// an interactable flag. It responds only while visible and interactable. What the player does
// to it (a press by a finger or by a script's click, a typed text) reaches its listeners at
// the Ui's delivery point of the frame (Ui::DeliverEvents), not at once.
#pragma once

#include <functional>

#include "Widget.h"

namespace ui {

class Selectable : public Widget {
public:
    bool interactable = true;

    bool operable() const { return interactable && visible(); }
    bool takesPointer() const override { return true; }

protected:
    // Hands `event` to the Ui, which runs it at the delivery point while this widget lives.
    // Without a Ui subsystem there is no delivery point: logged, dropped, and false.
    bool Post(std::function<void()> event);
};

}  // namespace ui
