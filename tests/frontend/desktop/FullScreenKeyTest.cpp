// F5 in the window toggles full screen once per press, in a scene whose game answers the key
// itself (the main menu's full-screen option) as in one that does not.
#include "frontend/desktop/FullScreenKey.h"

#include <gtest/gtest.h>

#include <ostream>

#include "SdlEvents.h"
#include "WindowInputFixture.h"
#include "app/Application.h"
#include "flow/FullScreenOption.h"

namespace frontend::desktop::testing {
namespace {

struct SceneCase {
    bool gameAnswersF5;
    const char* what;
    friend void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.what; }
};

class FullScreenKeyTest : public WindowInputFixture,
                          public ::testing::WithParamInterface<SceneCase> {
protected:
    app::Application& app = e.AddSubsystem<app::Application>(e);
    FullScreenKey key;

    // One press of F5 as the window runs it: the event, the game's frame, the window's answer.
    void PressF5() {
        if (Send(KeyEvent(SDLK_F5, true)) == WindowAction::ToggleFullScreen)
            key.Pressed(app);
        Frame();
        key.AfterFrame(app);
        Send(KeyEvent(SDLK_F5, false));
        Frame();
        key.AfterFrame(app);
    }
};

TEST_P(FullScreenKeyTest, EachPressTogglesOnce) {
    if (GetParam().gameAnswersF5)
        e.CreateObject("FullScreenOption").AddComponent<flow::FullScreenOption>();
    Frame();
    ASSERT_FALSE(app.fullScreen());
    PressF5();
    EXPECT_TRUE(app.fullScreen());
    PressF5();
    EXPECT_FALSE(app.fullScreen());
}

INSTANTIATE_TEST_SUITE_P(Scenes, FullScreenKeyTest,
                         ::testing::Values(SceneCase{true, "MainMenuWithItsOption"},
                                           SceneCase{false, "ASceneWithout"}));

}  // namespace
}  // namespace frontend::desktop::testing
