// What the window's input tests stand on: the scene runner's engine with the input layer and the
// widgets, a
// canvas with the HUD joystick, and the window's input handler in a window of another shape than
// the layout (scale 0.78125, bars above and below).
#pragma once

#include "engine/Engine.h"
#include "frontend/desktop/DesktopInput.h"
#include "input/Input.h"
#include "input/VirtualJoystick.h"
#include "support/SceneRunner.h"
#include "ui/Canvas.h"
#include "ui/Ui.h"

namespace frontend::desktop::testing {

class WindowInputFixture : public SceneTest {
protected:
    input::Input& in = e.AddSubsystem<input::Input>(e);
    ui::Ui& widgets = e.AddSubsystem<ui::Ui>(e);
    engine::GameObject& canvas = e.CreateObject("Canvas");
    input::VirtualJoystick& stick =
        e.CreateObject("Joystick", &canvas.transform()).AddComponent<input::VirtualJoystick>();
    DesktopInput desktop{e};
    LayoutFit fit = LayoutFit::For({1000, 800});

    WindowInputFixture() {
        canvas.AddComponent<ui::Canvas>();
        stick.rect = {60, 460, 200, 200};
    }

    WindowAction Send(const SDL_Event& event) { return desktop.Handle(event, fit); }
    // One frame as the window runs it: its input handler's step, then the game's frame.
    void Frame() {
        desktop.BeforeFrame(kFrame);
        RunFrames(1);
    }
};

}  // namespace frontend::desktop::testing
