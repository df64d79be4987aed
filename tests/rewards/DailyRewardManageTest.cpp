// The daily ladder: what each day pays, the countdown text, the markers and the day buttons,
// the claim, and saves that are not what the game wrote.
#include "rewards/DailyRewardManage.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/Engine.h"
#include "support/NamedCase.h"
#include "support/SceneRunner.h"
#include "ui/Button.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// Open() hands this colour to the component as c, and PanelRules expects it on the markers of
// claimed days.
constexpr engine::Color kClaimed{0.5f, 0.5f, 0.5f, 1};

// [SECTION] the ladder and the countdown text

struct RungCase {
    const char* name;
    // This counts the days already claimed, so 0 stands for day one and 6 for day seven.
    int days;
    int coins;
    const char* text;
};

class Ladder : public ::testing::TestWithParam<RungCase> {};

// Both functions are static and called without an engine or a panel, so the table checks the
// amounts apart from any claim.
TEST_P(Ladder, PaysEachDayItsCoinsWithItsText) {
    const RungCase& k = GetParam();
    EXPECT_EQ(rewards::DailyRewardManage::LadderCoins(k.days), k.coins);
    EXPECT_EQ(rewards::DailyRewardManage::LadderText(k.days), k.text);
}

// Days 0 to 5 pay (days + 1) * 100, so 3 gives 400, but 6 breaks the pattern with 1000. Values on
// either side of the ladder pay nothing and have an empty text.
INSTANTIATE_TEST_SUITE_P(Days, Ladder,
                         ::testing::Values(RungCase{"Day1", 0, 100, "You Got 100 Coins"},
                                           RungCase{"Day2", 1, 200, "You Got 200 Coins"},
                                           RungCase{"Day3", 2, 300, "You Got 300 Coins"},
                                           RungCase{"Day4", 3, 400, "You Got 400 Coins"},
                                           RungCase{"Day5", 4, 500, "You Got 500 Coins"},
                                           RungCase{"Day6", 5, 600, "You Got 600 Coins"},
                                           RungCase{"Day7", 6, 1000, "You Got 1000 Coins"},
                                           RungCase{"NoDay8", 7, 0, ""},
                                           RungCase{"NoDayBefore1", -1, 0, ""}),
                         CaseName<RungCase>);

struct CountdownCase {
    const char* name;
    engine::Clock::Duration remaining;
    const char* shown;
};

class Countdown : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(Countdown, ShowsHoursMinutesSecondsUnpadded) {
    EXPECT_EQ(rewards::DailyRewardManage::CountdownText(GetParam().remaining), GetParam().shown);
}

// Fractions are cut, not rounded: 20 ms short of a day is still 23 : 59 : 59. Whole days drop out,
// so 26 h 1 s leaves 2 : 0 : 1.
INSTANTIATE_TEST_SUITE_P(
    Remaining, Countdown,
    ::testing::Values(CountdownCase{"Plain", hours(5) + minutes(7) + seconds(30), "5 : 7 : 30"},
                      CountdownCase{"FullDayLessAFraction",
                                    hours(24) - std::chrono::milliseconds(20), "23 : 59 : 59"},
                      CountdownCase{"WholeDaysAreNotShown", hours(26) + seconds(1), "2 : 0 : 1"},
                      CountdownCase{"Zero", seconds(0), "0 : 0 : 0"},
                      // A due moment that has passed never shows negative numbers.
                      CountdownCase{"Passed", -(hours(3) + seconds(4)), "0 : 0 : 0"}),
    CaseName<CountdownCase>);

// [SECTION] the panel

class DailyPanel : public SceneTest {
protected:
    // Every due moment in these tests is measured from this fixed time. Frames and Advance() move
    // the clock on from here, so results don't depend on when the tests run.
    DailyPanel() { e.clock().Fix(*engine::Clock::Parse("2025-06-02 09:00:00")); }

