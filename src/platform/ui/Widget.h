// Base of every user-interface widget: a component with a screen rectangle (pixels, origin top
// left) that front ends draw and the pointer hits. Visible means: the component is enabled, its
// object is active in the hierarchy, and every Canvas on its object and its ancestors is
// enabled. Widgets that take the pointer override the pointer hooks; the Ui subsystem calls them.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace ui {

class Widget : public engine::Component {
public:
    // Set by the scene builder.
    engine::Rect rect;

    bool visible() const;

    // Pointer hooks. Only widgets whose takesPointer() is true are hit by the pointer; the
    // others (texts, images) never block a click meant for a widget below them.
    virtual bool takesPointer() const { return false; }
    // Mouse button 0 went down inside `rect` and this was the topmost widget taking the pointer.
    virtual void OnPointerDown(engine::Vec2 /*position*/) {}
    // Each later frame while the button stays held, wherever the pointer is.
    virtual void OnPointerDrag(engine::Vec2 /*position*/) {}
    // The button went up (inside or outside `rect`).
    virtual void OnPointerUp(engine::Vec2 /*position*/) {}
};

}  // namespace ui
