// The placeholder follow camera: it keeps its offset from the horse as the horse walks, and
// looks at it.
#include "content/FollowCamera.h"

#include <gtest/gtest.h>

#include "WorldFixture.h"

namespace content::testing {
namespace {

using engine::Vec3;

class FollowCameraTest : public WorldFixture {
protected:
    // How far the camera is from where it wants to be, and how squarely it faces the horse.
    void ExpectFollowing(float slack) {
        const engine::GameObject& camera = Get("MainCamera");
        const auto* follow = camera.GetComponent<content::FollowCamera>();
        const engine::Transform& horse = Get("Horse").transform();
        const Vec3 wanted = horse.position() + follow->offset;
        EXPECT_LT(engine::Distance(camera.transform().position(), wanted), slack);
        const Vec3 look =
            (horse.position() + Vec3::Up() * follow->lookHeight - camera.transform().position())
                .Normalized();
        EXPECT_GT(engine::Dot(camera.transform().forward(), look), 0.999f);
    }
};

TEST_F(FollowCameraTest, StartsInPlaceAndKeepsUpWithTheHorse) {
    RunFrames(1);
    ExpectFollowing(0.05f);
    HoldStick(1, 0, 1);  // 6 m to the side
    ExpectFollowing(1.0f);
    RunFor(1);  // and it closes the gap once the horse stands
    ExpectFollowing(0.05f);
}

}  // namespace
}  // namespace content::testing
