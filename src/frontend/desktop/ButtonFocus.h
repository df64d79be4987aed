// The button a game controller points at: the D-pad moves it between the buttons and toggles
// the player could press, and the controller's confirm button presses it, so the menus work
// without a mouse. The painter rings it.
#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "ui/Selectable.h"

namespace ui {
class Ui;
}

namespace frontend::desktop {

class ButtonFocus {
public:
    // To the nearest operable button or toggle that lies in `direction` (layout axes: x right,
    // y down) from the focused one; the first move, or one from a button that has gone, picks
    // the one nearest the middle of the screen. Stays put when nothing lies that way.
    void Move(const ui::Ui& ui, engine::Vec2 direction);
    // The focused widget while the player can still press it.
    ui::Selectable* target() const;
    // Presses the target as a click would; false when there is none.
    bool Press();
    void Clear() { target_ = {}; }

private:
    engine::Handle<ui::Selectable> target_;
};

}  // namespace frontend::desktop
