// The free-mode character on the HUD's controls: the stick walks it relative to the view, the
// run button and the sprint make it faster, the sprint spends stamina (refused when it runs
// out, until it comes back to the threshold) and shows it on the stamina bar, a freeze holds it
// still, the jump button lifts it, and the animator hears the stick and the jump.
#include "kit/PlayerInputController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "KitScene.h"
#include "animation/Animator.h"
#include "animation/AnimatorController.h"
#include "graphics/Camera.h"
#include "graphics/Cameras.h"
#include "input/Input.h"
#include "input/VirtualJoystick.h"
#include "physics/BoxCollider.h"
#include "physics/CharacterController.h"
#include "support/NamedCase.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Ui.h"

namespace kit::testing {
namespace {

// Failure messages name the cases (the printer lives at global scope).
using ::PrintTo;

using engine::Vec3;

std::shared_ptr<const animation::AnimatorController> PlayerAnimations() {
    auto controller = std::make_shared<animation::AnimatorController>();
    controller->AddState("Idle", 1)
        .AddParameter("horizontal", animation::ParameterType::Float)
        .AddParameter("vertical", animation::ParameterType::Float)
        .AddParameter("jump", animation::ParameterType::Bool);
    return controller;
}

// A wide floor, a camera behind the player looking along +z, the HUD's joystick, and the
// player with its controller, status component, animator and stamina bar.
class PlayerScene : public ::testing::Test {
protected:
    PlayerScene() {
        s.e.AddSubsystem<graphics::Cameras>();
        engine::GameObject& floor = s.e.CreateObject("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<physics::BoxCollider>().SetSize({2000, 1, 2000});

        camera = &s.e.CreateObject("MainCamera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 3, -6});
        camera->AddComponent<graphics::Camera>();

        engine::GameObject& hud = s.e.CreateObject("HUD");
        hud.AddComponent<ui::Canvas>();
        stick = &s.e.CreateObject("joystick", &hud.transform())
                     .AddComponentWith<input::VirtualJoystick>([](input::VirtualJoystick& j) {
                         j.rect = {100, 500, 200, 200};
                     });
        border = &s.e.CreateObject("staminaBorder", &hud.transform());
        border->SetActive(false);
        bar = &s.e.CreateObject("staminaBar", &hud.transform()).AddComponent<ui::Image>();

        player = &s.e.CreateObject("Player");
        player->SetTag("Player");
        player->AddComponent<physics::CharacterController>().SetCenter({0, 1, 0});
        status = &player->AddComponent<RecordingStatus>();
        animator = &player->AddComponent<animation::Animator>(PlayerAnimations());
        // It changes speed and way at once here, so the cases count the stamina and the
        // view's axes; the start-up and the arcs are the walker's (WalkerTest.cpp).
        controller =
            &player->AddComponentWith<PlayerInputController>([this](PlayerInputController& c) {
                c.sprintEvent = sprint;
                c.acceleration = c.braking = 1e6f;
                c.turnSpeed = c.gallopTurnSpeed = 1e6f;
            });
        s.RunFor(0.5f);  // settled on the floor
    }

    // Holds the stick for that long, then lets go; how far the player went on the ground.
    float Hold(float x, float y, float seconds) {
        const Vec3 start = player->transform().position();
        stick->Hold(x, y);
        s.RunFor(seconds);
        stick->Release();
        return engine::GroundDistance(player->transform().position(), start);
    }

    KitScene s;
    input::Input& in = s.e.AddSubsystem<input::Input>(s.e);
    ui::Ui& widgets = s.e.AddSubsystem<ui::Ui>(s.e);
    BoolEventRef sprint = std::make_shared<BoolEvent>();
    engine::GameObject* camera = nullptr;
    input::VirtualJoystick* stick = nullptr;
    engine::GameObject* border = nullptr;
    ui::Image* bar = nullptr;
    engine::GameObject* player = nullptr;
    RecordingStatus* status = nullptr;
    animation::Animator* animator = nullptr;
    PlayerInputController* controller = nullptr;
};

struct StickCase {
    const char* name;
    float x, y;
    float cameraYaw;  // degrees the view is turned about the up axis
    Vec3 expected;    // where the player should go, in world axes
};

class PlayerStick : public PlayerScene, public ::testing::WithParamInterface<StickCase> {};

TEST_P(PlayerStick, WalksInTheViewsGroundAxesAndTurnsThatWay) {
    const StickCase& c = GetParam();
    camera->transform().SetRotation(engine::Quat::Euler(20, c.cameraYaw, 0));
    const Vec3 start = player->transform().position();
    EXPECT_NEAR(Hold(c.x, c.y, 0.5f), 3.0f, 0.1f);  // 6 m/s for half a second
    const Vec3 moved = engine::OnGround(player->transform().position() - start).Normalized();
    EXPECT_GT(engine::Dot(moved, c.expected), 0.99f);
    EXPECT_GT(engine::Dot(engine::OnGround(player->transform().forward()).Normalized(), c.expected),
              0.99f);
}

INSTANTIATE_TEST_SUITE_P(Directions, PlayerStick,
                         ::testing::Values(StickCase{"up", 0, 1, 0, {0, 0, 1}},
                                           StickCase{"down", 0, -1, 0, {0, 0, -1}},
                                           StickCase{"right", 1, 0, 0, {1, 0, 0}},
                                           StickCase{"left", -1, 0, 0, {-1, 0, 0}},
                                           // A corner of the stick is no faster than its edge.
                                           StickCase{"corner", 1, 1, 0, Vec3{1, 0, 1}.Normalized()},
                                           StickCase{"upTurnedView", 0, 1, 90, {1, 0, 0}},
                                           StickCase{"rightTurnedView", 1, 0, 90, {0, 0, -1}},
                                           StickCase{"upViewBehind", 0, 1, 180, {0, 0, -1}}),
                         CaseName<StickCase>);

// The gait the controls ask for, and how far a second of full stick goes at it.
struct GaitCase {
    const char* name;
    const char* runButtonOrKey;  // queued as a button, or as a key bound to "Run"; empty: none
    bool asKey;
    bool sprintOn;
    float metresPerSecond;
};

class PlayerGaits : public PlayerScene, public ::testing::WithParamInterface<GaitCase> {};

TEST_P(PlayerGaits, GoAtTheirSpeed) {
    const GaitCase& c = GetParam();
    // The desktop's run keys, bound as the window binds them.
    in.AddBinding({"Run", "LeftShift", -1});
    if (c.sprintOn)
        sprint->Invoke(true);
    if (c.asKey)
        in.QueueKeyDown(c.runButtonOrKey);
    else if (*c.runButtonOrKey)
        in.QueueButtonDown(c.runButtonOrKey);
    EXPECT_NEAR(Hold(0, 1, 1), c.metresPerSecond, 0.3f);
    EXPECT_EQ(controller->stamina < 100, c.sprintOn) << "only the sprint spends stamina";
}

INSTANTIATE_TEST_SUITE_P(Controls, PlayerGaits,
                         ::testing::Values(GaitCase{"walk", "", false, false, 6},
                                           GaitCase{"runButton", "Run", false, false, 10},
                                           GaitCase{"runKey", "LeftShift", true, false, 10},
                                           GaitCase{"sprint", "", false, true, 14},
                                           GaitCase{"sprintOverRun", "Run", false, true, 14}),
                         CaseName<GaitCase>);

TEST_F(PlayerScene, TheSprintSpendsStaminaAndStandingGivesItBack) {
    sprint->Invoke(true);
    stick->Hold(0, 1);
    s.RunFor(1);
    EXPECT_TRUE(controller->sprinting());
    EXPECT_NEAR(controller->stamina, 80, 0.5f);  // 20 a second
    stick->Release();
    s.RunFor(1);
    EXPECT_FALSE(controller->sprinting());
    EXPECT_NEAR(controller->stamina, 90, 0.5f);  // 10 a second back
    s.RunFor(2);
    EXPECT_FLOAT_EQ(controller->stamina, 100) << "never above the maximum";
}

TEST_F(PlayerScene, AWalkWithTheSprintOffSpendsNoStamina) {
    controller->stamina = 50;
    EXPECT_NEAR(Hold(0, 1, 1), 6, 0.3f);
    EXPECT_NEAR(controller->stamina, 60, 0.5f);
}

TEST_F(PlayerScene, ASprintThatRunsOutFallsBackAndWaitsForTheThreshold) {
    controller->stamina = 10;
    sprint->Invoke(true);
    stick->Hold(0, 1);
    s.RunFor(0.6f);  // 10 stamina at 20 a second: out after half a second
    EXPECT_NEAR(controller->stamina, 1, 0.5f);
    EXPECT_TRUE(controller->exhausted());
    EXPECT_EQ(s.LogLineCount("Player: out of stamina"), 1);

    // Still switched on and going: walks, and stamina comes back at 10 a second.
    Vec3 start = player->transform().position();
    s.RunFor(1);
    EXPECT_FALSE(controller->sprinting());
    EXPECT_NEAR(engine::GroundDistance(player->transform().position(), start), 6, 0.3f);
    EXPECT_NEAR(controller->stamina, 11, 0.5f);

    s.RunFor(1.2f);  // 23: below the threshold of 25
    EXPECT_TRUE(controller->exhausted());
    EXPECT_FALSE(controller->sprinting());
    s.RunFor(0.3f);  // 26: the sprint is back
    EXPECT_TRUE(controller->sprinting());
    start = player->transform().position();
    s.RunFor(0.5f);
    EXPECT_NEAR(engine::GroundDistance(player->transform().position(), start), 7, 0.3f);
    stick->Release();
    EXPECT_EQ(s.LogLineCount("Player: out of stamina"), 1);
}

TEST_F(PlayerScene, NoSprintAtZeroStaminaEvenWithoutHavingSprinted) {
    controller->stamina = 0;
    sprint->Invoke(true);
    EXPECT_NEAR(Hold(0, 1, 1), 6, 0.3f);
    EXPECT_FALSE(controller->sprinting());
    EXPECT_NEAR(controller->stamina, 10, 0.5f);
}

TEST_F(PlayerScene, TheStaminaBarShowsOnlyOnceTheCanvasIsHandedOver) {
    controller->staminaBorder = engine::Handle<engine::GameObject>(border);
    controller->staminaBar = engine::Handle<ui::Image>(*bar);
    controller->stamina = 40;
    s.RunFrames(1);
    EXPECT_FALSE(border->activeSelf()) << "without useCanvas the hooks are left alone";
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);

    controller->useCanvas = true;
    controller->maxStamina = 200;
    sprint->Invoke(true);
    stick->Hold(0, 1);
    s.RunFor(1);
    stick->Release();
    EXPECT_TRUE(border->activeSelf());
    EXPECT_NEAR(bar->fillAmount(), 20.0f / 200, 0.005f);
}

// What holds the player still, and a control that does not.
struct HoldCase {
    const char* name;
    bool statusFreeze;
    bool hook;  // what the story's hook answers
    bool stands;
};

class PlayerHold : public PlayerScene, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(PlayerHold, AFreezeHoldsTheStickTheSprintAndTheJump) {
    const HoldCase& c = GetParam();
    status->freeze = c.statusFreeze;
    controller->frozen = [&c] { return c.hook; };
    sprint->Invoke(true);
    in.QueueButtonDown("Jump");
    const float moved = Hold(0.5f, 1, 0.5f);
    if (c.stands) {
        EXPECT_LT(moved, 0.01f);
        EXPECT_FLOAT_EQ(controller->stamina, 100);
        EXPECT_EQ(s.LogLineCount("Player: jump"), 0);
        EXPECT_FLOAT_EQ(animator->GetFloat("horizontal"), 0);
        EXPECT_FLOAT_EQ(animator->GetFloat("vertical"), 0);
        EXPECT_TRUE(controller->held());
    } else {
        EXPECT_GT(moved, 5);
        EXPECT_LT(controller->stamina, 100);
        EXPECT_EQ(s.LogLineCount("Player: jump"), 1);
        EXPECT_FALSE(controller->held());
    }
}

INSTANTIATE_TEST_SUITE_P(Holders, PlayerHold,
                         ::testing::Values(HoldCase{"statusFreeze", true, false, true},
                                           HoldCase{"storyFreeze", false, true, true},
                                           HoldCase{"nothing", false, false, false}),
                         CaseName<HoldCase>);

TEST_F(PlayerScene, AFrozenPlayerInTheAirStillComesDown) {
    controller->frozen = [] { return true; };
    player->transform().SetPosition({0, 3, 0});
    s.RunFor(1);
    EXPECT_TRUE(controller->grounded());
    EXPECT_NEAR(player->transform().position().y, 0, 0.02f);
}

// The jump button, and the key bound to it.
struct JumpCase {
    const char* name;
    bool asKey;
};

class PlayerJump : public PlayerScene, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(PlayerJump, LiftsThePlayerAndTheAnimatorHearsItUntilItLands) {
    ASSERT_TRUE(controller->grounded());
    EXPECT_FALSE(animator->GetBool("jump"));
    if (GetParam().asKey)
        in.QueueKeyPress("space");
    else
        in.QueueButtonDown("Jump");
    s.RunFrames(2);
    EXPECT_TRUE(animator->GetBool("jump"));
    in.QueueButtonUp("Jump");
    float highest = 0;
    s.RunUntil(
        [&] {
            highest = std::max(highest, player->transform().position().y);
            return false;
        },
        0.6f);
    // v * v / 2g: 7 m/s against 20 m/s squared rises about 1.2 m.
    EXPECT_NEAR(highest, 1.2f, 0.15f);
    EXPECT_EQ(s.LogLineCount("Player: jump"), 1);
    s.RunFor(0.6f);
    EXPECT_TRUE(controller->grounded());
    EXPECT_FALSE(animator->GetBool("jump"));
    EXPECT_NEAR(player->transform().position().y, 0, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Controls, PlayerJump,
                         ::testing::Values(JumpCase{"button", false}, JumpCase{"spaceKey", true}),
                         CaseName<JumpCase>);

TEST_F(PlayerScene, TheAnimatorHearsTheStick) {
    stick->Hold(0.5f, -1);
    s.RunFrames(1);
    EXPECT_FLOAT_EQ(animator->GetFloat("horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("vertical"), -1);
    stick->Release();
    s.RunFrames(1);
    EXPECT_FLOAT_EQ(animator->GetFloat("horizontal"), 0);
    EXPECT_FLOAT_EQ(animator->GetFloat("vertical"), 0);
}

TEST_F(PlayerScene, WithoutAnAnimatorOfItsOwnItDrivesTheModels) {
    engine::GameObject& rider = s.e.CreateObject("Rider");
    rider.AddComponent<physics::CharacterController>().SetCenter({0, 1, 0});
    engine::GameObject& model = s.e.CreateObject("Model", &rider.transform());
    auto& modelAnimator = model.AddComponent<animation::Animator>(PlayerAnimations());
    rider.AddComponentWith<RecordingStatus>([&](RecordingStatus& r) { r.mainModel = model; });
    rider.AddComponent<PlayerInputController>();
    stick->Hold(-1, 0);
    s.RunFrames(2);
    EXPECT_FLOAT_EQ(modelAnimator.GetFloat("horizontal"), -1);
}

TEST_F(PlayerScene, AHeldWorldHoldsThePlayerAndItsStamina) {
    sprint->Invoke(true);
    s.e.time().SetTimeScale(0);
    EXPECT_LT(Hold(0, 1, 1), 0.001f);
    EXPECT_FLOAT_EQ(controller->stamina, 100);
}

TEST(PlayerInputControllerAlone, WithoutACharacterControllerItSaysSoAndMovesNothing) {
    KitScene s;
    s.e.AddSubsystem<input::Input>(s.e);
    engine::GameObject& player = s.e.CreateObject("Lonely");
    player.AddComponent<PlayerInputController>();
    s.RunFor(0.2f);
    EXPECT_EQ(s.ErrorLogCount("PlayerInputController on 'Lonely': no character controller"), 1);
    EXPECT_FALSE(player.GetComponent<PlayerInputController>()->grounded());
}

}  // namespace
}  // namespace kit::testing
