// How the game's 1280 x 720 reference screen fits a window of any size: scaled evenly, centred,
// with bars on the two sides that are too long. Widgets, the pointer and the camera's screen all
// live in reference pixels, so a tap on the 3D view and a tap on a button agree at every size.
#pragma once

#include "engine/Math.h"

namespace frontend::desktop {

struct LayoutFit {
    static constexpr engine::Vec2 kReference{1280, 720};

    engine::Vec2 offset;               // window pixels from the top left to the layout's top left
    float scale = 1;                   // window pixels per reference pixel
    engine::Vec2 window = kReference;  // the size it fits; touches come as shares of it

    // The fit for a window (or drawable) of `size` pixels; a degenerate size gives scale 1.
    static LayoutFit For(engine::Vec2 size);

    engine::Vec2 ToLayout(engine::Vec2 point) const;
    engine::Vec2 ToWindow(engine::Vec2 layout) const;
    engine::Rect ToWindow(engine::Rect layout) const;
    // A point given as shares (0..1) of the window's width and height, in layout pixels.
    engine::Vec2 ShareToLayout(engine::Vec2 share) const;
    // The layout's own rectangle in window pixels.
    engine::Rect Area() const { return ToWindow(engine::Rect{0, 0, kReference.x, kReference.y}); }
};

}  // namespace frontend::desktop
