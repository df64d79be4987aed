// The names a recording writes for the widget the player pressed: the shortest path (the
// object's name, then with its parent, and so on up to the root) by which a script's `click`
// or `type` finds that very widget first, as the script player looks it up.
#pragma once

#include <optional>
#include <string>

#include "engine/Math.h"

namespace ui {
class InputField;
class Selectable;
class Ui;
class Widget;
}  // namespace ui

namespace frontend::desktop {

// For a button or toggle; nullopt when no path finds it first (a namesake always comes first).
std::optional<std::string> ClickName(const ui::Ui& ui, const ui::Selectable& widget);
// For another widget that takes the pointer (a held button, the camera pad), as press finds it.
std::optional<std::string> ControlName(const ui::Ui& ui, const ui::Widget& widget);
// For an input field.
std::optional<std::string> FieldName(const ui::Ui& ui, const ui::InputField& field);
// The label of the topmost immediate-mode button the last drawing pass drew at `layout`, when
// a click by that label reaches it (no button or toggle is named or labelled so); else nullopt.
std::optional<std::string> ImmediateButtonAt(const ui::Ui& ui, engine::Vec2 layout);

}  // namespace frontend::desktop
