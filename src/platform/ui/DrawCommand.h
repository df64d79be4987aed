// One call of immediate-mode drawing, as recorded for the front ends and the script player.
#pragma once

#include <string>

#include "TextStyle.h"
#include "engine/Math.h"

namespace ui {

struct DrawCommand {
    enum class Kind { Box, Label, Button, Texture };

    Kind kind = Kind::Label;
    engine::Rect rect;
    std::string text;  // the box title, label or button text, or the texture name
    TextStyle style;
    bool pressed = false;  // Button only: it returned true in this pass
};

}  // namespace ui
