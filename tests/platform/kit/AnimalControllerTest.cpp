// The horse on the HUD controls in the world, in a career level (free mode's horse is walked by
// the free-mode character's controller): the stick walks it relative to the view at 6 m/s once
// up to speed, the horse turns to where it goes, rocks stop it, the run button and the sprint
// make it faster, and the jump button lifts it.
#include "kit/AnimalController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "animation/Animator.h"
#include "content/LevelTable.h"
#include "flow/GUIFunctions.h"
#include "game/Scenes.h"
#include "graphics/Camera.h"
#include "input/Input.h"
#include "input/VirtualJoystick.h"
#include "kit/AnimalAnim.h"
#include "kit/Orbit.h"
#include "physics/CharacterController.h"
#include "support/WorldFixture.h"

namespace kit {
namespace {

using engine::Vec3;

// Career level 1, past its cut-scene and its start panel: the horse is the player's.
class LevelHorse : public WorldFixture {
protected:
    LevelHorse() {
        e.prefs().SetInt("m", 1);
        e.prefs().SetInt("T", 1);
        e.prefs().SetInt("Quest", 1);
        e.LoadScene(game::Scenes::kMainScene);
        RunFrames(2);
        RunFor(content::LevelTable::Career()[1].cutSceneSeconds + 0.2f);
        flow::GUIFunctions::Instance->get()->startok();
        RunFrames(1);
    }
};

constexpr float kBehind = 0;        // the scene's view: looking along +z
constexpr float kFromTheSide = 90;  // turned about the horse, so world axes would be wrong

struct StickCase {
    float x, y;
    // Where the horse should go, in the view's ground axes (right, forward).
    float right, forward;
    float cameraYaw = kBehind;
};

void PrintTo(const StickCase& c, std::ostream* os) {
    *os << "stick " << c.x << "," << c.y << " camera turned " << c.cameraYaw;
}

class HorseStick : public LevelHorse, public ::testing::WithParamInterface<StickCase> {};

TEST_P(HorseStick, WalksTheHorseInTheViewsGroundAxesAndTurnsItThatWay) {
    const StickCase& c = GetParam();
    kit::RotateAround(Get("MainCamera").transform(), Get("Horse").transform().position(),
                      Vec3::Up(), c.cameraYaw);
    RunFor(1);  // the horse settles on the ground, the camera in its place
    const graphics::Camera* camera = graphics::Camera::Current(e);
    ASSERT_NE(camera, nullptr);
    const Vec3 forward = engine::OnGround(camera->transform().forward()).Normalized();
    const Vec3 right = engine::Cross(Vec3::Up(), forward);
    const Vec3 expected = (right * c.right + forward * c.forward).Normalized();

    engine::GameObject& horse = Get("Horse");
    input::VirtualJoystick* stick = e.Get<input::Input>().Joystick();
    ASSERT_NE(stick, nullptr);
    stick->Hold(c.x, c.y);
    // Turned that way and up to speed; the camera swings round behind it meanwhile, and the
    // stick held on keeps the axes it was pushed in.
    RunFor(1.5f);
    const Vec3 start = horse.transform().position();
    RunFor(0.5f);
    stick->Release();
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

class AnimalControllerTest : public LevelHorse {};

TEST_F(AnimalControllerTest, WalkingShowsInTheAnimator) {
    const auto* animator = Get("Horse").GetComponent<animation::Animator>();
    RunFor(0.5f);
    EXPECT_TRUE(animator->IsInState(kit::AnimalAnim::kIdle));
    HoldStick(0, 1, 0.5f);
    EXPECT_TRUE(animator->IsInState(kit::AnimalAnim::kWalk));
    RunFor(0.2f);
    EXPECT_TRUE(animator->IsInState(kit::AnimalAnim::kIdle));
}

TEST_F(AnimalControllerTest, ARockStopsTheHorse) {
    engine::GameObject& rock = Get("FoalRock");
    const Vec3 rockCenter = rock.transform().position();
    const float rockNearSide = rockCenter.z - rock.transform().localScale().z / 2;
    engine::GameObject& horse = Get("Horse");
    horse.transform().SetPosition({rockCenter.x, 0.05f, rockNearSide - 3});
    RunFor(0.5f);

    HoldStick(0, 1, 2);  // 12 m of stick towards a rock 3 m away
    const auto* controller = horse.GetComponent<physics::CharacterController>();
    EXPECT_LT(horse.transform().position().z + controller->radius(), rockNearSide + 0.05f);
    EXPECT_LT(horse.GetComponent<AnimalController>()->distanceWalked(), 3.0f);
    EXPECT_TRUE(controller->isGrounded());
}

// The gait the controls ask for, and how far a second of full stick goes at it once up to speed.
struct GaitCase {
    const char* name;
    bool runHeld;
    bool sprintOn;
    float metresPerSecond;
    std::string_view state;  // the animator's state while going
};

void PrintTo(const GaitCase& c, std::ostream* os) {
    *os << c.name;
}

class AnimalGaits : public LevelHorse, public ::testing::WithParamInterface<GaitCase> {};

TEST_P(AnimalGaits, GoAtTheirSpeedAndShowInTheAnimator) {
    const GaitCase& c = GetParam();
    engine::GameObject& horse = Get("Horse");
    auto* controller = horse.GetComponent<AnimalController>();
    RunFor(0.5f);
    if (c.sprintOn)
        controller->sprintEvent->Invoke(true);
    auto& input = e.Get<input::Input>();
    if (c.runHeld)
        input.QueueButtonDown("Run");
    input::VirtualJoystick* stick = input.Joystick();
    ASSERT_NE(stick, nullptr);
    stick->Hold(0, 1);
    RunFor(1);  // up to speed
    const float before = controller->distanceWalked();
    RunFor(1);
    stick->Release();
    EXPECT_NEAR(controller->distanceWalked() - before, c.metresPerSecond, 0.3f);
    EXPECT_NEAR(controller->speed(), c.metresPerSecond, 0.01f);
    EXPECT_TRUE(horse.GetComponent<animation::Animator>()->IsInState(c.state));
    EXPECT_EQ(controller->sprinting(), c.sprintOn);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, AnimalGaits,
    ::testing::Values(GaitCase{"walk", false, false, 6, kit::AnimalAnim::kWalk},
                      GaitCase{"run", true, false, 10, kit::AnimalAnim::kRun},
                      GaitCase{"sprint", false, true, 14, kit::AnimalAnim::kRun}));

TEST_F(AnimalControllerTest, TheSprintEventSwitchesTheSprintOffAgain) {
    auto* controller = Get("Horse").GetComponent<AnimalController>();
    controller->sprintEvent->Invoke(true);
    EXPECT_FLOAT_EQ(controller->CurrentSpeed(), controller->sprintSpeed);
    controller->sprintEvent->Invoke(false);
    EXPECT_FLOAT_EQ(controller->CurrentSpeed(), controller->walkSpeed);
}

TEST_F(AnimalControllerTest, TheJumpButtonLiftsTheHorseAndGravityBringsItBack) {
    engine::GameObject& horse = Get("Horse");
    const auto* controller = horse.GetComponent<AnimalController>();
    RunFor(0.5f);
    ASSERT_TRUE(controller->grounded());
    e.Get<input::Input>().QueueButtonDown("Jump");
    RunFrames(2);
    e.Get<input::Input>().QueueButtonUp("Jump");
    float highest = 0;
    RunUntil(
        [&] {
            highest = std::max(highest, horse.transform().position().y);
            return false;
        },
        0.6f);
    // v * v / 2g: 7 m/s against 20 m/s squared rises about 1.2 m.
    EXPECT_NEAR(highest, 1.2f, 0.15f);
    EXPECT_EQ(LogCount("Animal: jump"), 1);
    RunFor(0.6f);
    EXPECT_TRUE(controller->grounded());
    EXPECT_NEAR(horse.transform().position().y, 0.0f, 0.02f);
}

}  // namespace
}  // namespace kit
