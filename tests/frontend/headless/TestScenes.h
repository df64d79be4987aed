// Small scenes the script player is tested on, registered only by these tests.
//
// "Tiny": a canvas with
//   OkButton (label "Accept")    sets Status to "accepted"
//   Status                       a Text, "waiting" at first
//   NameField                    an InputField; confirming sets Status to "hello <text>"
//   LockedButton (label "Locked") not interactable
//   Sound                        a Toggle, off
//   CountButton (label "Count up") adds one to the static press counter, shown by Count
//   Count                        a Text, the counter when the scene was built
//   HiddenPanel                  an inactive object with a Text "Secret" (SecretText) and a
//                                button HiddenButton
//   Late                         inactive; a sequence activates it after 1 s (logs "revealed")
// and an immediate-mode button "Retry" drawn every pass (logs "retry pressed"), and a
// listener that logs "tap at X,Y", "key e" and "jump" when mouse button 0, the key "e" or
// the input button "Jump" goes down.
//
// "Field": a horse (tag "Animal") that walks along the joystick's axes relative to the
// camera, 6 m/s, a HUD joystick "Stick" (centre 120, 600), a touch button "JumpButton" that
// drives "Jump", a "Barn" at (20, 0, 10), a "Lamp" at (0, 0, 10) and "Behind" at
// (0, 0, -10), a "Pond" (a 10 m trigger box) centred on (-20, 0, 0), two "Post"s at (30, 0, 0)
// and (-8, 0, 0), and a "Coin" (a trigger sphere of 3 m) at (0, 0, -20) that takes itself away
// when the horse (a sphere of 0.5 m) touches it; the camera sits at the origin; the same
// listener as in Tiny.
#pragma once

#include <ostream>

#include "engine/Engine.h"
#include "engine/Statics.h"

namespace frontend::headless::testing {

inline constexpr const char* kTiny = "Tiny";
inline constexpr const char* kField = "Field";

// Presses of CountButton in this run of the application.
inline engine::Static<int> countPresses{0};

// How the Field's camera looks: yaw in degrees about y, or no camera at all.
struct FieldView {
    bool camera = true;
    float yaw = 0;
};
void PrintTo(const FieldView& view, std::ostream* os);

void BuildTinyScene(engine::Engine& engine);
void BuildFieldScene(engine::Engine& engine, FieldView view);

// The platform subsystems and both scenes (Field seen with `view`).
void SetUpTestGame(engine::Engine& engine, FieldView view = {});

}  // namespace frontend::headless::testing
