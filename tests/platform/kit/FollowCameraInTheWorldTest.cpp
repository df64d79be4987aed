// The camera behind the horse in the world: in place from the first frame, keeping up as the
// horse walks, and turned for good by a drag on the camera pad.
#include "kit/FollowCamera.h"

#include <gtest/gtest.h>

#include "input/Input.h"
#include "input/Touch.h"
#include "support/WorldFixture.h"
#include "ui/Widget.h"

namespace kit {
namespace {

using engine::Vec3;

class FollowCameraInTheWorld : public WorldFixture {
protected:
    // How far the camera is from its height and distance behind the horse turned by `yaw`,
    // and how squarely it faces the horse.
    void ExpectFollowing(float slack, float yaw = 0) {
        const engine::GameObject& camera = Get("MainCamera");
        const auto* follow = camera.GetComponent<kit::FollowCamera>();
        const engine::Transform& horse = Get("Horse").transform();
        const Vec3 wanted = horse.position() + engine::Quat::AngleAxis(yaw, Vec3::Up()) *
                                                   Vec3{0, follow->height, -follow->distance};
        EXPECT_LT(engine::Distance(camera.transform().position(), wanted), slack);
        const Vec3 look =
            (horse.position() + Vec3::Up() * follow->lookHeight - camera.transform().position())
                .Normalized();
        EXPECT_GT(engine::Dot(camera.transform().forward(), look), 0.999f);
    }
};

TEST_F(FollowCameraInTheWorld, StartsInPlaceAndKeepsUpWithTheHorse) {
    RunFrames(1);
    ExpectFollowing(0.05f);
    HoldStick(1, 0, 1);  // 6 m to the side
    ExpectFollowing(1.0f);
    RunFor(1);  // and it closes the gap once the horse stands
    ExpectFollowing(0.05f);
}

TEST_F(FollowCameraInTheWorld, ADragOnTheCameraPadOrbitsTheViewAndItStaysTurned) {
    RunFor(0.5f);
    const engine::Rect pad = Get("cammove").GetComponent<ui::Widget>()->rect;
    auto& input = e.Get<input::Input>();
    // A finger drags the pad fully to the right for half a second: 120 degrees a second.
    input.QueueTouch({2, pad.Center(), input::TouchPhase::Began});
    RunFrames(1);
    input.QueueTouch({2, {pad.x + pad.width, pad.Center().y}, input::TouchPhase::Moved});
    RunFor(0.5f);
    input.QueueTouch({2, {pad.x + pad.width, pad.Center().y}, input::TouchPhase::Ended});
    RunFrames(1);
    RunFor(1);
    const Vec3 away = engine::OnGround(Get("MainCamera").transform().position() -
                                       Get("Horse").transform().position());
    const float yaw = std::atan2(away.x, -away.z) * -180.0f / 3.14159265f;
    EXPECT_NEAR(std::abs(yaw), 60.0f, 5.0f);
    ExpectFollowing(0.05f, yaw);
    // The horse walks on and the view keeps its new side.
    HoldStick(0, 1, 1);
    RunFor(1);
    ExpectFollowing(0.05f, yaw);
}

}  // namespace
}  // namespace kit
