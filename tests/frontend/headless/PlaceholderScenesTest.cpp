// The game's scenes as they stand: each shows its name, and its buttons lead where they say.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "ui/Text.h"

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

INSTANTIATE_TEST_SUITE_P(Scenes, PlaceholderScenes,
                         ::testing::Values("InAppPurchase", "MainScene", "Title"));

TEST_F(GameTest, TheGameStartsInTheMainMenuAgainAfterARestart) {
    StartGame("Title");
    ExpectPasses("restart\nexpect scene MainMenu\nexpect active splash");
}

TEST_F(GameTest, FreeOnTheModeScreenGoesThroughLoadingIntoTheWorld) {
    StartGame("Modes");
    ExpectPasses(
        "click Free\nwait-until scene Loading 1\nexpect text SceneName Loading\n"
        "wait-until scene MainScene 2\nexpect active Horse\nexpect active Joystick");
}

TEST_F(GameTest, LoadingShowsProgressThenOpensTheWorld) {
    StartGame("Loading");
    ExpectPasses("expect text Progress \"Loading 0%\"\nwait 0.05");
    const std::string midway = engine_.Find("Canvas/Progress")->GetComponent<ui::Text>()->text;
    EXPECT_NE(midway, "Loading 0%");
    EXPECT_EQ(midway.rfind("Loading ", 0), 0u) << midway;
    ExpectPasses("wait-until scene MainScene 2\nexpect text SceneName MainScene");
}

}  // namespace
}  // namespace frontend::headless::testing
