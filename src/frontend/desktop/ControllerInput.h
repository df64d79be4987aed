// What a game controller does to the game, through the same input state as the touch screen:
// the left stick holds the HUD joystick (DesktopInput adds it to the direction keys), the
// right stick drags a finger across the HUD's camera pad as a thumb would, A jumps (or presses
// the button the D-pad focused), X attacks, Y and the left shoulder run, B and Start are the
// back key, and the D-pad moves the button focus. Several controllers may be plugged in; the
// stick pushed furthest counts.
#pragma once

#include <SDL_events.h>

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "ButtonFocus.h"
#include "engine/Engine.h"
#include "engine/Math.h"

namespace frontend::desktop {

class ControllerInput {
public:
    // The HUD's camera pad, by its name in the level frame.
    static constexpr std::string_view kCameraPad = "cammove";
    // The right stick's finger: far above any real finger's number.
    static constexpr int kPadFinger = 1000;
    // How fast the right stick, pushed fully, drags its finger, in layout pixels a second: the
    // view turns by the drag's length, so this turns it at about 190 degrees a second.
    static constexpr float kSwipeSpeed = 150;
    // Sticks rest a little off centre; less than this share of the travel reads as rest.
    static constexpr float kDeadZone = 0.2f;

    explicit ControllerInput(engine::Engine& engine) : engine_(engine) {}

    // A controller's stick, button or removal; false for every other event.
    bool Handle(const SDL_Event& event);
    // The left stick, each axis -1..1, right and up positive.
    engine::Vec2 leftStick() const;
    // Before each frame: the right stick's finger on the camera pad moves on.
    void BeforeFrame(float seconds);

    ButtonFocus& focus() { return focus_; }
    const ButtonFocus& focus() const { return focus_; }

    enum class Action { Confirm, Back, Attack, Run, FocusUp, FocusDown, FocusLeft, FocusRight };
    // What a controller button does in the game; nothing for the buttons it leaves alone.
    static std::optional<Action> ActionOf(SDL_GameControllerButton button);

private:
    struct Sticks {
        engine::Vec2 left, right;  // as reported, -1..1 with y down
    };

    void Button(SDL_JoystickID pad, SDL_GameControllerButton button, bool down);
    void Act(Action action, bool down);
    void NamedButton(const char* name, bool down);
    engine::Vec2 Strongest(engine::Vec2 Sticks::*stick) const;
    void LiftPadFinger();

    engine::Engine& engine_;
    std::map<SDL_JoystickID, Sticks> pads_;
    std::set<std::pair<SDL_JoystickID, SDL_GameControllerButton>> held_;
    // Whether the A press that is down went to the focused button rather than to jumping.
    bool confirmPressedFocus_ = false;
    ButtonFocus focus_;
    bool padFingerDown_ = false;
    engine::Vec2 padFinger_;
};

}  // namespace frontend::desktop
