/*
 * Turns an SDL key code into the game's name for that key. Letters, digits and function keys are
 * worked out from the code itself, and the rest are looked up in a fixed table.
 */
#include "KeyNames.h"

#include <array>
#include <utility>

namespace frontend::desktop {

namespace {

// Two codes may share a name: both Enter keys give "Return", and Android's back button acts as
// "Escape".
constexpr std::array<std::pair<SDL_Keycode, const char*>, 22> kNamed{{
    {SDLK_SPACE, "space"},         {SDLK_RETURN, "Return"},
    {SDLK_KP_ENTER, "Return"},     {SDLK_ESCAPE, "Escape"},
    {SDLK_AC_BACK, "Escape"},      {SDLK_TAB, "Tab"},
    {SDLK_BACKSPACE, "Backspace"}, {SDLK_DELETE, "Delete"},
    {SDLK_LSHIFT, "LeftShift"},    {SDLK_RSHIFT, "RightShift"},
    {SDLK_LCTRL, "LeftControl"},   {SDLK_RCTRL, "RightControl"},
    {SDLK_LALT, "LeftAlt"},        {SDLK_RALT, "RightAlt"},
    {SDLK_UP, "UpArrow"},          {SDLK_DOWN, "DownArrow"},
    {SDLK_LEFT, "LeftArrow"},      {SDLK_RIGHT, "RightArrow"},
    {SDLK_PAGEUP, "PageUp"},       {SDLK_PAGEDOWN, "PageDown"},
    {SDLK_HOME, "Home"},           {SDLK_END, "End"},
}};

}  // namespace

std::string KeyName(SDL_Keycode key) {
    // SDL's codes for these keys are their ASCII characters, so the cast alone gives the name.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return std::string(1, static_cast<char>(key));
    // F1 to F12 have consecutive codes: F5 lies 4 above F1, and adding 1 gives "F5".
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return "F" + std::to_string(key - SDLK_F1 + 1);
    for (const auto& [code, name] : kNamed) {
        if (code == key)
            return name;
    }
    return {};
}

}  // namespace frontend::desktop
