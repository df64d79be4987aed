// The local clock: the text form a run starts from, calendar parts that name real moments, and
// a fixed clock that moves only with frames and Advance.
#include "engine/Clock.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/NamedCase.h"

namespace {

// For a valid case the text is also the output that Format must give back, character for
// character.
struct ParseCase {
    const char* name;
    const char* text;
    bool valid;
};

class ClockParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ClockParse, AcceptsOnlyRealMomentsInTheOneForm) {
    const ParseCase& k = GetParam();
    const auto parsed = engine::Clock::Parse(k.text);
    // An assertion that ends the test on a mismatch, so the dereference below is reached only with
    // a value.
    ASSERT_EQ(parsed.has_value(), k.valid);
    if (k.valid) {
        EXPECT_EQ(engine::Clock::Format(*parsed), k.text);
    }
}

// 2024 is a leap year and 2025 is not, so the same day passes in one and fails in the other. Parts
// out of range are refused, not carried over: hour 24 does not become the next day.
INSTANTIATE_TEST_SUITE_P(
    Texts, ClockParse,
    ::testing::Values(ParseCase{"Plain", "2025-06-02 09:00:00", true},
                      ParseCase{"LeapDay", "2024-02-29 23:59:59", true},
                      ParseCase{"NotALeapYear", "2025-02-29 12:00:00", false},
                      ParseCase{"MonthThirteen", "2025-13-01 12:00:00", false},
                      ParseCase{"HourTwentyFour", "2025-06-02 24:00:00", false},
                      ParseCase{"NoSeconds", "2025-06-02 09:00", false},
                      ParseCase{"TrailingText", "2025-06-02 09:00:00x", false},
                      ParseCase{"TInsteadOfSpace", "2025-06-02T09:00:00", false},
                      ParseCase{"Empty", "", false}),
    CaseName<ParseCase>);

TEST(LocalDateTime, RoundTripsAndCrossesMonthAndYearEnds) {
    const auto start = *engine::Clock::Parse("2025-12-31 23:30:00");
    // One day past the last evening of the year moves year, month and day together and leaves the
    // time at 23:30.
    const engine::LocalDateTime next = engine::LocalDateTime::From(start + std::chrono::hours(24));
    EXPECT_EQ(next.year, 2026);
    EXPECT_EQ(next.month, 1);
    EXPECT_EQ(next.day, 1);
    EXPECT_EQ(next.hour, 23);
    EXPECT_EQ(next.minute, 30);
    EXPECT_EQ(next.ToTimePoint(), start + std::chrono::hours(24));
}

TEST(FixedClock, MovesOnlyWithFramesAndAdvance) {
    engine::Engine e;
    const auto start = *engine::Clock::Parse("2025-06-02 09:00:00");
    e.clock().Fix(start);
    EXPECT_EQ(e.clock().Now(), start);
    // Each frame is far below a second, so the clock has to add up the fractions: 60 * 1/60 s is
    // one second.
    for (int i = 0; i < 60; ++i)
        e.Frame(1.0f / 60);
    EXPECT_EQ(engine::Clock::Format(e.clock().Now()), "2025-06-02 09:00:01");
    // A held world (time scale 0) still moves the clock: it is unscaled time.
    e.time().SetTimeScale(0);
    for (int i = 0; i < 120; ++i)
        e.Frame(1.0f / 60);
    // 120 more frames add two seconds to 09:00:01.
    EXPECT_EQ(engine::Clock::Format(e.clock().Now()), "2025-06-02 09:00:03");
    e.clock().Advance(std::chrono::seconds(3600));
    EXPECT_EQ(engine::Clock::Format(e.clock().Now()), "2025-06-02 10:00:03");
}

TEST(DeviceClock, FollowsTheWallClockAndTheAdvance) {
    engine::Clock clock;
    EXPECT_FALSE(clock.fixed());
    const auto before = clock.Now();
    clock.Tick(3600);  // frames do not move a device clock
    clock.Advance(std::chrono::seconds(7200));
    const auto moved = clock.Now() - before;
    // The lower bound is the advance alone, and the upper one leaves a minute for the test to run.
    // Had Tick counted, the difference would be 10800 s.
    EXPECT_GE(moved, std::chrono::seconds(7200));
    EXPECT_LT(moved, std::chrono::seconds(7260));
}

}  // namespace
