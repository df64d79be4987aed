// One finger on the screen in the current frame.
#pragma once

#include "engine/Math.h"

namespace input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    engine::Vec2 position;  // pixels, origin top left
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace input
