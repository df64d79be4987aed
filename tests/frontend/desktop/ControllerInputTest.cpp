// What a game controller does to the game: its buttons as the game's jump, run, attack and
// back, the left stick on the HUD joystick, the right stick as a thumb on the camera pad, the
// D-pad's button focus and the confirm button that presses it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "WindowInputFixture.h"
#include "engine/Engine.h"
#include "frontend/desktop/DesktopInput.h"
#include "input/Input.h"
#include "input/VirtualJoystick.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Ui.h"

namespace frontend::desktop::testing {
namespace {

// Sends hand-built SDL controller events through the window fixture, runs a frame and reads what
// the game would see: named buttons and keys, stick axes, touches or the focused widget. The order
// send, frame, check matters because presses and releases show as one-frame edges; the D-pad's
// focus is the exception and is read straight after sending. Events carry a default pad id, and
// the test with two pads names the second one explicitly.
constexpr SDL_JoystickID kPad = 3;

// Direction is stated twice, in the event type and in the state field, as SDL does, so a handler
// reading either one sees the same thing.
SDL_Event PadButton(SDL_GameControllerButton button, bool down, SDL_JoystickID pad = kPad) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// Maps a share from -1 to 1 onto SDL's signed 16-bit range, so 0.6 becomes 19660. A share beyond 1
// would not fit the field.
SDL_Event PadAxis(SDL_GameControllerAxis axis, float share, SDL_JoystickID pad = kPad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = static_cast<Sint16>(share * 32767);
    return e;
}

class ControllerInputTest : public WindowInputFixture {
protected:
    // SDL reports each axis in its own event, so a diagonal arrives as two events with no frame
    // between them.
    void LeftStick(float x, float y, SDL_JoystickID pad = kPad) {
        Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, x, pad));
        Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, y, pad));
    }
    // The listener keeps a reference to the caller's counter, which therefore has to outlive every
    // click on the button.
    ui::Button& AddButton(const char* name, engine::Rect rect, int& clicks) {
        auto& b = e.CreateObject(name, &canvas.transform()).AddComponent<ui::Button>();
        b.rect = rect;
        b.onClick.AddListener(ui::kNoOwner, [&clicks] { ++clicks; });
        return b;
    }
    // Finds the touch that the right stick drives, or null when it has none. The pointer leads
    // into the input's touch list, so callers look it up again after each frame instead of keeping
    // it.
    const input::Touch* PadFinger() const {
        for (const input::Touch& t : in.touches()) {
            if (t.fingerId == ControllerInput::kPadFinger)
                return &t;
        }
        return nullptr;
    }
};

// [SECTION] buttons ----------------------------------------------------------------------------

struct ButtonCase {
    SDL_GameControllerButton button;
    std::string named;  // the game's named button it drives, or empty
    std::string key;    // the game's key it drives, or empty
    const char* what;
    friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.what; }
};

class ControllerButtons : public ControllerInputTest,
                          public ::testing::WithParamInterface<ButtonCase> {
protected:
    // A row fills either the named button or the key. An empty name sends this and the two queries
    // below to the key instead.
    bool Down() const {
        return GetParam().named.empty() ? in.GetKeyDown(GetParam().key)
                                        : in.GetButtonDown(GetParam().named);
    }
    bool Held() const {
        return GetParam().named.empty() ? in.GetKey(GetParam().key)
                                        : in.GetButton(GetParam().named);
    }
    bool Up() const {
        return GetParam().named.empty() ? in.GetKeyUp(GetParam().key)
                                        : in.GetButtonUp(GetParam().named);
    }
};

// The second frame after the press separates the edge from the hold: the button is no longer newly
// down but still held. The release gets a frame of its own in the same way.
TEST_P(ControllerButtons, GoDownStayHeldAndComeUpAsTheGamesOwn) {
    Send(PadButton(GetParam().button, true));
    Frame();
    EXPECT_TRUE(Down());
    Frame();
    EXPECT_FALSE(Down());
    EXPECT_TRUE(Held());
    Send(PadButton(GetParam().button, false));
    Frame();
    EXPECT_TRUE(Up());
    Frame();
    EXPECT_FALSE(Held());
}

