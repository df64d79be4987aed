// How a walker moves, on a wide floor with the view behind it looking along +z: it takes time
// to reach the speed the controls ask for and to stop, turns in an arc that widens with its
// speed, slides along a wall it meets at an angle, and jumps in an arc, keeping its speed.
#include "kit/Walker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "KitScene.h"
#include "graphics/Camera.h"
#include "graphics/Cameras.h"
#include "input/Input.h"
#include "input/VirtualJoystick.h"
#include "kit/AnimalController.h"
#include "kit/Heading.h"
#include "physics/BoxCollider.h"
#include "physics/CharacterController.h"
#include "ui/Canvas.h"
#include "ui/Ui.h"

namespace kit::testing {
namespace {

using engine::Vec3;

class WalkerScene : public ::testing::Test {
protected:
    WalkerScene() {
        s.e.AddSubsystem<graphics::Cameras>();
        engine::GameObject& floor = s.e.CreateObject("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<physics::BoxCollider>().SetSize({2000, 1, 2000});

        engine::GameObject& camera = s.e.CreateObject("MainCamera");
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({0, 3, -6});
        camera.AddComponent<graphics::Camera>();

        engine::GameObject& hud = s.e.CreateObject("HUD");
        hud.AddComponent<ui::Canvas>();
        stick = &s.e.CreateObject("joystick", &hud.transform())
                     .AddComponentWith<input::VirtualJoystick>([](input::VirtualJoystick& j) {
                         j.rect = {100, 500, 200, 200};
                     });

        horse = &s.e.CreateObject("Horse");
        horse->AddComponent<physics::CharacterController>().SetCenter({0, 1, 0});
        walker = &horse->AddComponentWith<AnimalController>(
            [this](AnimalController& c) { c.sprintEvent = sprint; });
        s.RunFor(0.5f);  // settled on the floor
    }

    // Up to `topSpeed` (a walk, a run or a sprint) along +z, from a standstill.
    void GetGoing(float topSpeed) {
        if (topSpeed == walker->sprintSpeed)
            sprint->Invoke(true);
        else if (topSpeed == walker->runSpeed)
            in.QueueButtonDown("Run");
        stick->Hold(0, 1);
        s.RunFor(1.5f);
    }
    float Heading() const { return HeadingOf(horse->transform().forward()); }

    KitScene s;
    input::Input& in = s.e.AddSubsystem<input::Input>(s.e);
    ui::Ui& widgets = s.e.AddSubsystem<ui::Ui>(s.e);
    BoolEventRef sprint = std::make_shared<BoolEvent>();
    input::VirtualJoystick* stick = nullptr;
    engine::GameObject* horse = nullptr;
    AnimalController* walker = nullptr;
};

struct GaitCase {
    const char* name;
    float topSpeed;
    float reachSeconds;  // from a standstill to the top speed, at 20 m/s squared
    float stopSeconds;   // from the top speed to a stop, at 30 m/s squared
    float stopMetres;    // the glide on the way
};

void PrintTo(const GaitCase& c, std::ostream* os) {
    *os << c.name;
}

class WalkerGaits : public WalkerScene, public ::testing::WithParamInterface<GaitCase> {};

TEST_P(WalkerGaits, TakeTimeToReachTheirSpeedAndToStop) {
    const GaitCase& c = GetParam();
    if (c.topSpeed == walker->sprintSpeed)
        sprint->Invoke(true);
    else if (c.topSpeed == walker->runSpeed)
        in.QueueButtonDown("Run");
    stick->Hold(0, 1);
    s.RunFrames(1);
    EXPECT_LT(walker->speed(), c.topSpeed / 4) << "no start at full speed";
    const double start = s.e.time().time();
    ASSERT_TRUE(s.RunUntil([&] { return walker->speed() >= c.topSpeed; }, 3));
    EXPECT_NEAR(s.e.time().time() - start, c.reachSeconds, 0.04f);
    s.RunFor(0.5f);
    EXPECT_FLOAT_EQ(walker->speed(), c.topSpeed) << "and no faster";

    const Vec3 let = horse->transform().position();
    stick->Release();
    const double released = s.e.time().time();
    ASSERT_TRUE(s.RunUntil([&] { return walker->speed() <= 0; }, 3));
    EXPECT_NEAR(s.e.time().time() - released, c.stopSeconds, 0.04f);
    EXPECT_NEAR(engine::GroundDistance(horse->transform().position(), let), c.stopMetres,
                c.topSpeed * 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Controls, WalkerGaits,
                         ::testing::Values(GaitCase{"walk", 6, 0.3f, 0.2f, 0.6f},
                                           GaitCase{"run", 10, 0.5f, 0.33f, 1.67f},
                                           GaitCase{"sprint", 14, 0.7f, 0.47f, 3.27f}));

struct TurnCase {
    const char* name;
    float topSpeed;
    // A quarter turn to the right from going straight: how wide the arc is (how far to the
    // side the horse is once it faces its new way), and the most it turns in its first 0.1 s.
    float minWidth, maxWidth;
    float firstTenthDegrees;
};

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

class WalkerTurns : public WalkerScene, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(WalkerTurns, InAnArcThatWidensWithTheSpeed) {
    const TurnCase& c = GetParam();
    GetGoing(c.topSpeed);
    const Vec3 start = horse->transform().position();
    stick->Hold(1, 0);
    s.RunFor(0.1f);
    EXPECT_LE(Heading(), c.firstTenthDegrees) << "no turning on the spot";
    EXPECT_GT(Heading(), 5.0f) << "but it does turn";
    ASSERT_TRUE(s.RunUntil([&] { return Heading() >= 89.9f; }, 3));
    const float width = horse->transform().position().x - start.x;
    EXPECT_GE(width, c.minWidth);
    EXPECT_LE(width, c.maxWidth);
    // It goes on along its new way, back up to speed.
    s.RunFor(1.5f);
    EXPECT_NEAR(walker->speed(), c.topSpeed, 0.01f);
    EXPECT_NEAR(Heading(), 90, 0.5f);
}

// Turning slows the horse (it makes for less speed the further off its way it faces), so the
// arcs are tighter than the top speed alone would make them; they still widen with the speed.
INSTANTIATE_TEST_SUITE_P(Gaits, WalkerTurns,
                         ::testing::Values(TurnCase{"walk", 6, 0.6f, 1.5f, 30},
                                           TurnCase{"run", 10, 1.8f, 3.0f, 22},
                                           TurnCase{"sprint", 14, 3.5f, 5.5f, 15}));

// Asked to go the other way from a standstill it turns round within a stride or so, going at a
// quarter of its speed meanwhile.
TEST_F(WalkerScene, StandingItTurnsRoundInASmallCircle) {
    stick->Hold(0, -1);
    ASSERT_TRUE(s.RunUntil([&] { return std::abs(Heading()) >= 179.5f; }, 1));
    EXPECT_LT(engine::GroundDistance(horse->transform().position(), {}), 1.5f);
}

struct WallCase {
    const char* name;
    float degrees;       // between the way the stick asks for and the wall
    float alongAtLeast;  // metres along the wall in the second after it meets it
    float alongAtMost;
};

void PrintTo(const WallCase& c, std::ostream* os) {
    *os << c.name;
}

class WalkerAtAWall : public WalkerScene, public ::testing::WithParamInterface<WallCase> {};

// A wall across the way 2 m ahead (its face at z = 2): met at an angle, the horse slides along
// it at the share of its speed that runs along the wall; met nearly head-on, it stops.
TEST_P(WalkerAtAWall, SlidesAlongItAtAnAngleAndStopsHeadOn) {
    const WallCase& c = GetParam();
    engine::GameObject& wall = s.e.CreateObject("Wall");
    wall.transform().SetPosition({0, 1, 2.5f});
    wall.AddComponent<physics::BoxCollider>().SetSize({200, 2, 1});
    const float radians = c.degrees * 3.14159265f / 180;
    horse->transform().SetRotation(engine::Quat::Euler(0, 90 - c.degrees, 0));
    stick->Hold(std::cos(radians), std::sin(radians));
    const float radius = horse->GetComponent<physics::CharacterController>()->radius();
    ASSERT_TRUE(s.RunUntil([&] { return horse->transform().position().z + radius >= 1.95f; }, 3));
    const Vec3 met = horse->transform().position();
    s.RunFor(1);
    const Vec3 now = horse->transform().position();
    EXPECT_GE(now.x - met.x, c.alongAtLeast);
    EXPECT_LE(now.x - met.x, c.alongAtMost);
    EXPECT_LE(now.z + radius, 2.01f) << "not through the wall";
}

INSTANTIATE_TEST_SUITE_P(Angles, WalkerAtAWall,
                         // 6 m/s times the cosine of the angle, once up to speed.
                         ::testing::Values(WallCase{"glancing", 20, 5.3f, 5.8f},
                                           WallCase{"at 45 degrees", 45, 3.9f, 4.4f},
                                           WallCase{"steeply", 65, 2.2f, 2.8f},
                                           WallCase{"nearly head-on", 85, 0, 0.6f}));

TEST_F(WalkerScene, AJumpAtARunGoesOverInAnArcAndKeepsItsSpeed) {
    GetGoing(walker->runSpeed);
    const Vec3 takeOff = horse->transform().position();
    in.QueueButtonDown("Jump");
    s.RunFrames(1);
    in.QueueButtonUp("Jump");
    ASSERT_FALSE(walker->grounded());
    float highest = 0;
    float highestAt = 0;
    ASSERT_TRUE(s.RunUntil(
        [&] {
            const Vec3 at = horse->transform().position();
            if (at.y > highest) {
                highest = at.y;
                highestAt = at.z - takeOff.z;
            }
            return walker->grounded();
        },
        2));
    const float across = horse->transform().position().z - takeOff.z;
    // 7 m/s up against 20 m/s squared: 0.7 s in the air, 1.2 m up at half way.
    EXPECT_NEAR(highest - takeOff.y, 1.2f, 0.1f);
    EXPECT_NEAR(across, 7.0f, 0.5f);  // 10 m/s for the 0.7 s
    EXPECT_NEAR(highestAt, across / 2, 0.5f);
    EXPECT_NEAR(walker->speed(), walker->runSpeed, 0.01f);
}

// Along a fence of separate rails, turned off the world's axes and meeting end to end, the
// horse slides past the joints without catching on them.
TEST_F(WalkerScene, SlidesAlongAFenceOfTurnedRailsPastTheirJoints) {
    const engine::Quat turned = engine::Quat::Euler(0, 30, 0);  // the fence runs at 30 degrees
    const Vec3 along = turned * Vec3{1, 0, 0};
    const Vec3 out = turned * Vec3{0, 0, -1};  // from the fence towards the horse
    for (int rail = -2; rail <= 6; ++rail) {   // from 10 m behind the horse to 26 m ahead
        engine::GameObject& r = s.e.CreateObject("FenceRail");
        r.transform().SetPositionAndRotation(along * (rail * 4.0f) - out * 2.15f + Vec3{0, 0.7f, 0},
                                             turned);
        r.AddComponent<physics::BoxCollider>().SetSize({4, 1.4f, 0.3f});
    }
    horse->transform().SetPosition(along * -6.0f + Vec3{0, 0.05f, 0});
    s.RunFor(0.3f);
    // The stick asks for 30 degrees into the fence from along it.
    const Vec3 way = (along * std::cos(0.5236f) - out * std::sin(0.5236f)).Normalized();
    const engine::Vec2 push{way.x, way.z};
    stick->Hold(push.x, push.y);
    s.RunFor(4);
    const Vec3 at = horse->transform().position();
    const float past = engine::Dot(at - along * -6.0f, along);
    EXPECT_GT(past, 16.0f) << "it went on along the fence, past three joints";
    const float radius = horse->GetComponent<physics::CharacterController>()->radius();
    EXPECT_GT(engine::Dot(at, out), -2.0f + radius - 0.01f) << "on its own side of the fence";
}

}  // namespace
}  // namespace kit::testing
