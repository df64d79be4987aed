// The level clock: what DisplayTime writes, and how the clock runs, holds and runs out.
#include <gtest/gtest.h>

#include "flow/Timer.h"
#include "support/LevelFixture.h"
#include "support/NamedCase.h"
#include "ui/Text.h"

namespace flow::testing {
namespace {

// Failure messages name the case.
using ::PrintTo;

// `seconds` is the time left as passed to DisplayTime(); `shown` is the text expected from it.
struct ShownCase {
    const char* name;
    float seconds;
    const char* shown;
};

class TimerDisplay : public LevelFixture, public ::testing::WithParamInterface<ShownCase> {};

// DisplayTime() is called directly and no frame runs in between, so the clock itself cannot change
// the text.
TEST_P(TimerDisplay, ShowsMinutesAndSecondsWithOneSecondAdded) {
    Enter(1, 1);
    clock().DisplayTime(GetParam().seconds);
    EXPECT_EQ(clock().timeText->text, GetParam().shown);
}

// One second is added and the fraction dropped: 58.9 becomes 59.9 and shows 00:59, 59.2 becomes
// 60.2 and shows 01:00, and -0.01 becomes 0.99 and shows 00:00. Minutes are not turned into hours:
// 6000 becomes 6001, which is 100 minutes and 1 second.
INSTANTIATE_TEST_SUITE_P(
    Format, TimerDisplay,
    ::testing::Values(ShownCase{"LastSecond", 0.5f, "00:01"},
                      ShownCase{"JustBelowAMinute", 59.2f, "01:00"},
                      ShownCase{"FiftyEightAndABit", 58.9f, "00:59"}, ShownCase{"Zero", 0, "00:01"},
                      ShownCase{"JustRunOut", -0.01f, "00:00"},
                      ShownCase{"NinetyAfterOneFrame", 90 - 1.0f / 60, "01:30"},
                      ShownCase{"AnHour", 3599.5f, "60:00"},
                      ShownCase{"MinutesNotCapped", 6000, "100:01"}),
    CaseName<ShownCase>);

class TimerTest : public LevelFixture {};

TEST_F(TimerTest, RunsOnlyWhenStartedAndShowsTheFirstFrame) {
    Enter(1, 1);
    clock().timeRemaining = 90;
    RunFor(1);
    EXPECT_FLOAT_EQ(clock().timeRemaining, 90);
    clock().timerIsRunning = true;
    RunFrames(1);
    EXPECT_EQ(clock().timeText->text, "01:30");
}

TEST_F(TimerTest, ATimeScaleOfZeroHoldsIt) {
    Enter(1, 1);
    clock().timeRemaining = 30;
    clock().timerIsRunning = true;
    e.time().SetTimeScale(0);
    RunFor(2);
    EXPECT_FLOAT_EQ(clock().timeRemaining, 30);
    e.time().SetTimeScale(1);
    RunFor(1);
    // The tolerance of 0.05 is three frames of 1/60 second.
    EXPECT_NEAR(clock().timeRemaining, 29, 0.05f);
}

TEST_F(TimerTest, RunningOutHidesTheHudAndOpensTheFailurePopupAtOnce) {
    Enter(1, 1);
    clock().timeRemaining = 1;
    clock().timerIsRunning = true;
    // The two runs bracket the end: 0.9 seconds is short of the one second left, 1.1 is past it.
    RunFor(0.9f);
    EXPECT_EQ(LogCount("Time has run out!"), 0);
    RunFor(0.2f);
    EXPECT_EQ(LogCount("Time has run out!"), 1);
    EXPECT_TRUE(Active("failPopup"));
    EXPECT_FALSE(Active("hud"));
    EXPECT_FALSE(clock().timerIsRunning);
    // Compared exactly: the last frame can overshoot, so the clock has to set 0 itself.
    EXPECT_EQ(clock().timeRemaining, 0);
    RunFor(1);
    EXPECT_EQ(LogCount("Time has run out!"), 1) << "it never restarts itself";
}

TEST_F(TimerTest, AStoppedClockKeepsItsValueAndNeverFails) {
    Enter(1, 1);
    clock().timeRemaining = 12.6f;
    clock().timerIsRunning = true;
    RunFor(0.1f);
    clock().timerIsRunning = false;
    const std::string shown = clock().timeText->text;
    // Longer than the 12.5 seconds or so that are left, so a clock still running would run out
    // here.
    RunFor(20);
    EXPECT_EQ(clock().timeText->text, shown);
    EXPECT_EQ(LogCount("Time has run out!"), 0);
    EXPECT_FALSE(Active("failPopup"));
}

}  // namespace
}  // namespace flow::testing