// Y and LB share Run, and B and Start share Escape, so one action can have two physical holders at
// once.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ControllerButtons,
    ::testing::Values(ButtonCase{SDL_CONTROLLER_BUTTON_A, "Jump", "", "A jumps"},
                      ButtonCase{SDL_CONTROLLER_BUTTON_X, "Fire1", "", "X attacks"},
                      ButtonCase{SDL_CONTROLLER_BUTTON_Y, "Run", "", "Y runs"},
                      ButtonCase{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Run", "", "LB runs"},
                      ButtonCase{SDL_CONTROLLER_BUTTON_B, "", "Escape", "B is back"},
                      ButtonCase{SDL_CONTROLLER_BUTTON_START, "", "Escape", "Start is back"}));

TEST_F(ControllerInputTest, TwoButtonsOnOneActionReleaseItOnlyOnce) {
    Send(PadButton(SDL_CONTROLLER_BUTTON_Y, true));
    Send(PadButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true));
    Frame();
    // The release comes from the button pressed last, while the first is still down. Ending the
    // action on any release would stop the run too early.
    Send(PadButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false));
    Frame();
    EXPECT_FALSE(in.GetButtonUp("Run"));
    EXPECT_TRUE(in.GetButton("Run")) << "Y still holds it";
    Send(PadButton(SDL_CONTROLLER_BUTTON_Y, false));
    Frame();
    EXPECT_TRUE(in.GetButtonUp("Run"));
}

// [SECTION] left stick ---------------------------------------------------------------------------

struct StickCase {
    float x, y;  // as the pad reports it: y down
    bool blockHorizontal;
    // The axes the game should read. Forward is positive here, so v has the opposite sign to the
    // pad's y.
    float h, v;
    const char* what;
    friend void PrintTo(const StickCase& c, std::ostream* os) { *os << c.what; }
};

class LeftStickOnTheJoystick : public ControllerInputTest,
                               public ::testing::WithParamInterface<StickCase> {};

TEST_P(LeftStickOnTheJoystick, HoldsItPastTheDeadZone) {
    stick.blockHorizontal = GetParam().blockHorizontal;
    LeftStick(GetParam().x, GetParam().y);
    Frame();
    EXPECT_NEAR(in.GetAxis("Horizontal"), GetParam().h, 1e-3f);
    EXPECT_NEAR(in.GetAxis("Vertical"), GetParam().v, 1e-3f);
    // Both axes return to zero, and the joystick itself must be let go, not merely held at its
    // centre.
    LeftStick(0, 0);
    Frame();
    EXPECT_FALSE(stick.held()) << "a stick at rest lets go";
}

// If the rise past the dead zone is linear, 0.6 giving 0.5 means a dead zone of 0.2: (0.6 - 0.2) /
// 0.8. The resting sample has length 0.18, just inside it. The diagonal (1, -1) is cut to length
// 1, which makes each part 0.7071, and blocking the horizontal leaves the vertical at that value
// without stretching it to 1.
INSTANTIATE_TEST_SUITE_P(
    Sticks, LeftStickOnTheJoystick,
    ::testing::Values(StickCase{1, 0, false, 1, 0, "full right"},
                      StickCase{0, -1, false, 0, 1, "pushed away is forward"},
                      StickCase{0, 1, false, 0, -1, "pulled back"},
                      StickCase{0.6f, 0, false, 0.5f, 0, "past the dead zone it rises from 0"},
                      StickCase{0.15f, 0.1f, false, 0, 0, "resting off centre is rest"},
                      StickCase{1, -1, true, 0, 0.7071f, "horizontal blocked"}));

TEST_F(ControllerInputTest, ThePadPushedFurthestSteersAndAPulledPadLetsGo) {
    // Pad 4 pushes half right and the other pad fully left. Reading -1 shows that the stronger
    // push wins outright, since a sum would give -0.5.
    LeftStick(0.5f, 0, 4);
    LeftStick(-1, 0, kPad);
    Send(PadButton(SDL_CONTROLLER_BUTTON_Y, true, kPad));
    Frame();
    EXPECT_TRUE(in.GetButton("Run"));
    EXPECT_NEAR(in.GetAxis("Horizontal"), -1, 1e-3f);
    SDL_Event gone{};
    gone.type = SDL_CONTROLLERDEVICEREMOVED;
    // For a removal, SDL puts the joystick's instance id in this field, the same id the button and
    // axis events carry.
    gone.cdevice.which = kPad;
    Send(gone);
    Frame();
    // By the same linear rise, a push of 0.5 reads as (0.5 - 0.2) / 0.8 = 0.375, hence a bound of
    // 0.3.
    EXPECT_GT(in.GetAxis("Horizontal"), 0.3f) << "the other pad still pushes";
    EXPECT_TRUE(in.GetButtonUp("Run")) << "what the pulled pad held is let go";
    LeftStick(0, 0, 4);
    Frame();
    EXPECT_FALSE(stick.held());
}

