// The world draws with the quality the device chose in the main menu: fog on or off, and no
// farther than the view distance of its API level.
#include <gtest/gtest.h>

#include <ostream>

#include "app/Application.h"
#include "content/Bootstrap.h"
#include "game/Scenes.h"
#include "graphics/Camera.h"
#include "graphics/RenderSettings.h"
#include "support/NamedCase.h"
#include "support/SceneRunner.h"

namespace content {
namespace {

struct DeviceCase {
    const char* name;
    const char* os;
    bool fog;
    float fogEndAtMost;  // when on
    float viewDistance;  // of the world's camera
    int quality;
    friend void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }
};

class WorldLook : public SceneTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(WorldLook, FollowsTheDeviceChosenInTheMainMenu) {
    const DeviceCase& c = GetParam();
    Bootstrap(e);
    e.Get<app::Application>().SetOperatingSystem(c.os);
    e.StartIn(game::Scenes::kMainMenu);
    RunFrames(2);
    e.LoadScene(game::Scenes::kMainScene);
    RunFrames(2);
    ASSERT_EQ(e.activeScene(), game::Scenes::kMainScene);
    const auto& look = e.Get<graphics::RenderSettings>();
    EXPECT_EQ(look.fogEnabled(), c.fog);
    if (c.fog) {
        EXPECT_LE(look.fog().end, c.fogEndAtMost);
    }
    const graphics::Camera* camera = graphics::Camera::Current(e);
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(look.ViewDistance(camera->farClipPlane), c.viewDistance);
    EXPECT_EQ(e.Get<app::Application>().qualityLevel(), c.quality);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, WorldLook,
    ::testing::Values(DeviceCase{"Api22", "Android OS 5.1 / API-22 (LMY47D)", true, 150, 150, 1},
                      DeviceCase{"Api28", "Android OS 9 / API-28 (PPR1)", true, 200, 200, 2},
                      DeviceCase{"Api30", "Android OS 11 / API-30 (RP1A.200720.012)", false, 0, 250,
                                 3}),
    CaseName<DeviceCase>);

}  // namespace
}  // namespace content
