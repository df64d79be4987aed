// The game's scenes as they stand: each shows its name, and its buttons lead where they say.
#include <gtest/gtest.h>

#include "PlayerFixture.h"

namespace frontend::headless::testing {
namespace {

class GameTest : public PlayerFixture {};

class PlaceholderScenes : public PlayerFixture,
                          public ::testing::WithParamInterface<const char*> {};

// The scenes whose only way out is Home.
TEST_P(PlaceholderScenes, ShowTheirNameAndGoHome) {
    StartGame(GetParam());
    ExpectPasses(std::string("expect text SceneName ") + GetParam() +
                 "\nclick Home\nwait-until scene MainMenu 1\nexpect active mainmenu");
}

INSTANTIATE_TEST_SUITE_P(Scenes, PlaceholderScenes, ::testing::Values("MainScene", "Title"));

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
