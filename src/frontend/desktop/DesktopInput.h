// Everything the window feeds into the game: the mouse as finger 0 (button 0 presses the
// widgets and holds the HUD joystick, through the input layer's pointer), the fingers of a
// touch screen as fingers 1, 2, ... (so one thumb holds the stick while another presses jump),
// the keyboard as keys,
// WASD and the arrows as the HUD joystick, Space as jump, Shift as run, F as attack, E as eat or
// drink, Escape as the back key, the window going to the background (focus lost, minimised) as
// the application pausing and coming back as it resuming, typed text into the input field being
// edited, a game controller (ControllerInput). The game reads it all from input::Input.
#pragma once

#include <SDL_events.h>

#include <map>
#include <set>
#include <utility>

#include "ControllerInput.h"
#include "LayoutFit.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "input/VirtualJoystick.h"

namespace ui {
class InputField;
}

namespace frontend::desktop {

// What a key asks of the window rather than of the game.
enum class WindowAction { None, ToggleFullScreen, SaveScreenshot };

class DesktopInput {
public:
    static constexpr SDL_Keycode kFullScreenKey = SDLK_F5;
    static constexpr SDL_Keycode kScreenshotKey = SDLK_F12;
    // Starts and stops a recording (the window's, not the game's: the game never hears it).
    static constexpr SDL_Keycode kRecordKey = SDLK_F9;

    explicit DesktopInput(engine::Engine& engine);

    // One event from the window; `fit` turns window pixels into the game's layout pixels.
    WindowAction Handle(const SDL_Event& event, const LayoutFit& fit);
    // Before each frame (`seconds` since the last): the held direction keys and a
    // controller's left stick hold the HUD joystick, and let go of it when the last of them
    // rests. A stick the mouse holds stays where the mouse holds it.
    void BeforeFrame(float seconds);
    // Forgets the held direction keys and lets go of the stick they hold: a recording takes
    // the keys over, and their releases go to it.
    void LetGo();
    // The button a controller's D-pad points at, for the painter to ring.
    const ui::Widget* focusedByController() const { return controller_.focus().target(); }

private:
    void Key(const SDL_KeyboardEvent& key);
    // Presses the HUD button that `key` stands for, when one shows.
    void PressButtonOf(SDL_Keycode key);
    void WindowEvent(const SDL_WindowEvent& window);
    void MouseButton(const SDL_MouseButtonEvent& button, const LayoutFit& fit);
    void Finger(const SDL_TouchFingerEvent& finger, const LayoutFit& fit);
    void TypeText(const char* text);
    ui::InputField* EditedField() const;

    engine::Engine& engine_;
    ControllerInput controller_;
    std::set<SDL_Keycode> directionKeys_;
    // The game's finger number of each finger on a touch device; a lifted finger's number is
    // free for the next one, as on a phone.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    engine::Handle<input::VirtualJoystick> keyStick_;  // the stick the keys or a pad hold
};

}  // namespace frontend::desktop