    // The panel as the menu builds it; the save is arranged before.
    void Open() {
        auto& holder = e.CreateObject("DailyRewardManage");
        panel = &e.CreateObject("panell");
        auto& opener = e.CreateObject("dailybtn");
        auto& days = e.CreateObject("DayCoin", &panel->transform());
        for (std::size_t i = 0; i < dayButtons.size(); ++i) {
            dayButtons[i] = &e.CreateObject("Day" + std::to_string(i + 1), &days.transform())
                                 .AddComponent<ui::Button>();
            auto& marker = e.CreateObject("b" + std::to_string(i), &panel->transform());
            marker.AddComponent<ui::Button>();
            marker.AddComponent<ui::Image>("claimed");
            marker.SetActive(false);
            markers[i] = &marker;
        }
        gauge = &e.CreateObject("myImage").AddComponent<ui::Image>("gauge");
        timer = &e.CreateObject("timer").AddComponent<ui::Text>("");
        claimText = &e.CreateObject("claimText").AddComponent<ui::Text>("");
        notice = &e.CreateObject("claimcoinimage");
        notice->SetActive(false);
        daily = &holder.AddComponentWith<rewards::DailyRewardManage>([&](auto& d) {
            d.panell = engine::Handle<engine::GameObject>(*panel);
            d.dailybtn = engine::Handle<engine::GameObject>(opener);
            d.DayCoin = engine::Handle<engine::GameObject>(days);
            for (engine::GameObject* m : markers)
                d.b.emplace_back(*m);
            d.c = kClaimed;
            d.myImage = engine::Handle<ui::Image>(*gauge);
            d.timer = engine::Handle<ui::Text>(*timer);
            d.claimText = engine::Handle<ui::Text>(*claimText);
            d.claimcoinimage = engine::Handle<engine::GameObject>(*notice);
        });
        RunFrames(1);
    }

    // The parts are stored unchecked on purpose of the callers: BadSave uses this to store dates
    // that don't exist.
    void SaveDue(int year, int month, int day, int hour, int minute, int second) {
        e.prefs().SetInt("year", year);
        e.prefs().SetInt("month", month);
        e.prefs().SetInt("day", day);
        e.prefs().SetInt("hour", hour);
        e.prefs().SetInt("minute", minute);
        e.prefs().SetInt("second", second);
    }

    // The indices come back zero-based and in rising order, so they compare directly with an
    // expected list; an empty list means no day can be claimed.
    std::vector<int> Interactable() const {
        std::vector<int> open;
        for (std::size_t i = 0; i < dayButtons.size(); ++i) {
            if (dayButtons[i]->interactable)
                open.push_back(static_cast<int>(i));
        }
        return open;
    }

    // These pointers stay null until Open() fills them, and the engine owns what they point to. A
    // test must call Open() before using any of them.
    rewards::DailyRewardManage* daily = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* notice = nullptr;
    std::array<ui::Button*, 7> dayButtons{};
    std::array<engine::GameObject*, 7> markers{};
    ui::Image* gauge = nullptr;
    ui::Text* timer = nullptr;
    ui::Text* claimText = nullptr;
};

struct PanelCase {
    const char* name;
    int days;        // saved "Days"; -1 leaves it absent
    bool duePassed;  // the saved due moment lies an hour back, else 5 h 7 min 30 s ahead
    std::vector<int> interactable;  // day-button indices
    // The markers shown are the first ones, from index 0 up to but not including this count.
    int markersShown;
};

