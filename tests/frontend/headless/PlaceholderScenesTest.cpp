// The game's scenes as they stand: the stand-in screens show their title, the world shows no
// scene name, and their buttons lead where they say.
#include <gtest/gtest.h>

#include "PlayerFixture.h"

namespace frontend::headless::testing {
namespace {

class GameTest : public PlayerFixture {};

struct TitledScene {
    const char* scene;
    const char* title;  // "NAME TEXT" of the title's object
};

class PlaceholderScenes : public PlayerFixture,
                          public ::testing::WithParamInterface<TitledScene> {};

// The scenes whose only way out is Home.
TEST_P(PlaceholderScenes, ShowTheirTitleAndGoHome) {
    StartGame(GetParam().scene);
    ExpectPasses(std::string("expect text ") + GetParam().title +
                 "\nclick Home\nwait-until scene MainMenu 1\nexpect active mainmenu");
}

// The title screen shows the game's name, not its scene's.
INSTANTIATE_TEST_SUITE_P(Scenes, PlaceholderScenes,
                         ::testing::Values(TitledScene{"Title", "gameTitle Meadow"}),
                         [](const auto& test) { return std::string(test.param.scene); });

// Free mode's HUD is the game's: no scene name on it, and Home leads out.
TEST_F(GameTest, TheWorldShowsNoSceneNameAndGoesHome) {
    StartGame("MainScene");
    ExpectFails("expect active Horse\nexpect text SceneName MainScene", 2, "SceneName");
    ExpectPasses("click Home\nwait-until scene MainMenu 1\nexpect active mainmenu");
}

TEST_F(GameTest, TheGameStartsInTheMainMenuAgainAfterARestart) {
    StartGame("Title");
    ExpectPasses("restart\nexpect scene MainMenu\nexpect active splash");
}

TEST_F(GameTest, FreeOnTheModeScreenGoesThroughLoadingIntoTheWorld) {
    StartGame("Modes");
    ExpectPasses(
        "set-pref FreeModeLock string unlocked\n"
        "click Free\nwait-until scene Loading 1\nexpect active loadingBarFiller\n"
        "wait-until scene MainScene 2\nexpect active Horse\nexpect active Joystick");
}

}  // namespace
}  // namespace frontend::headless::testing