TEST_F(ControllerInputTest, KeysAndTheStickAddUpWithinTheStickTravel) {
    // The stick alone reads 0.5 here and the D key adds a full push, so the sum of 1.5 has to be
    // capped at 1.
    LeftStick(0.6f, 0);
    SDL_Event w{};
    w.type = SDL_KEYDOWN;
    w.key.keysym.sym = SDLK_d;
    Send(w);
    Frame();
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 1);
}

// [SECTION] right stick --------------------------------------------------------------------------

TEST_F(ControllerInputTest, RightStickSwipesAFingerAcrossTheCameraPadAndStartsOverAtItsEdge) {
    const engine::Rect padRect{700, 400, 280, 280};
    e.CreateObject("cammove", &canvas.transform()).AddComponent<ui::Image>("cammove").rect =
        padRect;
    Send(PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 1));
    Frame();
    ASSERT_NE(PadFinger(), nullptr);
    EXPECT_EQ(PadFinger()->phase, input::TouchPhase::Began);
    EXPECT_FLOAT_EQ(PadFinger()->position.x, padRect.Center().x);
    Frame();
    ASSERT_NE(PadFinger(), nullptr);
    EXPECT_EQ(PadFinger()->phase, input::TouchPhase::Moved);
    EXPECT_NEAR(PadFinger()->position.x, padRect.Center().x + ControllerInput::kSwipeSpeed * kFrame,
                1e-3f);
    EXPECT_FLOAT_EQ(PadFinger()->position.y, padRect.Center().y);
    // Half the pad at the swipe's pace, and a few frames more to lift and land again.
    bool lifted = false, again = false;
    for (int i = 0; i < 90 && !again; ++i) {
        Frame();
        const input::Touch* t = PadFinger();
        lifted = lifted || (t && t->phase == input::TouchPhase::Ended);
        again = lifted && t && t->phase == input::TouchPhase::Began;
    }
    EXPECT_TRUE(lifted);
    EXPECT_TRUE(again) << "a held stick keeps turning the camera";
    Send(PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 0));
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(PadFinger(), nullptr) << "a stick at rest lifts the finger";
}

TEST_F(ControllerInputTest, RightStickTouchesNothingWithoutACameraPadOnScreen) {
    Send(PadAxis(SDL_CONTROLLER_AXIS_RIGHTY, -1));
    Frame();
    // A second frame is run so that a finger landing late would be noticed too.
    Frame();
    EXPECT_TRUE(in.touches().empty());
}

// [SECTION] button focus -------------------------------------------------------------------------

TEST_F(ControllerInputTest, ADPadFocusedButtonIsPressedByAInsteadOfJumping) {
    int clicks = 0;
    ui::Button& play = AddButton("play", {540, 300, 200, 80}, clicks);
    Frame();
    Send(PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true));
    Send(PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false));
    // No frame has run since the D-pad press, so the focus moves while the event is handled, and
    // the D-pad's release leaves it in place.
    EXPECT_EQ(desktop.focusedByController(), &play);
    Send(PadButton(SDL_CONTROLLER_BUTTON_A, true));
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(in.GetButton("Jump"));
    // This A press went to the button, so its release must not reach the game either, or the game
    // would see a jump end that never began.
    Send(PadButton(SDL_CONTROLLER_BUTTON_A, false));
    Frame();
    EXPECT_FALSE(in.GetButtonUp("Jump")) << "no release of a jump that never was";
    // Steering lets go of the focus: A jumps again.
    LeftStick(1, 0);
    Frame();
    EXPECT_EQ(desktop.focusedByController(), nullptr);
    Send(PadButton(SDL_CONTROLLER_BUTTON_A, true));
    Frame();
    EXPECT_TRUE(in.GetButtonDown("Jump"));
    // The count is unchanged, so the second A press went to the jump alone.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace frontend::desktop::testing
