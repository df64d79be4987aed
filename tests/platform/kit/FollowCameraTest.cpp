// The follow camera on its own: it frames the input mapper's target while one is set, and a
// camera shake moves the view by at most its strength, fading out over its duration.
#include "kit/FollowCamera.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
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

TEST_F(FollowCameraTest, AnOrbitAboutTheTargetTurnsItsOffsetForGood) {
    RunFor(0.5f);
    RotateAround(follow.transform(), horse.transform().position(), Vec3::Up(), 90);
    const Vec3 turned = follow.transform().position();
    RunFor(1);
    EXPECT_TRUE(VecNear(follow.transform().position(), turned, 1e-3f));
    // The horse jumps elsewhere: the camera follows on the turned side.
    horse.transform().SetPosition({5, 0, 5});
    RunFor(2);
    EXPECT_TRUE(VecNear(follow.transform().position(), turned + Vec3{5, 0, 5}, 0.05f));
}

}  // namespace
}  // namespace kit
