// The timed reward: one for the run, a countdown of minutes and seconds, the claim offer when
// the wait is over, the pay, and a panel shown only in the main menu.
#include "rewards/TimeReward.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/Engine.h"
#include "support/NamedCase.h"
#include "support/SceneRunner.h"

namespace {

using std::chrono::minutes;
using std::chrono::seconds;

struct CountdownCase {
    const char* name;
    engine::Clock::Duration remaining;
    const char* shown;
};

class TimedCountdown : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(TimedCountdown, ShowsMinutesAndSecondsOnly) {
    EXPECT_EQ(rewards::TimeReward::CountdownText(GetParam().remaining), GetParam().shown);
}

// Fractions are cut, so 119.5 s shows 1 : 59 and 900 ms shows 0 : 0. Whole hours drop out, leaving
// 15 : 3 of 75 min 3 s, and a passed moment shows zero.
INSTANTIATE_TEST_SUITE_P(
    Remaining, TimedCountdown,
    ::testing::Values(CountdownCase{"JustStarted", minutes(2) - std::chrono::milliseconds(500),
                                    "1 : 59"},
                      CountdownCase{"LastSecond", std::chrono::milliseconds(900), "0 : 0"},
                      CountdownCase{"HoursAreNotShown", minutes(75) + seconds(3), "15 : 3"},
                      CountdownCase{"Passed", -seconds(30), "0 : 0"}),
    CaseName<CountdownCase>);

class TimedReward : public SceneTest {
protected:
    TimedReward() : SceneTest(0.5f) {
        e.clock().Fix(*engine::Clock::Parse("2025-06-02 09:00:00"));
        e.RegisterScene("MainMenu", [this](engine::Engine&) { Build(); });
        e.RegisterScene("Modes", [](engine::Engine&) {});
        e.StartIn("MainMenu");
    }

    // This runs each time the main menu is built, so returning to the menu creates another
    // TimeReward beside the one that is still counting.
    void Build() {
        auto& holder = e.CreateObject("TimeReward");
        auto& panel = e.CreateObject("timeRewardPanel", &holder.transform());
        auto& claim = e.CreateObject("claimButtom", &panel.transform()).AddComponent<ui::Button>();
        auto& label = e.CreateObject("displayText", &claim.gameObject().transform())
                          .AddComponent<ui::Text>("");
        auto& coins = e.CreateObject("coins", &panel.transform()).AddComponent<ui::Text>("");
        auto& image = e.CreateObject("claimimage", &panel.transform());
        image.SetActive(false);
        holder.AddComponentWith<rewards::TimeReward>([&](rewards::TimeReward& t) {
            // The tests' numbers rest on this two-minute wait and the 50 coins below.
            t.timeInMinutes = 2;
            t.rewardCoins = 50;
            t.claimButtom = engine::Handle<ui::Button>(claim);
            t.displayText = engine::Handle<ui::Text>(label);
            t.coins = engine::Handle<ui::Text>(coins);
            t.claimimage = engine::Handle<engine::GameObject>(image);
            t.timeRewardPanel = engine::Handle<engine::GameObject>(panel);
        });
        ++built;
    }

    // The static instance is looked up on every call, so the tests see whichever object is
    // registered at that moment. One must exist, as the result is dereferenced directly.
    rewards::TimeReward& Reward() { return *rewards::TimeReward::instance->get(); }

    int built = 0;
};

TEST_F(TimedReward, CountsDownThenOffersTheClaim) {
    RunFrames(1);
    EXPECT_FALSE(Reward().claimButtom->interactable);
    EXPECT_EQ(Reward().displayText->text, "1 : 59");
    e.clock().Advance(seconds(119));
    RunFrames(1);
    EXPECT_TRUE(Reward().claimButtom->interactable);
    EXPECT_EQ(Reward().displayText->text, "Claim 50 coins: ➠");
}

TEST_F(TimedReward, ClaimPaysAndStartsTheWaitAgain) {
    e.prefs().SetInt("TotalScore", 25);
    e.clock().Advance(minutes(2));
    RunFrames(1);
    Reward().ClaimReward();
    EXPECT_EQ(e.prefs().GetInt("TotalScore"), 75);
    EXPECT_EQ(Reward().coins->text, "75");
    EXPECT_TRUE(Reward().claimimage->activeSelf());
    EXPECT_FALSE(Reward().claimButtom->interactable);
    RunFrames(1);
    EXPECT_EQ(Reward().displayText->text, "1 : 59");
}

TEST_F(TimedReward, OneObjectServesTheRunAndItsPanelShowsOnlyInTheMenu) {
    RunFrames(1);
    rewards::TimeReward* first = &Reward();
    e.LoadScene("Modes");
    RunFrames(2);
    ASSERT_EQ(&Reward(), first);
    EXPECT_FALSE(first->timeRewardPanel->activeSelf());
    e.LoadScene("MainMenu");
    RunFrames(2);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(&Reward(), first);
    EXPECT_EQ(e.FindObjectsOfType<rewards::TimeReward>().size(), 1u);
    EXPECT_TRUE(first->timeRewardPanel->activeSelf());
    // The wait went on across the scenes: 2.5 s of frames have passed.
    EXPECT_EQ(first->displayText->text, "1 : 57");
}

}  // namespace
