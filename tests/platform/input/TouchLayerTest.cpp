// The touch layer: the virtual joystick and the touch buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/Engine.h"
#include "input/Input.h"
#include "input/TouchButton.h"
#include "input/VirtualJoystick.h"
#include "support/SceneRunner.h"
#include "ui/Canvas.h"
#include "ui/Ui.h"

namespace {

class TouchLayer : public SceneTest {
protected:
    input::Input& in = e.AddSubsystem<input::Input>(e);
    ui::Ui& widgets = e.AddSubsystem<ui::Ui>(e);
    engine::GameObject& hud = e.CreateObject("control");
    ui::Canvas& canvas = hud.AddComponent<ui::Canvas>();
    input::VirtualJoystick& stick =
        e.CreateObject("joystickk", &hud.transform()).AddComponent<input::VirtualJoystick>();

    TouchLayer() { stick.rect = {100, 500, 200, 200}; }  // centre (200, 600)
    void Frame() { RunFrames(1); }
};

struct BlockCase {
    bool blockH, blockV;
    float h, v;
};

void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << "block h " << c.blockH << " v " << c.blockV;
}

class JoystickBlock : public TouchLayer, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(JoystickBlock, BlockedAxisReadsZeroOtherKeepsItsValue) {
    stick.blockHorizontal = GetParam().blockH;
    stick.blockVertical = GetParam().blockV;
    // Holds the stick from code; the axes follow at once, without a frame in between.
    stick.Hold(0.5f, -0.75f);
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), GetParam().h);
    EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), GetParam().v);
    // Blocking masks what is read and leaves the stored position alone, so lifting it needs no new
    // Hold.
    stick.blockHorizontal = stick.blockVertical = false;
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f) << "unblocking gives back the held position";
    EXPECT_FLOAT_EQ(stick.Vertical(), -0.75f);
}

INSTANTIATE_TEST_SUITE_P(Cases, JoystickBlock,
                         ::testing::Values(BlockCase{false, false, 0.5f, -0.75f},
                                           BlockCase{true, false, 0.0f, -0.75f},
                                           BlockCase{false, true, 0.5f, 0.0f},
                                           BlockCase{true, true, 0.0f, 0.0f}));

TEST_F(TouchLayer, JoystickClampsAndTakesNotANumberAsZero) {
    // Each axis is clamped to the range -1 to 1 by itself: 3 becomes 1 and -2 becomes -1.
    stick.Hold(3, -2);
    EXPECT_EQ(stick.stick(), (engine::Vec2{1, -1}));
    // Only the bad axis turns to zero, the 0.5 is kept, and the log names the object so the source
    // can be found.
    stick.Hold(std::nanf(""), 0.5f);
    EXPECT_EQ(stick.stick(), (engine::Vec2{0, 0.5f}));
    EXPECT_TRUE(e.log().Contains("joystickk"));
    stick.Release();
    EXPECT_FALSE(stick.held());
    EXPECT_EQ(in.GetAxis("Vertical"), 0.0f);
}

TEST_F(TouchLayer, JoystickReadsZeroWhileHiddenAndLetsGoWhenDeactivated) {
    stick.Hold(1, 1);
    // Hiding through the canvas only silences the stick. The hold survives, which is why the axis
    // is back at 1 below without another Hold.
    canvas.SetEnabled(false);
    EXPECT_EQ(in.Joystick(), &stick) << "still the HUD joystick, only hidden";
    EXPECT_EQ(in.GetAxis("Horizontal"), 0.0f);
    canvas.SetEnabled(true);
    EXPECT_EQ(in.GetAxis("Horizontal"), 1.0f);
    // Deactivating the object goes further than hiding: the stick leaves the input layer and drops
    // its hold, so switching it back on starts from rest.
    stick.gameObject().SetActive(false);
    EXPECT_EQ(in.Joystick(), nullptr);
    stick.gameObject().SetActive(true);
    EXPECT_FALSE(stick.held());
    EXPECT_EQ(in.GetAxis("Horizontal"), 0.0f);
}

