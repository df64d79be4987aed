// The minimap camera: high above its target, looking straight down with north at the top,
// following it each frame; it draws into a corner of the screen and never takes the view.
#include "kit/MinimapCamera.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "graphics/Camera.h"
#include "graphics/Cameras.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace kit {
namespace {

using engine::Vec3;

class MinimapCameraTest : public SceneTest {
protected:
    MinimapCameraTest() {
        main.depth = -1;
        horse.transform().SetPosition({4, 1, -6});
        minimap.target = engine::Handle<engine::GameObject>(horse);
    }

    graphics::Cameras& cameras = e.AddSubsystem<graphics::Cameras>();
    graphics::Camera& main = e.CreateObject("MainCamera").AddComponent<graphics::Camera>();
    engine::GameObject& horse = e.CreateObject("Horse");
    MinimapCamera& minimap = e.CreateObject("MinimapCam").AddComponent<MinimapCamera>();
};

TEST_F(MinimapCameraTest, HangsAboveItsTargetLookingStraightDownNorthUp) {
    RunFrames(1);
    EXPECT_TRUE(VecNear(minimap.transform().position(), {4, 61, -6}));
    EXPECT_TRUE(VecNear(minimap.transform().forward(), -Vec3::Up()));
    EXPECT_TRUE(VecNear(minimap.transform().up(), Vec3::Forward()));
}

TEST_F(MinimapCameraTest, FollowsItsTargetEveryFrame) {
    RunFrames(1);
    for (const Vec3 at : {Vec3{10, 0, 3}, Vec3{-25, 4, 40}}) {
        horse.transform().SetPosition(at);
        horse.transform().SetRotation(engine::Quat::Euler(0, 70, 0));
        RunFrames(1);
        EXPECT_TRUE(VecNear(minimap.transform().position(), at + Vec3{0, minimap.height, 0}));
        EXPECT_TRUE(VecNear(minimap.transform().forward(), -Vec3::Up()))
            << "the map does not turn with the horse";
    }
    // Without a target it stays where it was.
    e.Destroy(&horse);
    RunFrames(2);
    EXPECT_TRUE(VecNear(minimap.transform().position(), {-25, 4 + minimap.height, 40}));
}

TEST_F(MinimapCameraTest, DrawsIntoACornerOverTheViewAndNeverTakesIt) {
    RunFrames(1);
    const auto* camera = minimap.gameObject().GetComponent<graphics::Camera>();
    ASSERT_NE(camera, nullptr) << "it brings its own camera";
    EXPECT_FALSE(camera->fullScreen());
    const engine::Rect corner = camera->PixelRect({1920, 1080});
    EXPECT_GT(corner.x, 1920 / 2) << "in the top-right corner";
    EXPECT_LT(corner.y + corner.height, 1080 / 2);
    EXPECT_EQ(graphics::Camera::Current(e), &main) << "despite its greater depth";
    EXPECT_EQ(cameras.Insets(),
              (std::vector<graphics::Camera*>{const_cast<graphics::Camera*>(camera)}));
    // The horse right below is in the middle of the corner.
    const Vec3 seen = camera->WorldToScreenPoint(horse.transform().position(), {1920, 1080});
    EXPECT_NEAR(seen.x, corner.x + corner.width / 2, 0.5f);
    EXPECT_NEAR(seen.y, corner.y + corner.height / 2, 0.5f);
}

TEST_F(MinimapCameraTest, UsesTheCameraAlreadyOnItsObject) {
    engine::GameObject& go = e.CreateObject("Minimap2");
    auto& own = go.AddComponent<graphics::Camera>();
    own.fieldOfView = 30;
    go.AddComponent<MinimapCamera>();
    EXPECT_EQ(go.GetComponents<graphics::Camera>().size(), 1u);
    EXPECT_FALSE(own.fullScreen());
    EXPECT_FLOAT_EQ(own.fieldOfView, 30);
}

}  // namespace
}  // namespace kit
