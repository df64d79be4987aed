// A game controller plugged in while the game runs, through SDL's own controller layer: SDL's
// virtual controller stands in for the device, so that arrival, its stick and buttons reaching
// the game, and its removal are seen as the window sees them, without hardware or a display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowInputFixture.h"
#include "frontend/desktop/ControllerPorts.h"

namespace frontend::desktop::testing {
namespace {

class ControllerPortsTest : public WindowInputFixture {
protected:
    ControllerPorts ports;
    std::vector<std::string> said;
    int device = -1;

    void SetUp() override {
        if (!ports.started())
            GTEST_SKIP() << "SDL's controller layer cannot start here: " << SDL_GetError();
    }
    void TearDown() override {
        if (device >= 0)
            SDL_JoystickDetachVirtual(device);
    }

    // What the window does with SDL's events before a frame, then the frame.
    void PumpAndFrame() {
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (std::string line = ports.Handle(event); !line.empty())
                said.push_back(line);
            Send(event);
        }
        Frame();
    }
    SDL_Joystick* Plugged() const {
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    }
};

TEST_F(ControllerPortsTest, AControllerPluggedInWhilePlayingSteersUntilItIsPulledOut) {
    PumpAndFrame();
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    PumpAndFrame();
    ASSERT_EQ(said, std::vector<std::string>{"desktop: Virtual Controller connected"});
    SDL_Joystick* pad = Plugged();
    ASSERT_NE(pad, nullptr) << "the arrival opened it";

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    PumpAndFrame();
    EXPECT_GT(in.GetAxis("Horizontal"), 0.99f);
    EXPECT_TRUE(in.GetButtonDown("Jump"));

    SDL_JoystickDetachVirtual(device);
    device = -1;
    PumpAndFrame();
    PumpAndFrame();
    EXPECT_EQ(said.back(), "desktop: Virtual Controller disconnected");
    EXPECT_FALSE(stick.held()) << "a pulled controller lets go of the stick";
    EXPECT_FALSE(in.GetButton("Jump")) << "and of the buttons it held";
}

}  // namespace
}  // namespace frontend::desktop::testing
