// What the player does in the window while a recording runs, turned into the script's own
// steps and played through the recording (which writes each and plays it as the replay will):
//   a press on a button or toggle      click NAME (the widget's name, not a screen point)
//   a press on an immediate button     click LABEL
//   a press on a 3D object             tap NAME
//   F and E on the HUD's buttons       click NAME
//   a name typed into an input field   type NAME TEXT, when Return confirms it
//   WASD, the arrows, the mouse on     hold-joystick X Y as the stick's position changes,
//   the HUD joystick                   release-joystick when it rests
//   the mouse on another touch control press NAME, press NAME X Y as it drags, lift
//   (a held button, the camera pad)
//   any other key the game names       key KEY
//   the window to the background/back  set-paused yes|no
// What has no step (touches, a game controller, Shift's run, presses on nothing, and the
// ads overlay's banner clicks, which AdOverlay keeps) is kept from the game while recording,
// and logged once, so that the replay misses nothing the game heard.
#pragma once

#include <SDL_events.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "LayoutFit.h"
#include "Recording.h"
#include "engine/Engine.h"

namespace ui {
class Widget;
}

namespace frontend::desktop {

class RecordedMoves {
public:
    RecordedMoves(engine::Engine& engine, Recording& recording)
        : engine_(engine), recording_(recording) {}

    // A recording starts with nothing held.
    void Reset();
    // One window event; the ads overlay has had it and left it.
    void Handle(const SDL_Event& event, const LayoutFit& fit);
    // After a frame's events: the stick's new position, as a step.
    void AfterEvents();
    // Before the recording stops: the text being typed is confirmed, the stick let go.
    void Finish();
    // The text being typed into a field and not confirmed yet (the recording mark shows it).
    const std::string& typing() const { return typed_; }

private:
    void KeyDown(const SDL_KeyboardEvent& key);
    void TypingKey(SDL_Keycode key);
    void MouseDown(engine::Vec2 layout);
    void Pause(bool paused);
    void FinishTyping();
    void Release();
    void PressControl(const ui::Widget& widget, engine::Vec2 layout);
    void DragControl(engine::Vec2 layout);
    void Lift();
    void NotRecorded(const std::string& what);

    engine::Engine& engine_;
    Recording& recording_;
    std::set<SDL_Keycode> directionKeys_;
    bool mouseOnStick_ = false;
    engine::Vec2 mouseStick_;
    std::optional<engine::Vec2> held_;  // where hold-joystick last put the stick
    std::string heldInScene_;
    // The touch control the mouse holds: its name, where the mouse went down, its half size,
    // where press last slid it to, and the scene it is in.
    struct Pressed {
        std::string name;
        engine::Vec2 from;
        engine::Vec2 half;
        engine::Vec2 at;
        std::string scene;
    };
    std::optional<Pressed> pressed_;
    std::optional<std::string> field_;  // the input field being typed into
    std::string typed_;
    std::set<std::string, std::less<>> told_;  // what was logged as not recorded
};

}  // namespace frontend::desktop
