// Everything the window feeds into the game: the mouse as the finger (button 0 presses the
// widgets and holds the HUD joystick, through the input layer's pointer), the keyboard as keys,
// WASD and the arrows as the HUD joystick, Space as jump, Shift as run, Escape as the back key,
// typed text into the input field being edited. The game reads it all from input::Input.
#pragma once

#include <SDL_events.h>

#include <set>

#include "LayoutFit.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "input/VirtualJoystick.h"

namespace ui {
class InputField;
}

namespace frontend::desktop {

// What a key asks of the window rather than of the game.
enum class WindowAction { None, ToggleFullScreen };

class DesktopInput {
public:
    static constexpr SDL_Keycode kFullScreenKey = SDLK_F5;

    explicit DesktopInput(engine::Engine& engine);

    // One event from the window; `fit` turns window pixels into the game's layout pixels.
    WindowAction Handle(const SDL_Event& event, const LayoutFit& fit);
    // Before each frame: the held direction keys hold the HUD joystick, and let go of it when
    // the last of them comes up. A stick the mouse holds stays where the mouse holds it.
    void BeforeFrame();

private:
    void Key(const SDL_KeyboardEvent& key);
    void MouseButton(const SDL_MouseButtonEvent& button, const LayoutFit& fit);
    void TypeText(const char* text);
    ui::InputField* EditedField() const;
    engine::Vec2 KeyStick() const;

    engine::Engine& engine_;
    std::set<SDL_Keycode> directionKeys_;
    engine::Handle<input::VirtualJoystick> keyStick_;  // the stick the keys are holding
};

}  // namespace frontend::desktop
