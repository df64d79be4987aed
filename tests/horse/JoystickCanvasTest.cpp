// The on-screen knob: clamped to a square of `limit` on each axis, its output the local
// position over `limit`; the last finger that moved wins; pointer up brings it home.
#include "horse/JoystickCanvas.h"

#include <gtest/gtest.h>

#include "input/Input.h"
#include "input/Touch.h"
#include "support/PlatformEngine.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace horse {
namespace {

using engine::Vec3;

struct ClampCase {
    const char* name;
    Vec3 local;
    Vec3 clamped;
};

void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.name;
}

class JoystickClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(JoystickClamp, KeepsTheKnobInASquare) {
    EXPECT_TRUE(VecNear(JoystickCanvas::Clamp(GetParam().local, 50), GetParam().clamped));
}

INSTANTIATE_TEST_SUITE_P(
    Knob, JoystickClamp,
    ::testing::Values(ClampCase{"inside", {20, -30, 0}, {20, -30, 0}},
                      ClampCase{"80 to the right", {80, 10, 0}, {50, 10, 0}},
                      ClampCase{"far down left", {-90, -70, 0}, {-50, -50, 0}},
                      // A square, not a circle: the corner is at full travel on both axes.
                      ClampCase{"the corner", {60, 60, 0}, {50, 50, 0}},
                      ClampCase{"depth is kept", {0, 0, 7}, {0, 0, 7}}));

class JoystickCanvasTest : public SceneTest {
protected:
    JoystickCanvasTest() {
        pad.transform().SetPosition({200, 500, 0});
        RunFrames(1);
    }

    const bool platform = (AddTestPlatform(e), true);
    engine::GameObject& pad = e.CreateObject("JoystickPad");
    JoystickCanvas& knob = e.CreateObject("Knob", &pad.transform()).AddComponent<JoystickCanvas>();
};

TEST_F(JoystickCanvasTest, FollowsTheMouseClampedAndResetsOnPointerUp) {
    knob.OnPointerDown({});
    e.Get<input::Input>().SetPointer({280, 510});  // 80 right, 10 along y
    RunFrames(1);
    EXPECT_FLOAT_EQ(knob.position.x, 1.0f);
    EXPECT_FLOAT_EQ(knob.position.y, 0.2f);
    knob.OnPointerUp({});
    EXPECT_FALSE(knob.press);
    EXPECT_FLOAT_EQ(knob.position.x, 0);
    EXPECT_TRUE(VecNear(knob.transform().localPosition(), {0, 0, 0}));
    // Released, it no longer follows.
    e.Get<input::Input>().SetPointer({230, 500});
    RunFrames(1);
    EXPECT_FLOAT_EQ(knob.position.x, 0);
}

TEST_F(JoystickCanvasTest, ASecondFingerPullsTheKnobTowardsIt) {
    auto& input = e.Get<input::Input>();
    knob.OnPointerDown({});
    input.QueueTouch({1, {210, 500}, input::TouchPhase::Began});
    RunFrames(1);
    EXPECT_FLOAT_EQ(knob.position.x, 0.2f);
    // The first finger rests; a second one touches far to the left and below.
    input.QueueTouch({2, {0, 700}, input::TouchPhase::Began});
    RunFrames(1);
    EXPECT_FLOAT_EQ(knob.position.x, -1.0f);
    EXPECT_FLOAT_EQ(knob.position.y, 1.0f);
}

TEST_F(JoystickCanvasTest, AMoveEventOnlyLogs) {
    knob.OnMove();
    EXPECT_EQ(e.log().Lines().back().text, "Move");
    EXPECT_FALSE(knob.press);
}

}  // namespace
}  // namespace horse
