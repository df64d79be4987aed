// The follow camera on its own: it frames the input mapper's target while one is set, a camera
// shake moves the view by at most its strength, fading out over its duration, and the view
// swings round behind a horse that goes, unless a hand holds it.
#include "kit/FollowCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "kit/Heading.h"
#include "kit/Orbit.h"
#include "physics/BoxCollider.h"
#include "physics/CharacterController.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace kit {
namespace {

using engine::Vec3;

class FollowCameraTest : public SceneTest {
protected:
    FollowCameraTest() {
        horse.transform().SetPosition({0, 0, 0});
        point.transform().SetPosition({20, 0, 0});
        follow.target = engine::Handle<engine::GameObject>(horse);
        follow.inputMapper = engine::Handle<CameraInputMapper>(mapper);
    }
    Vec3 Behind(Vec3 at) const { return at + Vec3{0, follow.height, -follow.distance}; }

    engine::GameObject& horse = e.CreateObject("Horse");
    engine::GameObject& point = e.CreateObject("playerpos");
    CameraInputMapper& mapper = e.CreateObject("cammove").AddComponent<CameraInputMapper>();
    FollowCamera& follow = e.CreateObject("MainCamera").AddComponent<FollowCamera>();
};

TEST_F(FollowCameraTest, FramesTheMappersTargetWhileOneIsSet) {
    RunFor(0.1f);
    EXPECT_TRUE(VecNear(follow.transform().position(), Behind({0, 0, 0}), 1e-3f));
    mapper.target = engine::Handle<engine::GameObject>(point);
    RunFor(2);
    EXPECT_TRUE(VecNear(follow.transform().position(), Behind({20, 0, 0}), 0.05f));
    mapper.target = {};
    RunFor(2);
    EXPECT_TRUE(VecNear(follow.transform().position(), Behind({0, 0, 0}), 0.05f));
}

TEST_F(FollowCameraTest, AShakeStaysWithinItsStrengthAndFadesOut) {
    RunFor(0.5f);
    const Vec3 resting = follow.transform().position();
    follow.CameraShake(0.3f, 0.3f);
    EXPECT_TRUE(follow.shaking());
    bool moved = false;
    for (int i = 0; i < 15; ++i) {
        RunFrames(1);
        const Vec3 off = follow.transform().position() - resting;
        moved = moved || off.Length() > 1e-3f;
        EXPECT_LE(std::max({std::abs(off.x), std::abs(off.y), std::abs(off.z)}), 0.3f);
    }
    EXPECT_TRUE(moved);
    RunFor(0.3f);
    EXPECT_FALSE(follow.shaking());
    EXPECT_TRUE(VecNear(follow.transform().position(), resting, 1e-3f));
}

TEST_F(FollowCameraTest, StandingStillTheViewStaysWhereAnOrbitTurnedIt) {
    RunFor(0.5f);
    RotateAround(follow.transform(), horse.transform().position(), Vec3::Up(), 90);
    const Vec3 turned = follow.transform().position();
    RunFor(2);
    EXPECT_TRUE(VecNear(follow.transform().position(), turned, 1e-3f));
    EXPECT_NEAR(follow.yaw(), 90, 0.01f);
}

TEST_F(FollowCameraTest, ATargetPlacedFarAwayGetsTheViewBehindItAtOnce) {
    RunFor(0.5f);
    RotateAround(follow.transform(), horse.transform().position(), Vec3::Up(), 90);
    RunFrames(1);
    horse.transform().SetPositionAndRotation({50, 0, 50}, engine::Quat::Euler(0, 180, 0));
    RunFrames(1);
    EXPECT_NEAR(HeadingDelta(follow.yaw(), 180), 0, 0.01f);
    EXPECT_LT(engine::Distance(follow.transform().position(), Vec3{50, follow.height, 59}), 0.5f);
}

// Walks its object forward at a set speed, as a horse going on the ground does.
class Trot final : public engine::Component {
public:
    float speed = 0;

protected:
    void Update() override {
        transform().SetPosition(transform().position() +
                                transform().forward() * (speed * time().deltaTime()));
    }
};

struct ChaseCase {
    const char* name;
    float turn;     // degrees the horse turns away from the view
    float speed;    // metres per second it then goes at
    float seconds;  // after that long
    float within;   // the view is within this many degrees of behind it
};

void PrintTo(const ChaseCase& c, std::ostream* os) {
    *os << c.name;
}

class FollowCameraChase : public FollowCameraTest,
                          public ::testing::WithParamInterface<ChaseCase> {};

// The view swings behind a horse that turned and goes on: most of the way in half a second,
// all but a few degrees in a second; a horse that stands keeps the view where it is.
TEST_P(FollowCameraChase, SettlesBehindTheHeadingWhileTheHorseGoes) {
    const ChaseCase& c = GetParam();
    RunFor(0.5f);
    horse.AddComponent<Trot>().speed = c.speed;
    horse.transform().SetRotation(engine::Quat::Euler(0, c.turn, 0));
    RunFor(c.seconds);
    EXPECT_LE(std::abs(HeadingDelta(follow.yaw(), c.turn)), c.within)
        << "the view sits at " << follow.yaw();
    // And it looks at the horse from behind, not at its chest.
    const Vec3 look = engine::OnGround(follow.transform().forward()).Normalized();
    EXPECT_GT(engine::Dot(look, engine::OnGround(horse.transform().forward())),
              std::cos((c.within + 10) * 3.14159265f / 180));
}

INSTANTIATE_TEST_SUITE_P(
    Turns, FollowCameraChase,
    ::testing::Values(ChaseCase{"quarter turn at a walk, half a second", 90, 6, 0.5f, 15},
                      ChaseCase{"quarter turn at a walk, a second", 90, 6, 1, 2.5f},
                      ChaseCase{"riding at the camera, a second", 180, 6, 1, 4},
                      ChaseCase{"riding at the camera at a sprint, a second", 180, 14, 1, 4},
                      ChaseCase{"a slight turn at a sprint, a second", 30, 14, 1, 1}));

TEST_F(FollowCameraTest, AHorseThatTurnsOnTheSpotLeavesTheViewAlone) {
    RunFor(0.5f);
    horse.transform().SetRotation(engine::Quat::Euler(0, 180, 0));
    RunFor(2);
    EXPECT_NEAR(follow.yaw(), 0, 0.01f);
}

TEST_F(FollowCameraTest, AHandOnThePadHoldsTheViewAndHandsItBackAfter) {
    RunFor(0.5f);
    horse.AddComponent<Trot>().speed = 6;
    horse.transform().SetRotation(engine::Quat::Euler(0, 90, 0));
    mapper.rect = {0, 0, 280, 280};
    mapper.OnPointerDown({140, 140});  // a finger rests on the pad: it holds the view
    RunFor(1);
    EXPECT_NEAR(follow.yaw(), 0, 0.01f);
    mapper.OnPointerUp({140, 140});
    RunFor(follow.handBackDelay - 0.05f);
    EXPECT_NEAR(follow.yaw(), 0, 0.5f) << "still held for a moment after";
    RunFor(1);
    EXPECT_LE(std::abs(HeadingDelta(follow.yaw(), 90)), 2.5f);
}

struct WallCase {
    const char* name;
    float wallZ;  // the near face of a wide, high wall behind the horse (or none at 0)
    float kept;   // how far the camera stays from the point it looks at
};

void PrintTo(const WallCase& c, std::ostream* os) {
    *os << c.name;
}

class FollowCameraWalls : public FollowCameraTest, public ::testing::WithParamInterface<WallCase> {
protected:
    physics::PhysicsWorld& world = e.AddSubsystem<physics::PhysicsWorld>(e);
};

// The camera's place is 9 m behind and 5 m up, 9.77 m from the point it looks at (1.2 m above
// the horse's feet): a wall crossing that line pulls it in to 0.3 m in front of the wall, at
// once, and it eases back out once the wall is gone. The horse's own body is not a wall.
TEST_P(FollowCameraWalls, PullTheCameraInFrontOfThem) {
    const WallCase& c = GetParam();
    horse.AddComponent<physics::CharacterController>().SetCenter({0, 1, 0});
    engine::GameObject& wall = e.CreateObject("Wall");
    wall.transform().SetPosition({0, 10, c.wallZ - 0.5f});
    wall.AddComponent<physics::BoxCollider>().SetSize({40, 20, 1});
    wall.SetActive(c.wallZ != 0);
    RunFrames(1);
    const Vec3 look = horse.transform().position() + Vec3::Up() * follow.lookHeight;
    EXPECT_NEAR(engine::Distance(follow.transform().position(), look), c.kept, 0.05f);
    EXPECT_EQ(follow.pulledIn(), c.wallZ != 0);
    RunFor(1);
    EXPECT_NEAR(engine::Distance(follow.transform().position(), look), c.kept, 0.05f);
    if (c.wallZ != 0) {
        wall.SetActive(false);
        RunFrames(1);
        EXPECT_LT(engine::Distance(follow.transform().position(), look), 9.5f) << "not at once";
    }
    RunFor(1.5f);
    EXPECT_NEAR(engine::Distance(follow.transform().position(), look), 9.77f, 0.05f);
    EXPECT_FALSE(follow.pulledIn());
}

INSTANTIATE_TEST_SUITE_P(
    Behind, FollowCameraWalls,
    // The line from the look point meets a wall at z = -d after 9.77 * d / 9 m.
    ::testing::Values(WallCase{"no wall", 0, 9.77f}, WallCase{"a wall 6 m behind", -6, 6.21f},
                      WallCase{"a wall 3 m behind", -3, 2.96f},
                      // Never nearer than `nearest` (1 m), even against the horse's back.
                      WallCase{"a wall at the horse's back", -0.6f, 1}));

TEST_F(FollowCameraTest, ABodyThatMovesIsNoWall) {
    e.AddSubsystem<physics::PhysicsWorld>(e);
    engine::GameObject& ball = e.CreateObject("Ball");
    ball.transform().SetPosition({0, 3, -5});
    ball.AddComponent<physics::SphereCollider>().SetRadius(1);
    ball.AddComponent<physics::Rigidbody>().SetIsKinematic(true);
    engine::GameObject& other = e.CreateObject("OtherHorse");
    other.transform().SetPosition({0, 2, -3});
    other.AddComponent<physics::CharacterController>();
    RunFor(0.5f);
    EXPECT_FALSE(follow.pulledIn());
    EXPECT_TRUE(VecNear(follow.transform().position(), Behind({0, 0, 0}), 1e-3f));
}

}  // namespace
}  // namespace kit
