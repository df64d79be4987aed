// The camera mover: an orbit about the target's up axis, a glide that stops at its distance,
// and nothing at all.
#include "horse/CameraScript.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace horse {
namespace {

using engine::Vec3;

struct MoveCase {
    const char* name;
    CameraProperty property;
    float speed;
    float stopDistance;
    float seconds;
    Vec3 expected;  // the camera starts at (10, 2, 0), the target at the origin
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class CameraScriptMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CameraScriptMoves, EndWhereExpected) {
    const MoveCase& c = GetParam();
    SceneRunner run(0.02f);
    engine::Engine& e = run.e;
    engine::GameObject& target = e.CreateObject("Target");
    engine::GameObject& camera = e.CreateObject("Camera");
    camera.transform().SetPosition({10, 2, 0});
    camera.AddComponentWith<CameraScript>([&](CameraScript& s) {
        s.CamProperty = c.property;
        s.Target = engine::Handle<engine::GameObject>(target);
        s.Speed = c.speed;
        s.StopDistance = c.stopDistance;
    });
    run.RunFor(c.seconds);
    EXPECT_TRUE(VecNear(camera.transform().position(), c.expected, 0.05f));
}

INSTANTIATE_TEST_SUITE_P(
    Mover, CameraScriptMoves,
    ::testing::Values(
        // A quarter turn about the world up axis keeps the height.
        MoveCase{"orbit 90 degrees", CameraProperty::RotateAround, 90, 0, 1, {0, 2, -10}},
        MoveCase{"glide at speed 0 never moves", CameraProperty::Lerp, 0, 1, 2, {10, 2, 0}},
        MoveCase{
            "a fraction of 1 jumps onto the target", CameraProperty::Lerp, 60, 0, 0.1f, {0, 0, 0}},
        MoveCase{"none", CameraProperty::none, 90, 0, 1, {10, 2, 0}}));

// Each 0.02 s step goes 4 % of the way (speed 2): the glide stops in the first step that ends
// within 5 m, so no more than one step short of it, and stays there.
TEST(CameraScript, AGlideStopsOnceWithinItsStopDistance) {
    SceneRunner run(0.02f);
    engine::Engine& e = run.e;
    engine::GameObject& target = e.CreateObject("Target");
    engine::GameObject& camera = e.CreateObject("Camera");
    camera.transform().SetPosition({10, 2, 0});
    camera.AddComponentWith<CameraScript>([&](CameraScript& s) {
        s.CamProperty = CameraProperty::Lerp;
        s.Target = engine::Handle<engine::GameObject>(target);
        s.Speed = 2;
        s.StopDistance = 5;
    });
    run.RunFrames(200);
    const Vec3 stopped = camera.transform().position();
    EXPECT_LE(stopped.Length(), 5.0f);
    EXPECT_GT(stopped.Length(), 5.0f * 0.96f);
    EXPECT_NEAR(stopped.z, 0, 1e-5f);
    run.RunFrames(50);
    EXPECT_TRUE(VecNear(camera.transform().position(), stopped));
}

}  // namespace
}  // namespace horse
