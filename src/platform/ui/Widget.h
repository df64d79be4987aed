// Base of every user-interface widget: a component with a screen rectangle (pixels, origin top
// left) that front ends draw and the pointer hits. Visible means: the component is enabled, its
// object is active in the hierarchy, and every Canvas on its object and its ancestors is
// enabled. Widgets that take the pointer override the pointer hooks; the Ui subsystem calls them.
// While on (object active, component enabled) a widget is in its Ui's registry, so look-ups
// by name never walk the scene; a widget that overrides OnEnable or OnDisable calls these.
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
    // others (texts, images) never block a click meant for a widget below them. Each finger
    // has its own press target, so one widget can be held while another is pressed.
    virtual bool takesPointer() const { return false; }
    // A finger went down inside `rect` and this was the topmost widget taking the pointer.
    virtual void OnPointerDown(engine::Vec2 /*position*/) {}
    // Each later frame while that finger stays down, wherever it is.
    virtual void OnPointerDrag(engine::Vec2 /*position*/) {}
    // That finger went up (inside or outside `rect`), or was lost.
    virtual void OnPointerUp(engine::Vec2 /*position*/) {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui
