// F5 switches between a 1280 x 720 window and full screen at the display's resolution.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "flow/FullScreenOption.h"

namespace flow {
namespace {

class FullScreenOptionTest : public testing::MenuFixture {};

TEST_F(FullScreenOptionTest, F5GoesFullScreenAndBackToAWindow) {
    application().SetDisplayResolution(2560, 1440);
    application().SetResolution(800, 600, false);
    e.CreateObject("FullScreenOption").AddComponent<FullScreenOption>();
    RunFrames(1);
    EXPECT_FALSE(application().fullScreen()) << "nothing without the key";
    input().QueueKeyPress("F5");
    RunFrames(1);
    EXPECT_TRUE(application().fullScreen());
    EXPECT_EQ(application().screen(), (app::Resolution{2560, 1440}));
    RunFrames(1);
    EXPECT_TRUE(application().fullScreen()) << "one switch per press";
    input().QueueKeyPress("F5");
    RunFrames(1);
    EXPECT_FALSE(application().fullScreen());
    EXPECT_EQ(application().screen(), (app::Resolution{1280, 720}));
}

}  // namespace
}  // namespace flow
