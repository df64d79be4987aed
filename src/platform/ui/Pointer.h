// One finger as the widgets see it in one frame: where it is and what it did. The mouse is
// finger 0 (on a phone the first finger is also the mouse); touches are the fingers with
// their own ids. The input layer hands every finger to the Ui at the start of every frame
// (Ui::SetPointers).
#pragma once

#include "engine/Math.h"

namespace ui {

struct Pointer {
    engine::Vec2 position;  // pixels, origin top left
    bool pressed = false;   // went down this frame
    bool held = false;      // is down (also in the frame it went down)
    bool released = false;  // went up this frame
    int finger = 0;         // 0: the mouse
};

}  // namespace ui
