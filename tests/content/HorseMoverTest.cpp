// The placeholder horse controls: the stick walks the horse relative to the view at 6 m/s, the
// horse turns to where it goes, rocks stop it, and the HUD counts what it walked.
#include "content/HorseMover.h"

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "animation/Animator.h"
#include "content/FollowCamera.h"
#include "content/HorseAnimator.h"
#include "graphics/Camera.h"
#include "physics/CharacterController.h"
#include "ui/Text.h"

namespace content::testing {
namespace {

using content::HorseMover;
using engine::Vec3;

constexpr Vec3 kBehind{0, 5, -9};      // the scene's view: looking along +z
constexpr Vec3 kFromTheSide{9, 5, 0};  // looking along -x, so world axes would be wrong

struct StickCase {
    float x, y;
    // Where the horse should go, in the view's ground axes (right, forward).
    float right, forward;
    Vec3 cameraOffset = kBehind;
};

void PrintTo(const StickCase& c, std::ostream* os) {
    *os << "stick " << c.x << "," << c.y << " camera at " << c.cameraOffset.x << ","
        << c.cameraOffset.z;
}

class HorseStick : public WorldFixture, public ::testing::WithParamInterface<StickCase> {};

TEST_P(HorseStick, WalksTheHorseInTheViewsGroundAxesAndTurnsItThatWay) {
    const StickCase& c = GetParam();
    Get("MainCamera").GetComponent<content::FollowCamera>()->offset = c.cameraOffset;
    RunFor(1);  // the horse settles on the ground, the camera in its place
    const graphics::Camera* camera = graphics::Camera::Current(engine_);
    ASSERT_NE(camera, nullptr);
    const Vec3 forward = engine::OnGround(camera->transform().forward()).Normalized();
    const Vec3 right = engine::Cross(Vec3::Up(), forward);
    const Vec3 expected = (right * c.right + forward * c.forward).Normalized();

    engine::GameObject& horse = Get("Horse");
    const Vec3 start = horse.transform().position();
    HoldStick(c.x, c.y, 0.5f);
    const Vec3 moved = engine::OnGround(horse.transform().position() - start);

    EXPECT_NEAR(moved.Length(), 3.0f, 0.1f);  // 6 m/s for half a second
    EXPECT_GT(engine::Dot(moved.Normalized(), expected), 0.99f);
    EXPECT_GT(engine::Dot(engine::OnGround(horse.transform().forward()).Normalized(), expected),
              0.99f);
}

INSTANTIATE_TEST_SUITE_P(Directions, HorseStick,
                         ::testing::Values(StickCase{0, 1, 0, 1}, StickCase{0, -1, 0, -1},
                                           StickCase{1, 0, 1, 0}, StickCase{-1, 0, -1, 0},
                                           // A corner of the stick is no faster than its edge.
                                           StickCase{1, 1, 1, 1},
                                           StickCase{0, 1, 0, 1, kFromTheSide},
                                           StickCase{1, 0, 1, 0, kFromTheSide}));

class HorseMoverTest : public WorldFixture {};

TEST_F(HorseMoverTest, TheHudCountsTheMetresWalked) {
    const ui::Text* text = Get("Distance").GetComponent<ui::Text>();
    ASSERT_NE(text, nullptr);
    RunFrames(1);
    EXPECT_EQ(text->text, "Walked 0 m");
    HoldStick(0, 1, 2);
    EXPECT_EQ(text->text, "Walked 12 m");
    RunFor(1);  // standing still adds nothing
    EXPECT_EQ(text->text, "Walked 12 m");
    EXPECT_NEAR(Get("Horse").GetComponent<HorseMover>()->distanceWalked(), 12.0f, 0.1f);
}

TEST_F(HorseMoverTest, WalkingShowsInTheAnimator) {
    const auto* animator = Get("Horse").GetComponent<animation::Animator>();
    RunFor(0.5f);
    EXPECT_TRUE(animator->IsInState(content::HorseAnim::kIdle));
    HoldStick(0, 1, 0.5f);
    EXPECT_TRUE(animator->IsInState(content::HorseAnim::kWalk));
    RunFor(0.2f);
    EXPECT_TRUE(animator->IsInState(content::HorseAnim::kIdle));
}

TEST_F(HorseMoverTest, ARockStopsTheHorse) {
    engine::GameObject& rock = Get("FoalRock");
    const Vec3 rockCenter = rock.transform().position();
    const float rockNearSide = rockCenter.z - rock.transform().localScale().z / 2;
    engine::GameObject& horse = Get("Horse");
    horse.transform().SetPosition({rockCenter.x, 0.05f, rockNearSide - 3});
    RunFor(0.5f);

    HoldStick(0, 1, 2);  // 12 m of stick towards a rock 3 m away
    const auto* controller = horse.GetComponent<physics::CharacterController>();
    EXPECT_LT(horse.transform().position().z + controller->radius(), rockNearSide + 0.05f);
    EXPECT_LT(horse.GetComponent<HorseMover>()->distanceWalked(), 3.0f);
    EXPECT_TRUE(controller->isGrounded());
}

TEST(HorseMoverLine, RoundsToWholeMetres) {
    EXPECT_EQ(HorseMover::DistanceLine(0), "Walked 0 m");
    EXPECT_EQ(HorseMover::DistanceLine(11.6f), "Walked 12 m");
    EXPECT_EQ(HorseMover::DistanceLine(12.4f), "Walked 12 m");
}

}  // namespace
}  // namespace content::testing
