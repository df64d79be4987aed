// A line of text on the screen. A Text on a button's object or below it is the button's label.
#pragma once

#include <string>

#include "TextStyle.h"
#include "Widget.h"

namespace ui {

class Text final : public Widget {
public:
    Text() = default;
    explicit Text(std::string initial) : text(std::move(initial)) {}

    std::string text;
    TextStyle style;
};

}  // namespace ui
