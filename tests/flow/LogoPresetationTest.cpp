// The splash of a run's first main-menu visit: the bar fills in 5 s, 4 s later the name panel
// or the menu shows; later visits of the run show the menu at once.
#include <gtest/gtest.h>

#include "SplashFixture.h"
#include "support/NamedCase.h"

namespace flow {
namespace {

using SplashTest = testing::SplashFixture;

TEST_F(SplashTest, FreshSaveGetsTheDefaultsAndHidesTheMenu) {
    e.StartIn("MainMenu");
    EXPECT_EQ(e.prefs().GetString("PlayerName"), "Tiger");
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(e.prefs().GetInt("NameAdded", -1), 0);
    EXPECT_FALSE(mainCanvas->activeSelf());
    EXPECT_FALSE(exitCanvas->activeSelf());
    EXPECT_TRUE(splash->activeSelf());
}

// A saved "NameAdded" value and the screen it leads to: 0 opens the name panel, and the other
// values tried open the menu.
struct HandOverCase {
    const char* name;
    int nameAdded;
    bool namePanel;  // else the menu
};

class SplashHandOver : public SplashTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(SplashHandOver, BarForFiveSecondsThenFourMoreThenTheNextScreen) {
    const HandOverCase& c = GetParam();
    // Saved before the start, which writes its default only into a fresh save: the value 1 must
    // survive to lead to the menu.
    e.prefs().SetInt("NameAdded", c.nameAdded);
    e.StartIn("MainMenu");
    // The waits sit just either side of the two limits. 4.9 s and 5.05 s bracket the end of the
    // bar at 5 s; 8.9 s and 9.05 s bracket the hand-over at 5 + 4 = 9 s.
    RunFor(4.9f);
    EXPECT_TRUE(loadobj->activeSelf()) << "the bar is still filling";
    RunFor(0.15f);
    EXPECT_FALSE(loadobj->activeSelf());
    RunFor(3.85f);
    EXPECT_TRUE(splash->activeSelf()) << "waits loadSceneAfter before handing over";
    EXPECT_FALSE(nameCanvas->activeSelf());
    RunFor(0.15f);
    EXPECT_FALSE(splash->activeSelf());
    // One screen or the other, never both; the exit canvas goes with the menu.
    EXPECT_EQ(nameCanvas->activeSelf(), c.namePanel);
    EXPECT_EQ(mainCanvas->activeSelf(), !c.namePanel);
    EXPECT_EQ(exitCanvas->activeSelf(), !c.namePanel);
}

INSTANTIATE_TEST_SUITE_P(Names, SplashHandOver,
                         ::testing::Values(HandOverCase{"NoNameYet", 0, true},
                                           HandOverCase{"NameGiven", 1, false},
                                           HandOverCase{"AnyOtherValueCountsAsGiven", 2, false}),
                         CaseName<HandOverCase>);

TEST_F(SplashTest, LaterVisitOfTheRunShowsTheMenuAtOnce) {
    e.StartIn("MainMenu");
    RunFor(9.2f);
    e.LoadScene("MainMenu");
    RunFrames(1);
    EXPECT_FALSE(splash->activeSelf());
    EXPECT_TRUE(mainCanvas->activeSelf());
    EXPECT_TRUE(exitCanvas->activeSelf());
    EXPECT_FALSE(nameCanvas->activeSelf());
}

}  // namespace
}  // namespace flow
