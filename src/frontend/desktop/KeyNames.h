// The game's names of keyboard keys (input/Input.h): "a".."z", "0".."9", "space", "Return",
// "Escape", "F1".."F12", "LeftShift", "UpArrow", ...
#pragma once

#include <SDL_keycode.h>

#include <string>

namespace frontend::desktop {

// Empty for a key the game has no name for.
std::string KeyName(SDL_Keycode key);

}  // namespace frontend::desktop
