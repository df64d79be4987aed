// The tap-to-attack: what a tap starts, where the charge ends and the bite begins (3.5 m, with
// exactly 3.5 doing neither), the bite's course in slow motion, that it hurts nothing, an attack
// whose prey is destroyed during the charge, one cut short with its horse, and a decided level.
#include "horse/FuriousAttack.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "animation/Animation.h"
#include "engine/Engine.h"
#include "flow/Timer.h"
#include "graphics/Camera.h"
#include "input/Input.h"
#include "kit/Status.h"
#include "physics/BoxCollider.h"
#include "physics/CharacterController.h"
#include "physics/PhysicsWorld.h"
#include "support/NamedCase.h"
#include "support/PlatformEngine.h"
#include "support/SceneRunner.h"
#include "ui/Image.h"

namespace horse {
namespace {

// Failure messages name the case.
using ::PrintTo;

using engine::GameObject;
using engine::Handle;
using engine::Vec3;

class FuriousAttackTest : public SceneTest {
protected:
    FuriousAttackTest() {
        player.AddComponent<physics::CharacterController>();
        action.AddComponent<graphics::Camera>().fieldOfView = 31;
        action.SetActive(false);
        model
            .AddComponent<animation::Animation>(std::vector<animation::AnimationClip>{
                {"run", 0.6f, animation::WrapMode::Loop}, {"runBite", 0.3f}})
            .SetPlayAutomatically(false);
        picture.gameObject().SetActive(false);
        main.AddComponent<graphics::Camera>();
        attack = &player.AddComponentWith<FuriousAttack>([&](FuriousAttack& a) {
            a.players[0] = Handle<GameObject>(player);
            a.Cams[0] = Handle<GameObject>(main);
            a.biteImage = Handle<ui::Image>(picture);
            a.Enemies = {Handle<GameObject>(prey)};
        });
        marker.transform().SetParent(&prey.transform());
        RunFrames(1);  // everything comes on; the attack does its start lookup
    }

    // An enemy `distance` ahead of the horse, seen from the side by the main camera so that
    // the screen's centre is on it.
    void PlacePrey(float distance) {
        prey.transform().SetPosition({0, 0, distance});
        main.transform().SetPosition({6, 0, distance});
        main.transform().LookAt({0, 0, distance});
        e.Get<physics::PhysicsWorld>().SyncTransforms();
    }
    void TapAt(engine::Vec2 point) {
        auto& input = e.Get<input::Input>();
        input.SetPointer(point);
        input.QueueMouseDown(0);
        input.QueueMouseUp(0);
        RunFrames(1);
    }
    void TapThePrey() { TapAt({640, 360}); }
    float ActionFieldOfView() const { return action.GetComponent<graphics::Camera>()->fieldOfView; }

