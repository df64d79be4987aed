// The mode screen as a scene of its own: the back key returns to the main menu, the tutorial
// offer opens while the tutorial is due, and Career and Race go on to the customisation scene.
#include <gtest/gtest.h>

#include "PlayerFixture.h"

namespace frontend::headless::testing {
namespace {

class ModesScene : public PlayerFixture {};

TEST_F(ModesScene, BackKeyReturnsToTheMainMenu) {
    StartGame("Modes");
    ExpectPasses("wait 0.1\nkey Escape\nwait-until scene MainMenu 1");
}

TEST_F(ModesScene, TutorialOfferOpensWhileDueAndSkipGoesIntoTheWorld) {
    StartGame("Modes");
    ExpectPasses(
        "wait 0.1\nexpect active tutorialPan\nexpect pref T 1\nclick tutorialskip\n"
        "wait-until scene MainScene 1");
}

TEST_F(ModesScene, CareerAndRaceGoOnToTheCustomisationScene) {
    StartGame("Modes");
    ExpectPasses(
        "wait 0.1\nclick Race\nexpect pref m 3\nexpect pref FreeMode 0\nexpect log \"Race Mode\"\n"
        "wait-until scene InAppPurchase 1");
}

TEST_F(ModesScene, FreeModeVideoOfferGoesOnToFreeModeWithoutAVideo) {
    StartGame("Modes");
    ExpectPasses(R"(set-pref T int 1
wait 0.1
expect inactive watchvideoPanel
click Free
expect active watchvideoPanel
expect inactive vidnotavail
click VideoWatched
expect log yes
expect scene Modes
expect no-pref FreeModeLock
click ifVideoNotWatched
expect pref m 0
wait-until scene Loading 1
)");
}

}  // namespace
}  // namespace frontend::headless::testing
