// Steps that need a world: tapping 3D objects, holding the joystick, the walk-to autopilot.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "frontend/headless/Autopilot.h"
#include "input/Input.h"
#include "input/TouchButton.h"
#include "input/VirtualJoystick.h"
#include "ui/Button.h"
#include "ui/Canvas.h"

namespace frontend::headless::testing {
namespace {

class FieldTest : public PlayerFixture {
protected:
    engine::Vec3 HorsePosition() const { return engine_.Find("Horse")->transform().position(); }
    input::VirtualJoystick& Stick() const {
        return *engine_.Find("Stick")->GetComponent<input::VirtualJoystick>();
    }
};

TEST_F(FieldTest, TapPressesTheMouseOnTheProjectedPoint) {
    Start(kField);
    ExpectPasses("tap Lamp\nexpect log \"tap at 640,360\"");
}

struct TapMiss {
    FieldView view;
    std::string target;
    std::string seen;
    friend void PrintTo(const TapMiss& m, std::ostream* os) { *os << m.seen; }
};

class FieldTapMisses : public FieldTest, public ::testing::WithParamInterface<TapMiss> {};

TEST_P(FieldTapMisses, FailWithTheReason) {
    Start(kField, GetParam().view);
    ExpectFails("tap " + GetParam().target, 1, GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FieldTapMisses,
    ::testing::Values(TapMiss{{}, "Behind", R"("Behind" is behind the camera)"},
                      TapMiss{{true, 90}, "Lamp", R"("Lamp" is behind the camera)"},
                      TapMiss{{true, 60}, "Lamp", R"("Lamp" is off the screen)"},
                      TapMiss{{false, 0}, "Lamp", R"(there is no camera to see "Lamp" through)"}));

TEST_F(FieldTest, JoystickHoldsTheStickForTheTimeThenLetsGo) {
    Start(kField);
    ExpectPasses("joystick 1 0 1");
    // 6 m/s to the camera's right for one second.
    EXPECT_NEAR(HorsePosition().x, 6.0f, 0.2f);
    EXPECT_NEAR(HorsePosition().z, 0.0f, 1e-4f);
    EXPECT_FALSE(Stick().held());
}

// A finger keeps the stick held across steps, so the horse walks on while the mouse taps the
// jump button.
TEST_F(FieldTest, JoystickHoldKeepsTheStickHeldWhileATapPressesJump) {
    Start(kField);
    ExpectPasses(R"(hold-joystick 1 0
tap JumpButton
expect log jump
wait 1
release-joystick)");
    // Moving from the slide frame through the tap's two frames and the wait: 63 frames at
    // 6 m/s; had the tap taken the stick, the horse would have stopped after a frame or two.
    EXPECT_NEAR(HorsePosition().x, 63 * 6.0f / 60, 0.05f);
    EXPECT_NEAR(HorsePosition().z, 0.0f, 1e-4f);
    EXPECT_FALSE(Stick().held());
}

TEST_F(FieldTest, JoystickHoldSlidesWhenHeldAgainAndPartsTheStickFromTheOtherSteps) {
    Start(kField);
    ExpectPasses("hold-joystick 1 0\nhold-joystick 0 -0.5");
    EXPECT_TRUE(Stick().held());
    EXPECT_NEAR(Stick().stick().x, 0.0f, 1e-5f);
    EXPECT_NEAR(Stick().stick().y, -0.5f, 1e-5f);
    ExpectFails("joystick 1 0 1", 1, "the joystick is held by hold-joystick");
    ExpectFails("walk-to Barn", 1, "the joystick is held by hold-joystick");
    ExpectPasses("release-joystick");
    EXPECT_FALSE(Stick().held());
    ExpectFails("release-joystick", 1, "no hold-joystick finger is down");
}

struct HoldMiss {
    const char* what;
    void (*arrange)(engine::Engine&);
    std::string seen;
    friend void PrintTo(const HoldMiss& m, std::ostream* os) { *os << m.what; }
};

class FieldHoldMisses : public FieldTest, public ::testing::WithParamInterface<HoldMiss> {};

TEST_P(FieldHoldMisses, FailWithTheReason) {
    Start(kField);
    const input::VirtualJoystick& stick = Stick();
    GetParam().arrange(engine_);
    ExpectFails("hold-joystick 0 1", 1, GetParam().seen);
    EXPECT_FALSE(stick.held());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FieldHoldMisses,
    ::testing::Values(HoldMiss{"no joystick",
                               [](engine::Engine& e) { e.Find("Stick")->SetActive(false); },
                               "there is no active joystick"},
                      HoldMiss{"hidden",
                               [](engine::Engine& e) {
                                   e.Find("Hud")->GetComponent<ui::Canvas>()->SetEnabled(false);
                               },
                               "the joystick is hidden"},
                      HoldMiss{"covered",
                               [](engine::Engine& e) {
                                   // A button on top of the stick takes the finger.
                                   engine::GameObject& cover =
                                       e.CreateObject("Cover", &e.Find("Hud")->transform());
                                   cover.AddComponent<ui::Button>().rect = {0, 500, 300, 200};
                               },
                               "did not take it"}));

// The autopilot reaches the barn however the camera looks, and without one.
class FieldWalks : public FieldTest, public ::testing::WithParamInterface<FieldView> {};

TEST_P(FieldWalks, ReachTheTarget) {
    Start(kField, GetParam());
    ExpectPasses("walk-to Barn 10");
    const engine::Vec3 barn{20, 0, 10};
    EXPECT_LE(engine::GroundDistance(HorsePosition(), barn), 2.0f);
    EXPECT_FALSE(Stick().held());
}

INSTANTIATE_TEST_SUITE_P(Views, FieldWalks,
                         ::testing::Values(FieldView{true, 0}, FieldView{true, 90},
                                           FieldView{true, 180}, FieldView{true, -135},
                                           FieldView{false, 0}));

TEST_F(FieldTest, WalkToTimesOutWhenTheStickIsBlocked) {
    Start(kField);
    Stick().blockHorizontal = true;
    Stick().blockVertical = true;
    ExpectFails(
        "walk-to Barn 1", 1,
        R"(after 1 s the horse is still 22.4 m from "Barn" (the joystick's axes are blocked))");
    EXPECT_FALSE(Stick().held());
}

TEST_F(FieldTest, WalkToFailsWithoutTargetOrJoystick) {
    Start(kField);
    ExpectFails("walk-to Nowhere", 1, R"(there is no active object "Nowhere")");
    engine_.Find("Stick")->SetActive(false);
    ExpectFails("walk-to Barn", 1, "there is no active joystick");
}

// Where a walk ends: near the target, or at the edge of its volume, whichever comes first.
struct WalkEnd {
    const char* target;
    engine::Vec3 reached;  // where the horse should end up, on the ground
    float tolerance;
    friend void PrintTo(const WalkEnd& w, std::ostream* os) { *os << w.target; }
};

class FieldWalkEnds : public FieldTest, public ::testing::WithParamInterface<WalkEnd> {};

TEST_P(FieldWalkEnds, StopWhereTheHorseMeetsTheTarget) {
    Start(kField);
    const WalkEnd& end = GetParam();
    ExpectPasses(std::string("walk-to ") + end.target + " 10");
    EXPECT_LE(engine::GroundDistance(HorsePosition(), end.reached), end.tolerance);
    EXPECT_FALSE(Stick().held());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FieldWalkEnds,
    ::testing::Values(
        // The nearer of the two posts, 2 m short of it.
        WalkEnd{"Post", {-6, 0, 0}, 0.15f},
        // The pond's edge is at x = -15; the horse's sphere touches it 0.5 m before.
        WalkEnd{"Pond", {-14.5f, 0, 0}, 0.15f},
        // The coin goes as the horse touches it: reached, not lost.
        WalkEnd{"Coin", {0, 0, -16.5f}, 0.15f}));

TEST_F(FieldTest, WalkToAnInactiveObjectFails) {
    Start(kField);
    engine_.Find("Pond")->SetActive(false);
    ExpectFails("walk-to Pond", 1, R"(there is no active object "Pond")");
}

// hold and drag: a third finger on a touch control while the thumb holds the joystick.
TEST_F(FieldTest, HoldPressesATouchButtonWhileTheStickIsHeld) {
    Start(kField);
    ExpectPasses(R"(hold-joystick 1 0
hold JumpButton 0.5
expect log jump
release-joystick)");
    // The thumb walked the horse on through the hold: about 0.5 s at 6 m/s and a few frames.
    EXPECT_GT(HorsePosition().x, 3.0f);
    EXPECT_FALSE(Stick().held());
}

// press and lift: a hold as long as the steps between them, which a recording writes.
TEST_F(FieldTest, PressHoldsATouchButtonUntilLift) {
    Start(kField);
    const auto& jump = engine_.Find("JumpButton")->GetComponent<input::TouchButton>();
    ExpectPasses("press JumpButton\nexpect log jump\nwait 0.5\nhold-joystick 1 0");
    EXPECT_TRUE(jump->held());
    EXPECT_TRUE(engine_.Get<input::Input>().GetButton("Jump"));
    ExpectFails("hold JumpButton 1", 1, "the press finger is down; lift it first with lift");
    ExpectPasses("press JumpButton 0.5 0\nlift\nrelease-joystick");
    EXPECT_FALSE(jump->held());
    EXPECT_FALSE(engine_.Get<input::Input>().GetButton("Jump"));
    ExpectFails("lift", 1, "no press finger is down (press puts one down)");
    ExpectFails("press Nothing", 1, R"(there is no visible control "Nothing")");
}

TEST_F(FieldTest, HoldAndDragNeedAVisibleControl) {
    Start(kField);
    ExpectFails("hold Nothing 1", 1, R"(there is no visible control "Nothing")");
    engine_.Find("Hud")->GetComponent<ui::Canvas>()->SetEnabled(false);
    ExpectFails("drag JumpButton 1 0 1", 1, R"(there is no visible control "JumpButton")");
}

}  // namespace
}  // namespace frontend::headless::testing
