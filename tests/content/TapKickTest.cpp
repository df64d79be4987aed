/*
 * Plays the started game through its pointer input: a world position is projected to a screen
 * point, a button press is queued there, and the outcome is read from the log, the ball's
 * animation and its distance on the ground. The second test follows the same path to a point 200
 * units to one side and expects no kick.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "animation/Animation.h"
#include "app/Application.h"
#include "graphics/Camera.h"
#include "input/Input.h"

namespace content::testing {
namespace {

class TapKickTest : public WorldFixture {
protected:
    // Presses mouse button 0 at `point` for one frame.
    void TapAt(engine::Vec2 point) {
        auto& input = engine_.Get<input::Input>();
        input.SetPointer(point);
        // The release is queued only after a frame has run, so press and release fall in different
        // frames.
        input.QueueMouseDown(0);
        RunFrames(1);
        input.QueueMouseUp(0);
        RunFrames(1);
    }
    engine::Vec2 ScreenPointOf(engine::Vec3 world) {
        const auto& app = engine_.Get<app::Application>();
        const engine::Vec3 p = graphics::Camera::Current(engine_)->WorldToScreenPoint(
            world, {static_cast<float>(app.screenWidth()), static_cast<float>(app.screenHeight())});
        return {p.x, p.y};
    }
};

TEST_F(TapKickTest, ATapOnTheBallKicksItAwayFromTheCameraAndPlaysItsWobble) {
    RunFor(0.5f);
    engine::GameObject& ball = Get("Ball");
    // Both positions are copies taken before the tap, so later frames cannot change what the final
    // distance is measured against.
    const engine::Vec3 start = ball.transform().position();
    const engine::Vec3 camera = graphics::Camera::Current(engine_)->transform().position();
    TapAt(ScreenPointOf(start));
    EXPECT_EQ(LogCount("TapKick: kicked Ball"), 1);
    EXPECT_TRUE(ball.GetComponent<animation::Animation>()->IsPlaying("Wobble"));
    RunFor(0.5f);
    EXPECT_GT(engine::GroundDistance(ball.transform().position(), camera),
              engine::GroundDistance(start, camera) + 0.5f)
        << "the kick pushes the ball away from the camera";
}

TEST_F(TapKickTest, ATapBesideTheBallKicksNothing) {
    RunFor(0.5f);
    engine::GameObject& ball = Get("Ball");
    const engine::Vec3 start = ball.transform().position();
    TapAt(ScreenPointOf(start) + engine::Vec2{200, 0});
    RunFor(0.5f);
    EXPECT_EQ(LogCount("TapKick: kicked"), 0);
    EXPECT_LT(engine::GroundDistance(ball.transform().position(), start), 0.05f);
}

}  // namespace
}  // namespace content::testing