TEST_F(TouchLayer, TheJoystickThatCameOnFirstIsTheOneRead) {
    auto& second = e.CreateObject("mounttouchpad").AddComponent<input::VirtualJoystick>();
    // The second stick is held first, yet the first one is read. What decides is the order in
    // which they came on, not the order of use.
    second.Hold(-1, 0);
    stick.Hold(1, 0);
    EXPECT_EQ(in.GetAxis("Horizontal"), 1.0f);
    // With the first stick gone the next in line takes over, already holding its own position.
    stick.gameObject().SetActive(false);
    EXPECT_EQ(in.Joystick(), &second);
    EXPECT_EQ(in.GetAxis("Horizontal"), -1.0f);
    // Back on, the HUD stick queues behind the one that stayed on.
    stick.gameObject().SetActive(true);
    EXPECT_EQ(in.Joystick(), &second);
    // Disabling the component takes it out of the line just as deactivating its object does.
    second.SetEnabled(false);
    EXPECT_EQ(in.Joystick(), &stick);
}

TEST_F(TouchLayer, PointerDragsTheJoystickUpIsPositive) {
    // Presses exactly on the centre, so the stick is held while both axes stay at zero.
    in.SetPointer({200, 600});
    in.QueueMouseDown(0);
    Frame();
    EXPECT_TRUE(stick.held());
    EXPECT_EQ(stick.stick(), (engine::Vec2{0, 0}));
    // Screen y grows downward and the axis is turned over: (250 - 200) / 100 = 0.5 and (600 - 500)
    // / 100 = 1.
    in.SetPointer({250, 500});  // half right, full up
    Frame();
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), 1.0f);
    // Gives 7 and -3 before clamping, hence 1 and -1. Leaving the rectangle does not end the drag;
    // only the release does.
    in.SetPointer({900, 900});  // far outside: clamped, still held
    Frame();
    EXPECT_EQ(stick.stick(), (engine::Vec2{1, -1}));
    in.QueueMouseUp(0);
    Frame();
    EXPECT_FALSE(stick.held());
    EXPECT_EQ(in.GetAxis("Horizontal"), 0.0f);
}

class TouchButtons : public TouchLayer {
protected:
    // The lambda runs on the spot, so the reference can be bound and the rectangle set in one
    // initialiser. The base class is complete by then, so the engine and the HUD object exist.
    input::TouchButton& jump = [this]() -> input::TouchButton& {
        auto& b =
            e.CreateObject("jump_btn", &hud.transform()).AddComponent<input::TouchButton>("Jump");
        b.rect = {1000, 600, 100, 100};
        return b;
    }();
    std::string seen;

    // Runs a frame and adds two characters: a capital for the touch button itself, then a small
    // letter for the named button it drives. The second has no sign for the up edge, so a release
    // reads "U_".
    void FrameAndRead() {
        Frame();
        const input::TouchButton* b = in.FindTouchButton("jump_btn");
        seen += b && b->down() ? 'D' : (b && b->held() ? 'H' : (b && b->up() ? 'U' : '.'));
        seen += in.GetButtonDown("Jump") ? 'j' : (in.GetButton("Jump") ? 'h' : '_');
    }
};

// A bare name or a partial path matches anywhere in the hierarchy, while a leading slash starts at
// the root. The button is a child of "control", so "/jump_btn" finds nothing.
TEST_F(TouchButtons, FoundByNameOrPathByTheEnginesRule) {
    EXPECT_EQ(in.FindTouchButton("jump_btn"), &jump);
    EXPECT_EQ(in.FindTouchButton("control/jump_btn"), &jump);
    EXPECT_EQ(in.FindTouchButton("/control/jump_btn"), &jump);
    EXPECT_EQ(in.FindTouchButton("/jump_btn"), nullptr) << "not a root";
    EXPECT_EQ(in.FindTouchButton("Jump"), nullptr) << "the button it drives is no name";
}

TEST_F(TouchButtons, PointerHoldsItAndItDrivesItsNamedButton) {
    in.SetPointer({1050, 650});
    // The pointer stays down for two frames, "Dj" then "Hh". After the release come "U_" and the
    // idle "._".
    in.QueueMouseDown(0);
    FrameAndRead();
    FrameAndRead();
    in.QueueMouseUp(0);
    FrameAndRead();
    FrameAndRead();
    EXPECT_EQ(seen, "DjHhU_._");
}

TEST_F(TouchButtons, ScriptPressAndReleaseTogetherIsOneFrameDown) {
    jump.Press();
    // Both calls come before the frame, and the press must still be seen for one whole frame, with
    // the release in the next.
    jump.Release();
    FrameAndRead();
    FrameAndRead();
    FrameAndRead();
    EXPECT_EQ(seen, "DjU_._");
}

