// A widget the player can operate (button, toggle, input field): it takes the pointer and has
// an interactable flag. It responds only while visible and interactable.
#pragma once

#include "Widget.h"

namespace ui {

class Selectable : public Widget {
public:
    bool interactable = true;

    bool operable() const { return interactable && visible(); }
    bool takesPointer() const override { return true; }
};

}  // namespace ui
