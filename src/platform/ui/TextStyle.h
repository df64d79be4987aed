// How a text is drawn: size in pixels and colour. Shared by Text widgets and immediate drawing.
#pragma once

#include "engine/Math.h"

namespace ui {

struct TextStyle {
    int fontSize = 14;
    engine::Color color{1, 1, 1, 1};
    constexpr bool operator==(const TextStyle&) const = default;
};

}  // namespace ui
