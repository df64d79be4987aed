// The level HUD: the information popup's interstitial every third opening, and the time scale
// held by the information and pause popups.
#include <gtest/gtest.h>

#include <vector>

#include "flow/GUIFunctions.h"
#include "support/LevelFixture.h"
#include "support/NamedCase.h"

namespace flow::testing {
namespace {

// Failure messages name the case.
using ::PrintTo;

// A request for an interstitial leaves this line in the log, so the tests count the line to count
// the requests.
constexpr const char* kInterstitial = "Interstitial ad is not ready yet.";

struct CounterCase {
    const char* name;
    int startValue;  // `infoad` as the scene sets it
    int openings;
    std::vector<int> adOpenings;  // the openings (counted from 1) that showed an interstitial
};

class InfoInterstitial : public LevelFixture, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(InfoInterstitial, ShowsOneEveryThirdOpening) {
    const CounterCase& c = GetParam();
    Enter(1, 1);
    // Set after Enter, when the start steps have run, and before the first opening.
    gui().infoad = c.startValue;
    std::vector<int> shown;
    for (int opening = 1; opening <= c.openings; ++opening) {
        // Comparing the count around a single opening ties an interstitial to that opening's
        // number, where a total would only tell how many there were.
        const int before = LogCount(kInterstitial);
        gui().show_info();
        gui().Hide_info();
        if (LogCount(kInterstitial) > before)
            shown.push_back(opening);
    }
    EXPECT_EQ(shown, c.adOpenings);
}

// The cases fit a counter that shows the interstitial when it stands at 2 and then begins again
// from 0. From 1, the first opening raises it to 2, the second shows and resets, the third and
// fourth bring it back to 2, and the fifth shows again: {2, 5}.
INSTANTIATE_TEST_SUITE_P(
    Counter, InfoInterstitial,
    ::testing::Values(CounterCase{"FromAFreshLevel", 0, 9, {3, 6, 9}},
                      CounterCase{"TwoOpeningsShowNone", 0, 2, {}},
                      CounterCase{"StartingAtOne", 1, 5, {2, 5}},
                      CounterCase{"StartingAtTwo", 2, 4, {1, 4}},
                      // A scene value above 2 never reaches 2 again: no interstitial at all.
                      CounterCase{"StartingAboveTwo", 3, 6, {}}),
    CaseName<CounterCase>);

class GUIFunctionsTest : public LevelFixture {};

TEST_F(GUIFunctionsTest, InformationAndPauseHoldTheTimeScale) {
    Enter(1, 1);
    gui().show_info();
    EXPECT_TRUE(Active("infoPopUp"));
    EXPECT_EQ(e.time().timeScale(), 0);
    gui().Hide_info();
    EXPECT_FALSE(Active("infoPopUp"));
    EXPECT_EQ(e.time().timeScale(), 1);

    // Taken after the information popup has closed, so the difference belongs to the pause alone.
    const int before = LogCount(kInterstitial);
    gui().pause_btn();
    EXPECT_TRUE(Active("pausePopup"));
    EXPECT_EQ(e.time().timeScale(), 0);
    EXPECT_EQ(LogCount(kInterstitial), before + 1) << "every pause asks for one";
    gui().Resume();
    EXPECT_FALSE(Active("pausePopup"));
    EXPECT_EQ(e.time().timeScale(), 1);
}

TEST_F(GUIFunctionsTest, RestartFromPauseSetsTimeGoingAndReloads) {
    Enter(1, 1);
    gui().pause_btn();
    gui().Restart();
    EXPECT_EQ(e.time().timeScale(), 1);
    RunFrames(1);
    EXPECT_EQ(e.activeScene(), "Loading");
}

// A mode and level with the one answer expected for both buttons: hidden on level 0 and shown on
// level 1, in either mode.
struct HudCase {
    const char* name;
    int mode;
    int level;
    bool pauseAndInfoShown;
};

class HudButtons : public LevelFixture, public ::testing::WithParamInterface<HudCase> {};

TEST_P(HudButtons, PauseAndInformationAfterTheStartPanel) {
    const HudCase& c = GetParam();
    Enter(c.mode, c.level);
    gui().startok();
    // The two buttons are children of the HUD, so it is checked first: with the HUD hidden, their
    // absence would say nothing about the level.
    EXPECT_TRUE(Active("hud"));
    EXPECT_EQ(Active("pausee"), c.pauseAndInfoShown);
    EXPECT_EQ(Active("infoo"), c.pauseAndInfoShown);
}

INSTANTIATE_TEST_SUITE_P(Modes, HudButtons,
                         ::testing::Values(HudCase{"CareerTutorialLevel", 1, 0, false},
                                           HudCase{"CareerLevel1", 1, 1, true},
                                           HudCase{"RaceLevel0", 3, 0, false},
                                           HudCase{"RaceLevel1", 3, 1, true}),
                         CaseName<HudCase>);

}  // namespace
}  // namespace flow::testing
