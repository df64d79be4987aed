// The success camera frames the horse wherever it stands and whichever way it faces: in front
// of it and to a side, looking at it, turning slowly about it; a wall in the way pulls it in;
// without a horse it stays where it was put and says so.
#include "career/successCamScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "animation/Animator.h"
#include "animation/AnimatorController.h"
#include "kit/Heading.h"
#include "physics/BoxCollider.h"
#include "physics/PhysicsWorld.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace career {
namespace {

using engine::Vec3;

class SuccessCamera : public SceneTest {
protected:
    SuccessCamera() {
        auto states = std::make_shared<animation::AnimatorController>();
        states->AddState("Idle", 1);
        animator = &horse.AddComponent<animation::Animator>(states);
        camera.transform().SetPosition({4, 3, 6});
        camera.SetActive(false);
        script = &camera.AddComponentWith<successCamScript>([&](successCamScript& s) {
            s.myPlayer = engine::Handle<animation::Animator>(*animator);
        });
    }

    Vec3 Look() const { return horse.transform().position() + Vec3::Up() * script->lookHeight; }
    // The camera faces the point it frames.
    void ExpectFramed() const {
        const Vec3 way = (Look() - camera.transform().position()).Normalized();
        EXPECT_GT(engine::Dot(camera.transform().forward(), way), 0.9999f);
    }

    physics::PhysicsWorld& world = e.AddSubsystem<physics::PhysicsWorld>(e);
    engine::GameObject& horse = e.CreateObject("Horse");
    engine::GameObject& camera = e.CreateObject("successcam");
    animation::Animator* animator = nullptr;
    successCamScript* script = nullptr;
};

struct PlaceCase {
    const char* name;
    Vec3 at;
    float heading;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class SuccessCameraPlaces : public SuccessCamera,
                            public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(SuccessCameraPlaces, FrameTheHorseFromInFrontAndToItsSide) {
    const PlaceCase& c = GetParam();
    horse.transform().SetPositionAndRotation(c.at, engine::Quat::Euler(0, c.heading, 0));
    camera.SetActive(true);
    const Vec3 from = camera.transform().position() - horse.transform().position();
    EXPECT_NEAR(from.Length(), script->offset.Length(), 1e-3f);
    const Vec3 ahead = horse.transform().forward();
    const Vec3 right = horse.transform().right();
    EXPECT_NEAR(engine::Dot(from, ahead), script->offset.z, 1e-3f) << "in front of it";
    EXPECT_NEAR(engine::Dot(from, right), script->offset.x, 1e-3f) << "to its right";
    EXPECT_NEAR(from.y, script->offset.y, 1e-3f);
    ExpectFramed();
}

INSTANTIATE_TEST_SUITE_P(Horses, SuccessCameraPlaces,
                         ::testing::Values(PlaceCase{"at the start", {0, 0, 0}, 0},
                                           PlaceCase{"far off, facing east", {60, 0, -35}, 90},
                                           PlaceCase{"on a rise, facing back", {-20, 2, 48}, 200}));

TEST_F(SuccessCamera, TurnsSlowlyAboutTheHorseAndKeepsItFramed) {
    horse.transform().SetPosition({10, 0, 10});
    camera.SetActive(true);
    const Vec3 first =
        engine::OnGround(camera.transform().position() - horse.transform().position());
    RunFor(5);
    const Vec3 later =
        engine::OnGround(camera.transform().position() - horse.transform().position());
    EXPECT_NEAR(kit::HeadingDelta(kit::HeadingOf(first), kit::HeadingOf(later)),
                script->orbitSpeed * 5, 0.5f);
    ExpectFramed();
    // The horse moves in its celebration: the camera keeps it framed.
    horse.transform().SetPosition({12, 0.5f, 11});
    RunFrames(1);
    ExpectFramed();
    // Shown again, it starts from the front again.
    camera.SetActive(false);
    camera.SetActive(true);
    EXPECT_NEAR(engine::Dot(camera.transform().position() - horse.transform().position(),
                            horse.transform().forward()),
                script->offset.z, 1e-3f);
}

TEST_F(SuccessCamera, AWallInTheWayPullsItInFrontOfTheWall) {
    engine::GameObject& wall = e.CreateObject("Wall");
    wall.transform().SetPosition({0, 5, 3.5f});  // its near face at z = 3
    wall.AddComponent<physics::BoxCollider>().SetSize({40, 10, 1});
    RunFrames(1);
    camera.SetActive(true);
    EXPECT_LT(camera.transform().position().z, 3.0f);
    EXPECT_GT(engine::Distance(camera.transform().position(), Look()), 1.0f);
    ExpectFramed();
}

TEST(SuccessCameraAlone, WithoutAHorseStaysWhereItWasPutAndSaysSoOnce) {
    SceneRunner run;
    engine::GameObject& camera = run.e.CreateObject("successcam");
    camera.transform().SetPosition({4, 3, 6});
    camera.SetActive(false);
    camera.AddComponent<successCamScript>();
    for (int round = 0; round < 2; ++round) {
        camera.SetActive(true);
        run.RunFor(0.5f);
        camera.SetActive(false);
    }
    EXPECT_TRUE(VecNear(camera.transform().position(), {4, 3, 6}));
    EXPECT_EQ(run.LogCount(std::string(successCamScript::kNoHorseLine)), 1);
}

}  // namespace
}  // namespace career