TEST_F(TouchButtons, HiddenOrDeactivatedButtonReadsIdle) {
    jump.Press();
    // The press is pending when the canvas goes off, so the first frame reads idle for both the
    // button and the action it drives.
    canvas.SetEnabled(false);
    FrameAndRead();
    canvas.SetEnabled(true);
    // Switching off and on within one frame is enough to drop the press. Otherwise it would show
    // up now that the canvas is visible again.
    jump.gameObject().SetActive(false);
    jump.gameObject().SetActive(true);
    FrameAndRead();
    EXPECT_EQ(seen, "._._") << "hidden while down, then let go by the deactivation";
}

// Several fingers at once: the stick is held by one while another presses a button.
class Fingers : public TouchButtons {
protected:
    // Only queues the event; nothing changes until a frame runs, so a test can put several fingers
    // into one frame.
    void Touch(int finger, engine::Vec2 at, input::TouchPhase phase) {
        in.QueueTouch({finger, at, phase});
    }
    // A touch on the stick's centre, slid to half right and full up.
    void HoldStickWithFinger(int finger) {
        // Each phase gets its own frame, so the press lands on the stick before the slide begins.
        Touch(finger, {200, 600}, input::TouchPhase::Began);
        Frame();
        Touch(finger, {250, 500}, input::TouchPhase::Moved);
        Frame();
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
        ASSERT_TRUE(stick.held());
    }
    // The text says at which step a check failed, since one test calls this several times.
    void ExpectStickHeldHalfRightFullUp(const char* when) {
        EXPECT_TRUE(stick.held()) << when;
        EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 0.5f) << when;
        EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), 1.0f) << when;
    }
};

TEST_F(Fingers, TheMouseHoldsJumpWhileATouchHoldsTheStick) {
    HoldStickWithFinger(1);
    in.SetPointer({1050, 650});
    // The mouse presses jump while finger 1 is still on the stick. Each keeps its own target, so
    // neither the press nor the later release moves or frees the stick.
    in.QueueMouseDown(0);
    FrameAndRead();
    ExpectStickHeldHalfRightFullUp("while jump goes down");
    FrameAndRead();
    in.QueueMouseUp(0);
    FrameAndRead();
    ExpectStickHeldHalfRightFullUp("after jump went up");
    EXPECT_EQ(seen, "DjHhU_");
    Touch(1, {250, 500}, input::TouchPhase::Ended);
    Frame();
    EXPECT_FALSE(stick.held());
}

TEST_F(Fingers, EachTouchHasItsOwnPressTarget) {
    HoldStickWithFinger(1);
    Touch(2, {1050, 650}, input::TouchPhase::Began);
    FrameAndRead();
    FrameAndRead();
    // Lifting finger 2 has to release only the button it pressed; the stick belongs to finger 1.
    Touch(2, {1050, 650}, input::TouchPhase::Ended);
    FrameAndRead();
    EXPECT_EQ(seen, "DjHhU_");
    ExpectStickHeldHalfRightFullUp("after the second finger left");
    // A press on nothing by a third finger does not take the stick from the first.
    Touch(3, {700, 100}, input::TouchPhase::Began);
    Frame();
    ExpectStickHeldHalfRightFullUp("after a press on nothing");
    Touch(1, {250, 500}, input::TouchPhase::Canceled);
    Frame();
    EXPECT_FALSE(stick.held()) << "a cancelled touch lets go too";
}

TEST_F(Fingers, TwoFingersOnJumpLiftItOnlyWithTheLast) {
    // Both points lie inside the button, which spans 1000 to 1100 across and 600 to 700 down.
    Touch(1, {1020, 620}, input::TouchPhase::Began);
    FrameAndRead();
    // The second finger adds no new down edge: the button already reads held, and it goes up only
    // when no finger is left on it.
    Touch(2, {1080, 680}, input::TouchPhase::Began);
    FrameAndRead();
    Touch(1, {1020, 620}, input::TouchPhase::Ended);
    FrameAndRead();
    Touch(2, {1080, 680}, input::TouchPhase::Ended);
    FrameAndRead();
    FrameAndRead();
    EXPECT_EQ(seen, "DjHhHhU_._") << "held through the first finger's lift";
}

TEST_F(Fingers, ATouchZeroIsFingerZeroAndTheMouseWaits) {
    // On a phone the first finger also moves the mouse; both came, and the touch is used.
    in.SetPointer({200, 600});
    // Mouse and touch 0 point at different widgets on purpose, the stick and the jump button. Jump
    // going down while the stick stays free shows that the touch was used and the mouse press was
    // not.
    in.QueueMouseDown(0);
    Touch(0, {1050, 650}, input::TouchPhase::Began);
    FrameAndRead();
    EXPECT_EQ(seen, "Dj");
    EXPECT_FALSE(stick.held());
}

}  // namespace
