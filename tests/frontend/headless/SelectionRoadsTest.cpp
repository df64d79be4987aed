// The roads through the customisation scene and the loading screen, played as scripts on the
// real game. The script under scripts/ that reaches the grid from the main menu follows once
// the main menu's mode panel leads here; until then these start in the customisation scene.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "flow/QuestManager.h"

namespace frontend::headless::testing {
namespace {

// Each test brings the game to the customisation scene and hands a script to ExpectPasses, which
// plays it against engine_. Where the scene has to find a value as it comes on, the test goes
// through EnterCustomisation; otherwise set-pref within the script, ahead of the click that uses
// it, is enough.
class SelectionRoads : public PlayerFixture {
protected:
    // Arranges the save (and the shared flags), then enters the customisation scene afresh.
    void EnterCustomisation(const std::function<void(engine::PrefStore&)>& arrange) {
        // Title is started first only to have an engine whose prefs can be written. The
        // customisation scene is loaded after `arrange` has run, so its start-up sees the arranged
        // save.
        StartGame("Title");
        arrange(engine_.prefs());
        engine_.LoadScene("InAppPurchase");
        engine_.Frame(1.0f / 60);
    }
};

// With m at 1, play opens the career grid. The script never sets SavedQuest, so the expected 1 is
// written on the way to the grid. Level 1 is then open and 2 and 13 are locked: clicking 2 leaves
// Quest unset, clicking 1 sets it and loads.
TEST_F(SelectionRoads, CareerLevelOnAFreshSave) {
    StartGame("InAppPurchase");
    ExpectPasses(R"(set-pref m int 1
wait 0.1
expect inactive carrer_levelselection
expect inactive racing_levelselection
click inapp_play
expect active carrer_levelselection
expect inactive racing_levelselection
wait 0.1
expect pref SavedQuest 1
expect sprite CareerLevel0 tutorial
expect sprite CareerLevel1 career1
expect sprite CareerLevel2 lock
expect sprite CareerLevel13 lock
click CareerLevel2
expect log "Level locked"
expect pref Crazy1 1
expect no-pref Quest
expect scene InAppPurchase
click CareerLevel1
wait-until scene Loading 1
expect pref Quest 1
expect active loadingBarFiller
wait-until log "Loading complete" 5
wait-until scene MainScene 5
)");
    EXPECT_FALSE(engine_.log().Contains("ad shown")) << "level 1 plays without an interstitial";
}

// With m at 3, play opens the racing grid, which reads SavedQuest1 and writes Quest1, apart from
// the career's SavedQuest and Quest. A saved 3 opens race 3 and leaves 4 and 5 locked.
TEST_F(SelectionRoads, RaceLevelWithThreeOpen) {
    StartGame("InAppPurchase");
    ExpectPasses(R"(set-pref m int 3
set-pref SavedQuest1 int 3
set-pref T int 1
wait 0.1
click inapp_play
expect active racing_levelselection
expect inactive carrer_levelselection
wait 0.1
expect inactive tutorialPan
expect sprite RaceLevel3 race3
expect sprite RaceLevel4 lock
expect sprite RaceLevel5 lock
click RaceLevel4
expect log "Level locked"
expect scene InAppPurchase
click RaceLevel3
wait-until scene Loading 1
expect pref Quest1 3
)");
}

TEST_F(SelectionRoads, TheTutorialOfferOpensWithTheGridWhileTheTutorialIsDue) {
    StartGame("InAppPurchase");
    ExpectPasses(R"(set-pref m int 1
wait 0.1
expect inactive tutorialPan
click inapp_play
wait 0.1
expect active tutorialPan
expect pref T 1
click tutorialskip
wait-until scene MainScene 2
)");
}

// The click takes effect late: 1.9 s on, the scene must still be there, and the menu has one more
// second to appear.
TEST_F(SelectionRoads, BackLeadsToTheMainMenu) {
    StartGame("InAppPurchase");
    ExpectPasses(
        "wait 0.1\nclick backmenu\nwait 1.9\nexpect scene InAppPurchase\nwait-until scene MainMenu "
        "1\n");
}

// The scene check between the two presses proves that the first one only closes the grid.
TEST_F(SelectionRoads, TheBackKeyClosesAnOpenGridThenLeavesForTheMainMenu) {
    StartGame("InAppPurchase");
    ExpectPasses(R"(set-pref m int 3
wait 0.1
click inapp_play
expect active racing_levelselection
key Escape
expect scene InAppPurchase
expect inactive racing_levelselection
expect inactive carrer_levelselection
key Escape
wait-until scene MainMenu 1
)");
}

// No click on play here: the flag has to be set before the scene starts for the grid to be open by
// itself.
TEST_F(SelectionRoads, AfterAnOddLevelTheCareerGridIsOpenAtOnce) {
    EnterCustomisation([](engine::PrefStore& prefs) {
        prefs.SetInt("m", 1);
        prefs.SetInt("SavedQuest", 4);
        flow::QuestManager::carreerlevelselction = true;
    });
    ExpectPasses(R"(wait 0.1
expect active carrer_levelselection
expect inactive racing_levelselection
expect sprite CareerLevel4 career4
expect sprite CareerLevel5 lock
)");
}

TEST_F(SelectionRoads, DueShopGuidanceLeavesPlayAndTheVideoThenSwitchesOff) {
    EnterCustomisation([](engine::PrefStore& prefs) {
        prefs.SetInt("m", 1);
        prefs.SetInt("inapt", 1);
    });
    ExpectPasses(R"(wait 0.1
expect active tutorialoff
expect interactable inapp_play
expect not-interactable backmenu
expect interactable videocoin100
click tutorialoff
expect pref inapt 2
expect interactable backmenu
click backmenu
wait-until scene MainMenu 3
)");
}

// The click must fail, since a button that is off cannot be pressed.
TEST_F(SelectionRoads, DoneShopGuidanceStaysOff) {
    EnterCustomisation([](engine::PrefStore& prefs) { prefs.SetInt("inapt", 2); });
    ExpectPasses("wait 0.1\nexpect interactable backmenu\n");
    ExpectFails("click tutorialoff\n", 1, "tutorialoff");
}

}  // namespace
}  // namespace frontend::headless::testing
