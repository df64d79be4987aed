// The follow camera on its own: it frames the input mapper's target while one is set, a camera
// shake moves the view by at most its strength, fading out over its duration, and the view
// swings round behind a horse that goes, unless a hand holds it.
#include "kit/FollowCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "kit/Heading.h"
#include "kit/Orbit.h"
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

}  // namespace
}  // namespace kit