    // The subsystems come before any object: colliders join the physics world as they are added.
    const bool platform = (AddTestPlatform(e), true);
    GameObject& player = e.CreateObject("Player");
    GameObject& action = e.CreateObject("ActionCamera", &player.transform());
    GameObject& model = e.CreateObject("Horse", &player.transform());
    GameObject& main = e.CreateObject("MainCam");
    GameObject& prey = [this]() -> GameObject& {
        GameObject& wolf = e.CreateObject("Wolf");
        wolf.SetTag("Enemy");
        wolf.AddComponent<physics::BoxCollider>().SetSize({1, 1, 1});
        return wolf;
    }();
    GameObject& marker = e.CreateObject("target");
    ui::Image& picture = e.CreateObject("biteImage").AddComponent<ui::Image>("bite");
    FuriousAttack* attack = nullptr;
};

// Where the prey stands when tapped, and what the tap's own frame does.
struct DistanceCase {
    const char* name;
    float distance;
    bool moves;  // the horse charged in the tap's frame
    bool bites;  // the bite began in the tap's frame
};

void PrintTo(const DistanceCase& c, std::ostream* os) {
    *os << c.name;
}

class FuriousAttackDistances : public FuriousAttackTest,
                               public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(FuriousAttackDistances, DecideBetweenChargeAndBite) {
    const DistanceCase& c = GetParam();
    PlacePrey(c.distance);
    TapThePrey();
    EXPECT_TRUE(attack->rotate);
    EXPECT_FALSE(attack->enableAttack);
    EXPECT_EQ(attack->PreyObject.get(), &prey);
    EXPECT_FLOAT_EQ(e.time().timeScale(), 0.5f);
    EXPECT_TRUE(action.activeSelf());
    EXPECT_FALSE(main.activeSelf());
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_EQ(player.transform().position().z > 0.01f, c.moves);
    EXPECT_EQ(attack->run, !c.bites);
    EXPECT_FLOAT_EQ(ActionFieldOfView(), c.bites ? 16.0f : 31.0f);
    EXPECT_EQ(model.GetComponent<animation::Animation>()->IsPlaying("runBite"), c.bites);
}

INSTANTIATE_TEST_SUITE_P(
    Tap, FuriousAttackDistances,
    ::testing::Values(DistanceCase{"far: charges", 10, true, false},
                      DistanceCase{"exactly 3.5: neither", 3.5f, false, false},
                      // run is true from creation: the bite begins without a charge.
                      DistanceCase{"already close: bites at once", 2, false, true}));

TEST_F(FuriousAttackTest, TheChargeReachesThePreyAndTheBiteRunsItsCourseInSlowMotion) {
    PlacePrey(10);
    TapThePrey();
    // 6.5 m at 14 m/s of half-speed time: about a second of real time.
    RunFor(1.0f);
    EXPECT_FALSE(attack->run);
    EXPECT_NEAR(player.transform().position().z, 10 - 3.5f, 0.3f);
    EXPECT_FLOAT_EQ(ActionFieldOfView(), 16.0f);
    // The bite's 0.6 s of scaled time last 1.2 s of real time.
    RunFor(1.0f);
    EXPECT_TRUE(attack->rotate);
    RunFor(0.3f);
    EXPECT_FALSE(attack->rotate);
    EXPECT_FLOAT_EQ(e.time().timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(ActionFieldOfView(), 31.0f);
    EXPECT_FALSE(action.activeSelf());
    EXPECT_TRUE(main.activeSelf());
    EXPECT_TRUE(picture.gameObject().activeSelf());
    RunFor(1.1f);
    EXPECT_FALSE(picture.gameObject().activeSelf());
}

TEST_F(FuriousAttackTest, ATapOnNothingLeavesItArmedAndASecondAttackNeverComes) {
    PlacePrey(10);
    TapAt({5, 5});  // sky
    EXPECT_TRUE(attack->enableAttack);
    EXPECT_FALSE(attack->rotate);
    EXPECT_FLOAT_EQ(e.time().timeScale(), 1.0f);
    prey.SetTag("Untagged");
    TapThePrey();
    EXPECT_TRUE(attack->enableAttack) << "only \"Enemy\" and \"Target\" may be attacked";
    prey.SetTag("Target");
    PlacePrey(2);
    TapThePrey();
    ASSERT_FALSE(attack->enableAttack);
    RunFor(2.5f);
    ASSERT_FALSE(attack->rotate);
    TapThePrey();
    EXPECT_FALSE(attack->rotate);
    EXPECT_FLOAT_EQ(e.time().timeScale(), 1.0f);
}

TEST_F(FuriousAttackTest, APreyDestroyedDuringTheChargeEndsTheAttack) {
    PlacePrey(10);
    TapThePrey();
    RunFor(0.2f);
    ASSERT_TRUE(attack->rotate);
    const float reached = player.transform().position().z;
    e.Destroy(&prey);
    RunFor(0.5f);
    EXPECT_FALSE(attack->rotate);
    EXPECT_FLOAT_EQ(e.time().timeScale(), 1.0f);
    EXPECT_TRUE(main.activeSelf());
    EXPECT_FALSE(action.activeSelf());
    EXPECT_FALSE(model.GetComponent<animation::Animation>()->IsPlaying("run"));
    EXPECT_NEAR(player.transform().position().z, reached, 0.3f) << "charged on at nothing";
    EXPECT_FALSE(attack->enableAttack);
}

// A status that only notes the hits it takes.
class HitLog final : public kit::Status {
public:
    std::string OnDamage(int amount, int element) override {
        hits.push_back({amount, element});
        return std::to_string(amount);
    }
    std::string OnMagicDamage(int amount, int element) override {
        return OnDamage(amount, element);
    }
    void Death() override {}
    std::vector<std::pair<int, int>> hits;
};

// The attack is presentation only: a prey with a status takes nothing from it, whether or not
// the horse has a status of its own.
TEST_F(FuriousAttackTest, TheBiteHurtsNothing) {
    auto& taken = prey.AddComponent<HitLog>();
    auto& own = player.AddComponent<HitLog>();
    own.atk = 23;
    own.CalculateStatus();
    PlacePrey(2);
    TapThePrey();
    RunFor(1.5f);
    ASSERT_FALSE(attack->rotate) << "the bite ran its course";
    ASSERT_TRUE(picture.gameObject().activeSelf());
    RunFor(2);
    EXPECT_TRUE(taken.hits.empty());
    EXPECT_TRUE(own.hits.empty());
}

// However the attack ends, the slow motion ends with it: the horse destroyed or hidden while it
// charges or bites takes its sequences along, and the time scale is 1 again.
struct EndCase {
    const char* name;
    float distance;  // 10: still charging at the end; 2: biting
    bool destroyed;  // else hidden
};

class AttackCutShort : public FuriousAttackTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AttackCutShort, LeavesNormalSpeed) {
    const EndCase& c = GetParam();
    PlacePrey(c.distance);
    TapThePrey();
    RunFor(0.5f);
    ASSERT_TRUE(attack->rotate);
    ASSERT_FLOAT_EQ(e.time().timeScale(), 0.5f);
    if (c.destroyed)
        e.Destroy(&player);
    else
        player.SetActive(false);
    RunFrames(2);
    EXPECT_FLOAT_EQ(e.time().timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Ends, AttackCutShort,
                         ::testing::Values(EndCase{"DestroyedWhileCharging", 10, true},
                                           EndCase{"DestroyedWhileBiting", 2, true},
                                           EndCase{"HiddenWhileBiting", 2, false}),
                         CaseName<EndCase>);

// A decided level (its clock stopped: a time-out, a win) takes no new attack, and a charge under
// way when it is decided stops where it is, so it cannot carry the horse into a goal.
class DecidedLevel : public FuriousAttackTest {
protected:
    DecidedLevel() {
        clock.timerIsRunning = true;
        RunFrames(1);
    }
    flow::Timer& clock = e.CreateObject("LevelClock").AddComponent<flow::Timer>();
};

TEST_F(DecidedLevel, TakesNoNewAttack) {
    flow::Timer::StopLevelClock();
    PlacePrey(10);
    TapThePrey();
    EXPECT_FALSE(attack->rotate);
    EXPECT_FLOAT_EQ(e.time().timeScale(), 1.0f);
    EXPECT_TRUE(main.activeSelf());
    RunFor(1);
    EXPECT_NEAR(player.transform().position().z, 0, 0.01f);
}

TEST_F(DecidedLevel, StopsACharge) {
    PlacePrey(10);
    TapThePrey();
    RunFor(0.2f);
    ASSERT_TRUE(attack->rotate);
    const float reached = player.transform().position().z;
    flow::Timer::StopLevelClock();
    RunFor(1);
    EXPECT_NEAR(player.transform().position().z, reached, 0.3f) << "charged on after the outcome";
    EXPECT_FALSE(attack->rotate);
    EXPECT_FLOAT_EQ(e.time().timeScale(), 1.0f);
    EXPECT_TRUE(main.activeSelf());
    EXPECT_FALSE(action.activeSelf());
}

TEST_F(FuriousAttackTest, APreyGoneDuringTheBiteTakesNothing) {
    PlacePrey(2);
    TapThePrey();
    RunFor(0.5f);
    e.Destroy(&prey);
    RunFor(1.5f);  // no crash, and the bite ends as usual
    EXPECT_FALSE(attack->rotate);
    EXPECT_FLOAT_EQ(e.time().timeScale(), 1.0f);
}

}  // namespace
}  // namespace horse
