// The keys that stand for the HUD's controls in the window: WASD and the arrows push the
// joystick, F presses the attack button, E the eat or drink prompt (eat and drink never show
// together). The window's input and its recordings read them from here.
#pragma once

#include <SDL_keycode.h>

#include <optional>
#include <set>

#include "engine/Math.h"

namespace ui {
class Button;
class Ui;
}  // namespace ui

namespace frontend::desktop {

// Where a direction key pushes the stick (right and up positive); nullopt for other keys.
std::optional<engine::Vec2> PushOf(SDL_Keycode key);
// The stick the held direction keys make together, each axis within -1..1.
engine::Vec2 StickOf(const std::set<SDL_Keycode>& heldKeys);
// The first HUD button that `key` stands for and that can be pressed now; nullptr when none.
ui::Button* ButtonOfKey(const ui::Ui& ui, SDL_Keycode key);

}  // namespace frontend::desktop