// The panel fixture is already a Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class PanelRules : public DailyPanel, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelRules, MarkersShowClaimedDaysAndOnlyTheDueDayIsOpen) {
    const PanelCase& k = GetParam();
    // An absent key and a stored 0 are different saves, and the table covers both.
    if (k.days >= 0)
        e.prefs().SetInt("Days", k.days);
    if (k.duePassed)
        SaveDue(2025, 6, 2, 8, 0, 0);
    else
        SaveDue(2025, 6, 2, 14, 7, 30);
    Open();
    EXPECT_EQ(Interactable(), k.interactable);
    for (std::size_t i = 0; i < markers.size(); ++i) {
        // The cast keeps the comparison signed on both sides.
        const bool shown = static_cast<int>(i) < k.markersShown;
        EXPECT_EQ(markers[i]->activeSelf(), shown) << "marker " << i;
        if (shown) {
            EXPECT_FALSE(markers[i]->GetComponent<ui::Button>()->interactable);
            EXPECT_EQ(markers[i]->GetComponent<ui::Image>()->color, kClaimed);
        }
    }
    if (k.duePassed) {
        EXPECT_FLOAT_EQ(gauge->fillAmount(), 0);
        EXPECT_EQ(timer->text, "0 : 0 : 0");
    } else {
        EXPECT_EQ(timer->text, "5 : 7 : 29");  // one frame later than 5 : 7 : 30
        // The gauge is the share of a day still left: 18450 s of 86400 s is about 0.2135. The
        // tolerance equals 8.64 s, so the frame that has passed doesn't matter.
        EXPECT_NEAR(gauge->fillAmount(), (5 * 3600 + 7 * 60 + 30) / 86400.0f, 1e-4f);
    }
}

// Day one needs no wait: a fresh ladder opens button 0 even with the due moment five hours ahead.
// From day two on the due moment decides, so Days 3 opens button 3 when it has passed and nothing
// before that.
INSTANTIATE_TEST_SUITE_P(Saved, PanelRules,
                         ::testing::Values(PanelCase{"FreshLadderDueLater", -1, false, {0}, 0},
                                           PanelCase{"FreshLadderDuePassed", 0, true, {0}, 0},
                                           PanelCase{"Day4DuePassed", 3, true, {3}, 3},
                                           PanelCase{"Day4DueLater", 3, false, {}, 3},
                                           PanelCase{"Day7DuePassed", 6, true, {6}, 6},
                                           PanelCase{"Day2DuePassed", 1, true, {1}, 1}),
                         CaseName<PanelCase>);

TEST_F(DailyPanel, FreshSaveCreatesADueMomentADayAhead) {
    Open();
    EXPECT_EQ(e.prefs().GetInt("year"), 2025);
    EXPECT_EQ(e.prefs().GetInt("month"), 6);
    EXPECT_EQ(e.prefs().GetInt("day"), 3);
    EXPECT_EQ(e.prefs().GetInt("hour"), 9);
    // In its first frame exactly a day is left, which shows as 0 : 0 : 0 (whole days are not
    // shown); a frame later the day is under way.
    RunFrames(1);
    EXPECT_EQ(timer->text, "23 : 59 : 59");
    EXPECT_NEAR(gauge->fillAmount(), 1, 1e-4f);
}

TEST_F(DailyPanel, ClaimPaysTheDayAndRestartsTheCountdown) {
    e.prefs().SetInt("TotalScore", 50);
    e.prefs().SetInt("Days", 2);
    SaveDue(2025, 6, 1, 9, 0, 0);
    Open();
    daily->AvailDailyReward();
    EXPECT_EQ(e.prefs().GetInt("TotalScore"), 350);
    EXPECT_EQ(e.prefs().GetInt("Days"), 3);
    EXPECT_EQ(claimText->text, "You Got 300 Coins");
    EXPECT_TRUE(e.log().Contains("350"));
    EXPECT_TRUE(Interactable().empty());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(e.prefs().GetInt("day"), 3);  // 24 hours after the claim
    RunFrames(1);
    EXPECT_TRUE(Interactable().empty());
    EXPECT_EQ(timer->text, "23 : 59 : 59");
}

// Days 6 is the last rung. Removing the key instead of storing 7 makes the ladder start over, as a
// missing key counts as day one.
TEST_F(DailyPanel, ClaimingDaySevenDeletesTheDaysKey) {
    e.prefs().SetInt("Days", 6);
    SaveDue(2025, 6, 1, 9, 0, 0);
    Open();
    daily->AvailDailyReward();
    EXPECT_FALSE(e.prefs().HasKey("Days"));
    // No total was saved before, so it counts from 0.
    EXPECT_EQ(e.prefs().GetInt("TotalScore"), 1000);
}

