// Window events as SDL would deliver them, for the input tests: keys, mouse button 0 at a
// window point, a finger of a touch device, typed text.
#pragma once

#include <SDL_events.h>

#include <cstdio>

#include "engine/Math.h"

namespace frontend::desktop::testing {

inline SDL_Event KeyEvent(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    return e;
}

inline SDL_Event MouseEvent(engine::Vec2 window, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(window.x);
    e.button.y = static_cast<int>(window.y);
    return e;
}

// A finger of a touch device, at a point given as shares of the window.
inline SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, engine::Vec2 share,
                             SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = share.x;
    e.tfinger.y = share.y;
    return e;
}

inline SDL_Event TextEvent(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof(e.text.text), "%s", text);
    return e;
}

}  // namespace frontend::desktop::testing
