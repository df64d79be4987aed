// The pointer as the widgets see it in one frame: mouse button 0 and where it is. The input
// layer hands it to the Ui at the start of every frame (Ui::SetPointer).
#pragma once

#include "engine/Math.h"

namespace ui {

struct Pointer {
    engine::Vec2 position;  // pixels, origin top left
    bool pressed = false;   // went down this frame
    bool held = false;      // is down (also in the frame it went down)
    bool released = false;  // went up this frame
};

}  // namespace ui
