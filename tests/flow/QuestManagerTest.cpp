// The progress rules of a won level: next, home after success and skip, in career and race
// mode, on odd and even levels, level 0 and its shop tutorial ("inapt"); and when the sequences
// of the reports raise the celebration.
#include <gtest/gtest.h>

#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "support/LevelFixture.h"
#include "support/NamedCase.h"

namespace flow::testing {
namespace {

// Failure messages name the case.
using ::PrintTo;

enum class Button { Next, HomeSuccess, Skip };

struct ProgressCase {
    const char* name;
    int mode;
    int level;
    int saved;  // "SavedQuest" (career) or "SavedQuest1" (race) before the button
    Button button;
    int savedAfter;
    int inaptAfter;  // 0: "inapt" not written
    bool gridFlag;   // the mode's flag that opens the level grid directly
    const char* scene;
};

class QuestManagerProgress : public LevelFixture,
                             public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(QuestManagerProgress, RecordsTheWinAndLeaves) {
    const ProgressCase& c = GetParam();
    const char* savedKey = c.mode == 3 ? "SavedQuest1" : "SavedQuest";
    e.prefs().SetInt(savedKey, c.saved);
    // The flags start the other way round, so that both values are seen written.
    QuestManager::carreerlevelselction = !c.gridFlag;
    QuestManager::racelevelselection = !c.gridFlag;
    Enter(c.mode, c.level);

    switch (c.button) {
        case Button::Next:
            outcome().next();
            break;
        case Button::HomeSuccess:
            outcome().onhomeSuccess();
            break;
        case Button::Skip:
            outcome().Skip();
            break;
    }
    RunFrames(1);

    EXPECT_EQ(e.prefs().GetInt(savedKey), c.savedAfter);
    EXPECT_EQ(e.prefs().GetInt("inapt"), c.inaptAfter);
    EXPECT_EQ(c.mode == 3 ? QuestManager::racelevelselection.get()
                          : QuestManager::carreerlevelselction.get(),
              c.gridFlag);
    EXPECT_EQ(e.activeScene(), c.scene);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, QuestManagerProgress,
    ::testing::Values(
        // Next: one more level whenever the level is at most the highest unlocked one.
        ProgressCase{"CareerNextOddBelowSaved", 1, 3, 5, Button::Next, 6, 0, true, "InAppPurchase"},
        ProgressCase{"CareerNextEvenAtSaved", 1, 4, 4, Button::Next, 5, 0, false, "InAppPurchase"},
        ProgressCase{"CareerNextAboveSaved", 1, 5, 4, Button::Next, 4, 0, true, "InAppPurchase"},
        ProgressCase{"CareerNextLevel0", 1, 0, 1, Button::Next, 1, 1, false, "InAppPurchase"},
        // Home after success and skip: only the highest unlocked level opens one more.
        ProgressCase{"CareerHomeBelowSaved", 1, 3, 5, Button::HomeSuccess, 5, 0, true, "MainMenu"},
        ProgressCase{"CareerHomeAtSaved", 1, 3, 3, Button::HomeSuccess, 4, 0, true, "MainMenu"},
        ProgressCase{"CareerHomeLevel0", 1, 0, 1, Button::HomeSuccess, 1, 1, false, "MainMenu"},
        ProgressCase{"CareerSkipAtSaved", 1, 2, 2, Button::Skip, 3, 0, false, "MainMenu"},
        ProgressCase{"CareerSkipBelowSaved", 1, 2, 4, Button::Skip, 4, 0, false, "MainMenu"},
        // Race: level 0 counts like any other, and there is no shop tutorial.
        ProgressCase{"RaceNextLevel0", 3, 0, 1, Button::Next, 2, 0, false, "InAppPurchase"},
        ProgressCase{"RaceNextOdd", 3, 1, 1, Button::Next, 2, 0, true, "InAppPurchase"},
        ProgressCase{"RaceNextAboveSaved", 3, 3, 2, Button::Next, 2, 0, true, "InAppPurchase"},
        ProgressCase{"RaceHomeBelowSaved", 3, 1, 3, Button::HomeSuccess, 3, 0, true, "MainMenu"},
        ProgressCase{"RaceHomeAtSaved", 3, 2, 2, Button::HomeSuccess, 3, 0, false, "MainMenu"},
        ProgressCase{"RaceSkipLevel0AtSaved", 3, 0, 0, Button::Skip, 1, 0, false, "MainMenu"}),
    CaseName<ProgressCase>);

class QuestManagerTest : public LevelFixture {};

TEST_F(QuestManagerTest, SkipIsLoggedAsAnErrorAndMarked) {
    Enter(1, 2);
    outcome().Skip();
    EXPECT_TRUE(outcome().skipLevel);
    bool errorLine = false;
    for (const auto& line : e.log().Lines())
        errorLine |= line.level == engine::LogLevel::Error && line.text == "SkipLevel";
    EXPECT_TRUE(errorLine);
}

TEST_F(QuestManagerTest, HomeAndRestartRecordNothing) {
    e.prefs().SetInt("SavedQuest", 3);
    Enter(1, 3);
    outcome().onhome();
    RunFrames(1);
    EXPECT_EQ(e.activeScene(), "MainMenu");
    EXPECT_EQ(e.prefs().GetInt("SavedQuest"), 3);
    EXPECT_FALSE(e.prefs().HasKey("inapt"));

    Enter(1, 0);
    outcome().onRestart();
    RunFrames(1);
    EXPECT_EQ(e.activeScene(), "Loading");
    EXPECT_FALSE(e.prefs().HasKey("inapt"));
}

TEST_F(QuestManagerTest, SleepReportOpensTheSuccessPopupAfterFiveSeconds) {
    Enter(1, 1);
    outcome().onsleepcomplete();
    EXPECT_FALSE(Active("hud"));
    RunFor(4.9f);
    EXPECT_FALSE(Active("scuccessPopup"));
    RunFor(0.2f);
    EXPECT_TRUE(Active("scuccessPopup"));
}

TEST_F(QuestManagerTest, TheEatingReportStopsTheClockAtOnce) {
    Enter(1, 1);
    clock().timerIsRunning = true;
    outcome().oneatcomplete();
    EXPECT_FALSE(clock().timerIsRunning);
}

TEST_F(QuestManagerTest, AnEatingReportAfterTheTimeOutWinsNothing) {
    Enter(1, 1);
    StartClock(e, 0.5f);
    RunFor(1);
    ASSERT_TRUE(Active("failPopup"));
    outcome().oneatcomplete();
    EXPECT_EQ(outcome().RunningCoroutines(), 0u);
    RunFor(14);
    EXPECT_FALSE(Active("scuccessPopup"));
    EXPECT_TRUE(Active("failPopup"));
}

TEST_F(QuestManagerTest, FailureOpensTheFailurePopupAfterThreeSeconds) {
    Enter(1, 1);
    outcome().fail();
    RunFor(2.9f);
    EXPECT_FALSE(Active("failPopup"));
    RunFor(0.2f);
    EXPECT_TRUE(Active("failPopup"));
}

// A won level with a celebration raises it once, this long after the report; the other reports
// raise none.
struct CelebrationCase {
    const char* name;
    void (QuestManager::*report)();
    float after;  // seconds; 0: never
};

class QuestManagerCelebration : public LevelFixture,
                                public ::testing::WithParamInterface<CelebrationCase> {};

TEST_P(QuestManagerCelebration, IsRaisedOnceWhenTheHorseIsToRear) {
    const CelebrationCase& c = GetParam();
    Enter(1, 1);
    StartClock(e, 100);  // in play: the meal's report asks whether the level is open
    int celebrations = 0;
    outcome().celebrate.AddListener(ui::kNoOwner, [&] { ++celebrations; });
    (outcome().*c.report)();
    if (c.after > 0) {
        RunFor(c.after - 0.1f);
        EXPECT_EQ(celebrations, 0);
        RunFor(0.2f);
        EXPECT_EQ(celebrations, 1);
    }
    RunFor(12);
    EXPECT_EQ(celebrations, c.after > 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, QuestManagerCelebration,
    ::testing::Values(CelebrationCase{"Meal", &QuestManager::oneatcomplete, 5},
                      CelebrationCase{"Destroy", &QuestManager::ondestoycomplete, 2},
                      CelebrationCase{"Sleep", &QuestManager::onsleepcomplete, 0},
                      CelebrationCase{"Failure", &QuestManager::fail, 0}),
    CaseName<CelebrationCase>);

}  // namespace
}  // namespace flow::testing