// The app slept: frames stood still while the clock moved past the due moment.
TEST_F(DailyPanel, AfterASleepPastTheDueMomentTheDayOpensAtOnce) {
    e.prefs().SetInt("Days", 1);
    SaveDue(2025, 6, 2, 10, 0, 0);
    Open();
    EXPECT_TRUE(Interactable().empty());
    e.clock().Advance(hours(2));
    RunFrames(1);
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 0);
    EXPECT_EQ(timer->text, "0 : 0 : 0");
    EXPECT_EQ(Interactable(), std::vector<int>{1});
}

struct BadSaveCase {
    const char* name;
    int days;
    // The parts are in the order SaveDue takes them: year, month, day, hour, minute, second.
    std::array<int, 6> due;
    // This is a fragment of the expected log message, enough to tell a bad day count from a bad
    // date.
    const char* logged;
};

class BadSave : public DailyPanel, public ::testing::WithParamInterface<BadSaveCase> {};

TEST_P(BadSave, FallsBackToDayOneOrAFreshDueMomentAndSaysSo) {
    const BadSaveCase& k = GetParam();
    e.prefs().SetInt("Days", k.days);
    SaveDue(k.due[0], k.due[1], k.due[2], k.due[3], k.due[4], k.due[5]);
    Open();
    EXPECT_TRUE(e.log().Contains(k.logged)) << k.logged;
    // Days has to stay within 0 to 6, the rungs that pay.
    EXPECT_GE(daily->Days, 0);
    EXPECT_LT(daily->Days, 7);
    // The date is read back from the prefs, so this checks that the stored parts form a real date
    // again, not just that the component copes in memory.
    const auto due = engine::LocalDateTime{e.prefs().GetInt("year"),   e.prefs().GetInt("month"),
                                           e.prefs().GetInt("day"),    e.prefs().GetInt("hour"),
                                           e.prefs().GetInt("minute"), e.prefs().GetInt("second")}
                         .ToTimePoint();
    EXPECT_TRUE(due.has_value());
}

// Each row breaks one thing: the Days rows carry a valid date, and the date rows use Days 0. In 30
// February every part is in range by itself, and only the combination fails.
INSTANTIATE_TEST_SUITE_P(
    Saves, BadSave,
    ::testing::Values(BadSaveCase{"DaysAboveTheLadder", 12, {2025, 6, 1, 9, 0, 0}, "saved Days 12"},
                      BadSaveCase{"DaysNegative", -3, {2025, 6, 1, 9, 0, 0}, "saved Days -3"},
                      BadSaveCase{"MonthThirteen", 0, {2025, 13, 1, 9, 0, 0}, "is not a date"},
                      BadSaveCase{"FebruaryThirtieth", 0, {2025, 2, 30, 9, 0, 0}, "is not a date"},
                      BadSaveCase{"HourTwentyFour", 0, {2025, 6, 1, 24, 0, 0}, "is not a date"},
                      BadSaveCase{"YearZero", 0, {0, 1, 1, 0, 0, 0}, "is not a date"}),
    CaseName<BadSaveCase>);

TEST_F(DailyPanel, AnUnusableDaysCountsAsDayOne) {
    e.prefs().SetInt("Days", 40);
    Open();
    // The unusable value is removed from the save on opening, before any claim.
    EXPECT_FALSE(e.prefs().HasKey("Days"));
    EXPECT_EQ(Interactable(), std::vector<int>{0});
    daily->AvailDailyReward();
    EXPECT_EQ(e.prefs().GetInt("TotalScore"), 100);
    // The claim counts on from 0, not from 40, so 1 is stored.
    EXPECT_EQ(e.prefs().GetInt("Days"), 1);
}

TEST_F(DailyPanel, TheOpeningButtonSwapsForThePanel) {
    Open();
    // The panel is closed first so that the check below can't pass on a panel that was open all
    // along.
    panel->SetActive(false);
    daily->dailyrewardbtn();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(daily->dailybtn->activeSelf());
}

}  // namespace
