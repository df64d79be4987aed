// The follow camera on its own: it frames the input mapper's target while one is set, and a
// camera shake moves the view by at most its strength, fading out over its duration.
#include "kit/FollowCamera.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "kit/Orbit.h"
#include "support/VecNear.h"

namespace kit {
namespace {

using engine::Vec3;

// Runs the follow camera in real frames and compares its position with the place it should hold
// relative to its target. The fixture links the camera to a horse as its own target and to an
// input mapper whose target, when set, takes precedence. Tests change a target, shake the camera
// or turn it, run frames for it to catch up, and then compare.
constexpr float kFrame = 1.0f / 60;

class FollowCameraTest : public ::testing::Test {
protected:
    FollowCameraTest() {
        horse.transform().SetPosition({0, 0, 0});
        point.transform().SetPosition({20, 0, 0});
        follow.target = engine::Handle<engine::GameObject>(horse);
        follow.inputMapper = engine::Handle<CameraInputMapper>(mapper);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            e.Frame(kFrame);
    }
    // The resting place for a target that has not been orbited: raised by the height and set back
    // along -z by the distance.
    Vec3 Behind(Vec3 at) const { return at + Vec3{0, follow.height, -follow.distance}; }

    // Must stay the first member, because the references below are initialised from it.
    engine::Engine e;
    engine::GameObject& horse = e.CreateObject("Horse");
    engine::GameObject& point = e.CreateObject("playerpos");
    CameraInputMapper& mapper = e.CreateObject("cammove").AddComponent<CameraInputMapper>();
    FollowCamera& follow = e.CreateObject("MainCamera").AddComponent<FollowCamera>();
};

TEST_F(FollowCameraTest, FramesTheMappersTargetWhileOneIsSet) {
    Run(0.1f);
    EXPECT_TRUE(VecNear(follow.transform().position(), Behind({0, 0, 0}), 1e-3f));
    mapper.target = engine::Handle<engine::GameObject>(point);
    Run(2);
    EXPECT_TRUE(VecNear(follow.transform().position(), Behind({20, 0, 0}), 0.05f));
    // An empty handle hands the view back to the camera's own target, the horse.
    mapper.target = {};
    Run(2);
    EXPECT_TRUE(VecNear(follow.transform().position(), Behind({0, 0, 0}), 0.05f));
}

TEST_F(FollowCameraTest, AShakeStaysWithinItsStrengthAndFadesOut) {
    Run(0.5f);
    const Vec3 resting = follow.transform().position();
    follow.CameraShake(0.3f, 0.3f);
    EXPECT_TRUE(follow.shaking());
    bool moved = false;
    // 15 frames are 0.25 s, so the 0.3 s shake is still running throughout.
    for (int i = 0; i < 15; ++i) {
        e.Frame(kFrame);
        const Vec3 off = follow.transform().position() - resting;
        moved = moved || off.Length() > 1e-3f;
        // The strength limits each axis on its own; the length of the whole offset may be greater.
        EXPECT_LE(std::max({std::abs(off.x), std::abs(off.y), std::abs(off.z)}), 0.3f);
    }
    EXPECT_TRUE(moved);
    Run(0.3f);
    EXPECT_FALSE(follow.shaking());
    EXPECT_TRUE(VecNear(follow.transform().position(), resting, 1e-3f));
}

TEST_F(FollowCameraTest, AnOrbitAboutTheTargetTurnsItsOffsetForGood) {
    Run(0.5f);
    RotateAround(follow.transform(), horse.transform().position(), Vec3::Up(), 90);
    const Vec3 turned = follow.transform().position();
    // A camera that kept its old offset would swing back behind the horse during this second.
    Run(1);
    EXPECT_TRUE(VecNear(follow.transform().position(), turned, 1e-3f));
    // The horse jumps elsewhere: the camera follows on the turned side.
    horse.transform().SetPosition({5, 0, 5});
    Run(2);
    EXPECT_TRUE(VecNear(follow.transform().position(), turned + Vec3{5, 0, 5}, 0.05f));
}

}  // namespace
}  // namespace kit
