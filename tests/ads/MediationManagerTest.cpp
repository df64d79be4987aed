// The ad mediation: its once-only initialisation step, the banner reload rules, the
// interstitial slots, the rewarded ad with its pending rewards, the app-open ad, and the
// paid-event line. Every SDK answer comes through the stand-in's thread and the main loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/PaidEvent.h"
#include "ads/ScreenRewards.h"
#include "support/NamedCase.h"

namespace ads {
namespace {

using testing::AdsFixture;

// Gives the tests without parameters a suite name of their own; the fixture does the set-up.
class MediationManagerTest : public AdsFixture {};

// [SECTION] initialisation

TEST_F(MediationManagerTest, TheCompletionStepRunsOnceHoweverOftenTheSdkCompletes) {
    Start();
    ads().AdsInitilize();  // the consent flow's call, before the first completion
    Settle();
    ads().AdsInitilize();  // and after it
    RunFor(1);
    EXPECT_TRUE(ads().issdkinitialize);
    EXPECT_EQ(LogLineCount("Initialization complete."), 1);
    // One round of first loads: both banners, rewarded, slot 1, slot 2.
    EXPECT_EQ(LogLineCount("Requesting Banner ad."), 2);
    EXPECT_EQ(LogLineCount("Requesting Rewarded ad."), 1);
    EXPECT_EQ(LogLineCount("Requesting Interstitial ad."), 2);
    EXPECT_EQ(LogLineCount("Interstitial ad loaded."), 2);
    EXPECT_EQ(LogLineCount("Rewarded ad loaded."), 1);
}

TEST_F(MediationManagerTest, TheCompletionStepLoadsInItsOrderAndShowsTheTopBanner) {
    Start();
    // Taken after Start, so that lines logged while the scene was built do not shift the
    // comparison.
    const std::size_t from = e.log().Lines().size();
    Settle();
    const std::vector<std::string> lines = LinesFrom(from);
    // Six lines are the completion line and the five requests it starts. What the loads answer
    // comes later and is left out of the comparison.
    const std::vector<std::string> first(lines.begin(), lines.begin() + 6);
    EXPECT_EQ(first, (std::vector<std::string>{"Initialization complete.", "Requesting Banner ad.",
                                               "Requesting Banner ad.", "Requesting Rewarded ad.",
                                               "Requesting Interstitial ad.",
                                               "Requesting Interstitial ad."}));
    ASSERT_NE(ads().bannerView, nullptr);
    EXPECT_TRUE(ads().bannerView->onScreen())
        << "shown at the end of the step, visible once loaded";
    ASSERT_NE(ads().nativeBannerView, nullptr);
    // visible() reads only whether the view is set to show, and is true even for a view that has
    // not loaded. onScreen() above also needs the load to have finished.
    EXPECT_FALSE(ads().nativeBannerView->visible()) << "requested banners load hidden";
}

// [SECTION] banners

struct BannerCase {
    const char* name;
    bool initialised;  // the completion step has run
    // The calls under test, made on the manager with no frames between them.
    std::function<void(MediationManager&)> act;
    int requests;         // "Requesting Banner ad." lines the act writes
    bool topReplaced;     // the top view is a new one afterwards
    bool nativeReplaced;  // the native-style view is a new one afterwards
    bool topVisible;      // the top view is set visible afterwards
    bool nativeVisible;   // the native-style view is set visible afterwards
};

class BannerRules : public AdsFixture, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerRules, ReplaceOrShowAsTheRulesSay) {
    const BannerCase& c = GetParam();
    // Without the step, nothing initialises: the SDK never answers.
    Start(c.initialised ? "all=fill" : "all=never");
    if (c.initialised)
        Settle();
    else
        ads().issdkinitialize = false;
    auto* topBefore = ads().bannerView.get();
    auto* nativeBefore = ads().nativeBannerView.get();
    const int before = LogLineCount("Requesting Banner ad.");
    c.act(ads());
    EXPECT_EQ(LogLineCount("Requesting Banner ad.") - before, c.requests);
    EXPECT_EQ(ads().bannerView.get() != topBefore, c.topReplaced);
    EXPECT_EQ(ads().nativeBannerView.get() != nativeBefore, c.nativeReplaced);
    EXPECT_EQ(ads().bannerView && ads().bannerView->visible(), c.topVisible);
    EXPECT_EQ(ads().nativeBannerView && ads().nativeBannerView->visible(), c.nativeVisible);
}

INSTANTIATE_TEST_SUITE_P(
    Views, BannerRules,
    ::testing::Values(
        // No top view: the show only requests one, hidden.
        BannerCase{"ShowWithoutViewRequestsHidden", false,
                   [](MediationManager& m) { m.ShowBannerAd(); }, 1, true, false, false, false},
        BannerCase{"SecondShowShows", false,
                   [](MediationManager& m) {
                       // The first call finds no view and requests a hidden one; the second finds
                       // that view and shows it without another request. That makes one request in
                       // total, and a visible top view.
                       m.ShowBannerAd();
                       m.ShowBannerAd();
                   },
                   1, true, false, true, false},
        BannerCase{"HideWithoutViewDoesNothing", false,
                   [](MediationManager& m) { m.HideBannerAd(); }, 0, false, false, false, false},
        BannerCase{"NativeShowBeforeInitDoesNothing", false,
                   [](MediationManager& m) { m.ShowNAtiveBannerAd(); }, 0, false, false, false,
                   false},
        BannerCase{"NativeHideWithoutViewDoesNothing", false,
                   [](MediationManager& m) { m.HideNAtiveBannerAd(); }, 0, false, false, false,
                   false},
        // Every hide costs a new, hidden view; the other view is untouched.
        BannerCase{"HideReplacesTheTopView", true, [](MediationManager& m) { m.HideBannerAd(); }, 1,
                   true, false, false, false},
        BannerCase{"NativeShowLeavesTheTopAlone", true,
                   [](MediationManager& m) { m.ShowNAtiveBannerAd(); }, 0, false, false, true,
                   true},
        BannerCase{"NativeHideReplacesTheNativeView", true,
                   [](MediationManager& m) {
                       // Showing reuses the loaded view and costs no request; the single request
                       // comes from the hide. The top view is visible because the completion step
                       // showed it.
                       m.ShowNAtiveBannerAd();
                       m.HideNAtiveBannerAd();
                   },
                   1, false, true, true, false},
        // Resume from pause: the top banner shown, the native-style one hidden and replaced.
        BannerCase{"ResumeFromPause", true,
                   [](MediationManager& m) {
                       // Both shows act on views that already exist, so the one request comes from
                       // the hide at the end and the top view stays the same object.
                       m.ShowNAtiveBannerAd();
                       m.ShowBannerAd();
                       m.HideNAtiveBannerAd();
                   },
                   1, false, true, true, false}),
    CaseName<BannerCase>);

TEST_F(MediationManagerTest, ABannersClosedLandingPageReplacesOnlyThatView) {
    Start();
    Settle();
    auto* top = ads().bannerView.get();
    auto* native = ads().nativeBannerView.get();
    ASSERT_TRUE(mobile().ClickBanner(sdk::AdKind::Banner));
    RunFor(1.5);
    EXPECT_EQ(LogLineCount("Banner ad recorded a click."), 1);
    EXPECT_EQ(LogLineCount("Banner ad opening."), 1);
    EXPECT_EQ(LogLineCount("Banner ad closed."), 1);
    EXPECT_NE(ads().bannerView.get(), top);
    EXPECT_FALSE(ads().bannerView->visible()) << "the new view loads hidden";
    EXPECT_EQ(ads().nativeBannerView.get(), native);
}

TEST_F(MediationManagerTest, AFailedBannerLoadIsLoggedAndNotRetried) {
    Start("all=fill,banner=fail");
    Settle();
    RunFor(3);
    EXPECT_EQ(LogLineCount("Banner ad failed to load with error: No fill."), 1);
    EXPECT_EQ(LogLineCount("Requesting Banner ad."), 2) << "one top, one native-style request";
    EXPECT_EQ(LogLineCount("Native Banner ad loaded."), 1);
}

// [SECTION] interstitial slots

struct NotReadyCase {
    // A show that finds its format empty: the fills that leave it so, the line it must log and the
    // requests it may make.
    const char* name;
    const char* fills;
    std::function<void(MediationManager&)> show;
    const char* line;
    int loadsStarted;  // requests the show starts
};

class NotReady : public AdsFixture, public ::testing::WithParamInterface<NotReadyCase> {};

TEST_P(NotReady, ShowsWithNothingLoadedReturnAtOnceWithTheirLine) {
    const NotReadyCase& c = GetParam();
    Start(c.fills);
    Settle();
    const int interstitials = LogLineCount("Requesting Interstitial ad.");
    const int rewarded = LogLineCount("Requesting Rewarded ad.");
    const int line = LogLineCount(c.line);
    c.show(ads());
    EXPECT_EQ(LogLineCount(c.line), line + 1);
    EXPECT_EQ(LogLineCount("Requesting Interstitial ad.") - interstitials +
                  LogLineCount("Requesting Rewarded ad.") - rewarded,
              c.loadsStarted);
    EXPECT_EQ(mobile().fullScreen(), nullptr) << "nothing covers the screen";
}

INSTANTIATE_TEST_SUITE_P(
    Shows, NotReady,
    ::testing::Values(
        // Never answered: slot 1 waits for its own load; slot 2 and rewarded load again.
        NotReadyCase{"SlotOneStillLoading", "all=never",
                     [](MediationManager& m) { m.ShowInterstitialAd(); },
                     "Interstitial ad is not ready yet.", 0},
        NotReadyCase{"SlotTwoStillLoading", "all=never",
                     [](MediationManager& m) { m.ShowInterstitialAd2(); },
                     "Interstitial ad is not ready yet.", 1},
        NotReadyCase{"RewardedStillLoading", "all=never",
                     [](MediationManager& m) { m.ShowRewardedAd(); },
                     "Rewarded ad is not ready yet.", 1},
        // A failed load of slot 1 is tried again at the next show that finds it empty.
        NotReadyCase{"SlotOneAfterAFailedLoad", "all=fail",
                     [](MediationManager& m) { m.ShowInterstitialAd(); },
                     "Interstitial ad is not ready yet.", 1},
        NotReadyCase{"SlotTwoAfterAFailedLoad", "all=fail",
                     [](MediationManager& m) { m.ShowInterstitialAd2(); },
                     "Interstitial ad is not ready yet.", 1},
        NotReadyCase{"RewardedAfterAFailedLoad", "all=fail",
                     [](MediationManager& m) { m.ShowRewardedAd(); },
                     "Rewarded ad is not ready yet.", 1}),
    CaseName<NotReadyCase>);

TEST_F(MediationManagerTest, ASlotReloadsAfterItsAdClosesAndHoldsAppOpenFor3GameSeconds) {
    Start();
    Settle();
    auto* first = ads().interstitialAd.get();
    ads().ShowInterstitialAd();
    RunFor(0.1);
    EXPECT_EQ(LogLineCount("Interstitial ad opening."), 1);
    EXPECT_TRUE(ads().showAppOpenAd);
    ASSERT_TRUE(mobile().CloseFullScreen());
    RunFor(0.1);
    EXPECT_EQ(LogLineCount("Interstitial ad closed."), 1);
    EXPECT_EQ(ads().interstitialAd, nullptr) << "released for the new load";
    RunFor(1);
    ASSERT_NE(ads().interstitialAd, nullptr);
    EXPECT_NE(ads().interstitialAd.get(), first);
    EXPECT_TRUE(ads().showAppOpenAd) << "3 s have not passed";
    // The delay is game time: held while the time scale is 0.
    e.time().SetTimeScale(0);
    RunFor(5);
    EXPECT_TRUE(ads().showAppOpenAd);
    e.time().SetTimeScale(1);
    RunFor(2.1);
    EXPECT_FALSE(ads().showAppOpenAd);
}

TEST_F(MediationManagerTest, AnInterstitialShowLogsItsEventsAndPaidLine) {
    Start();
    Settle();
    ads().ShowInterstitialAd();
    RunFor(0.1);
    EXPECT_EQ(LogLineCount("Interstitial ad recorded an impression."), 1);
    EXPECT_EQ(LogLineCount("Interstitial ad received a paid event. (currency: USD, value: 1250"),
              1);
}

// [SECTION] rewarded ad and rewards

struct PendingCase {
    // One set of stored reward keys, with the grant expected from it and the values the keys must
    // have afterwards.
    const char* name;
    std::vector<std::pair<const char*, int>> keys;  // set before the reward
    int coins;                                      // added to "TotalScore"
    const char* line;                               // the grant's line, or nullptr
    std::vector<std::pair<const char*, int>> after;
};

class PendingRewards : public AdsFixture, public ::testing::WithParamInterface<PendingCase> {};

// Calls the grant directly, with no ad and no frames, so only the stored keys decide the outcome.
TEST_P(PendingRewards, OnlyTheFirstKeyAtOneIsGranted) {
    const PendingCase& c = GetParam();
    Start("all=never");
    // Starting from 50 instead of 0 shows that the coins are added to the score and do not replace
    // it.
    e.prefs().SetInt("TotalScore", 50);
    for (const auto& [key, value] : c.keys)
        e.prefs().SetInt(key, value);
    const std::size_t from = e.log().Lines().size();
    ads().userEarnRewd();
    EXPECT_EQ(e.prefs().GetInt("TotalScore"), 50 + c.coins);
    const std::vector<std::string> lines = LinesFrom(from);
    // Compares the whole list of new lines, so a second grant in the same call would fail the
    // test.
    if (c.line)
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
    else
        EXPECT_TRUE(lines.empty());
    // Covers the key that was used up as well as keys that must keep their value.
    for (const auto& [key, value] : c.after)
        EXPECT_EQ(e.prefs().GetInt(key), value) << key;
}

// In TwoKeysAtOne, Watchvideo comes first: the score goes from 50 to 150 and that key drops to 0,
// while Doublecoin stays at 1. In AKeyAtTwoIsNotPending, a value of 2 is passed over and Skipit is
// granted, so the test is for exactly 1, not for any non-zero value.
INSTANTIATE_TEST_SUITE_P(
    Keys, PendingRewards,
    ::testing::Values(
        PendingCase{"TwoKeysAtOne",
                    {{"Watchvideo", 1}, {"Doublecoin", 1}},
                    100,
                    "Shop_WatchVideo",
                    {{"Watchvideo", 0}, {"Doublecoin", 1}}},
        PendingCase{"DoubleCoins", {{"Doublecoin", 1}}, 200, "Doublecoins", {{"Doublecoin", 0}}},
        PendingCase{"AKeyAtTwoIsNotPending",
                    {{"Watchvideo", 2}, {"Skipit", 1}},
                    0,
                    "LevelUnlocked",
                    {{"Watchvideo", 2}, {"Skipit", 0}}},
        PendingCase{"OnlyAKeyAtTwo", {{"Doublecoin", 2}}, 0, nullptr, {{"Doublecoin", 2}}},
        PendingCase{"NextLevel",
                    {{"Skiplvlgameplay", 1}},
                    0,
                    "NextLevelUnlocked",
                    {{"Skiplvlgameplay", 0}}},
        PendingCase{
            "FreeMode", {{"FreeModeReward", 1}}, 0, "MissionStart", {{"FreeModeReward", 0}}},
        PendingCase{"NoneSet", {}, 0, nullptr, {}}),
    CaseName<PendingCase>);

// A screen with a pending 100-coin offer, as the shop has.
class Shop final : public engine::Component {
public:
    // Marks the offer as open. It is handed to AskCoin100 along with the screen, and is false
    // again once the reward has been paid.
    bool coin100 = false;
    // Opens the offer before asking for the ad, so that it is in place when the reward arrives.
    void Ask() {
        coin100 = true;
        ScreenRewards::AskCoin100(*this, coin100);
        MediationManager::Instance->get()->ShowRewardedAd();
    }
};

TEST_F(MediationManagerTest, AWatchedRewardedAdPaysTheScreenOnceAndRunsTheCallbackOnce) {
    Start();
    Settle();
    e.prefs().SetInt("TotalScore", 10);
    Shop& shop = e.CreateObject("shop").AddComponent<Shop>();
    int called = 0;
    shop.coin100 = true;
    ScreenRewards::AskCoin100(shop, shop.coin100);
    ads().ShowRewardedAd([&] { ++called; });
    RunFor(0.1);
    EXPECT_EQ(LogLineCount("Rewarded ad opening."), 1);
    ASSERT_TRUE(mobile().WatchFullScreen());
    RunFor(0.1);
    EXPECT_EQ(e.prefs().GetInt("TotalScore"), 110);
    EXPECT_FALSE(shop.coin100);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(LogLineCount("Rewarded Ad Shown"), 1);
    EXPECT_EQ(LogLineCount("Rewarded ad closed."), 1);
    // The next video pays nothing more for the cleared offer.
    RunFor(1);
    ads().ShowRewardedAd();
    RunFor(0.1);
    ASSERT_TRUE(mobile().WatchFullScreen());
    RunFor(0.1);
    EXPECT_EQ(e.prefs().GetInt("TotalScore"), 110);
    EXPECT_EQ(called, 1);
}

// One way for a rewarded ad to end, with the coins the score must then hold.
struct EndCase {
    const char* name;
    bool watched;
    bool screenGone;  // the asking screen is destroyed while the ad plays
    int coins;
};

class RewardedEnd : public AdsFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RewardedEnd, PaysOnlyAWatchedVideoToALiveScreen) {
    const EndCase& c = GetParam();
    Start();
    Settle();
    engine::GameObject& holder = e.CreateObject("shop");
    Shop& shop = holder.AddComponent<Shop>();
    shop.Ask();
    RunFor(0.1);
    if (c.screenGone) {
        e.Destroy(&holder);
        RunFor(0.1);
    }
    ASSERT_TRUE(c.watched ? mobile().WatchFullScreen() : mobile().CloseFullScreen());
    RunFor(0.2);
    EXPECT_EQ(e.prefs().GetInt("TotalScore"), c.coins);
    EXPECT_EQ(LogLineCount("Rewarded ad closed."), 1);
    RunFor(1);
    EXPECT_NE(ads().rewardedAd, nullptr) << "loaded again after the close";
}

INSTANTIATE_TEST_SUITE_P(Ends, RewardedEnd,
                         ::testing::Values(EndCase{"Watched", true, false, 100},
                                           EndCase{"ClosedEarly", false, false, 0},
                                           EndCase{"WatchedAfterTheScreenWent", true, true, 0}),
                         CaseName<EndCase>);

// [SECTION] one full-screen ad at a time

struct CoveredCase {
    const char* name;
    const char* fills;
    std::function<void(MediationManager&)> cover;  // puts a full-screen ad on screen
    std::function<void(MediationManager&)> ask;    // a second show asked for meanwhile
};

class Covered : public AdsFixture, public ::testing::WithParamInterface<CoveredCase> {};

// The ad on screen plays on untouched: it is watched, pays, logs its close and lets app-open
// ads come back 3 game seconds later; the second request leaves no trace.
TEST_P(Covered, AShowAskedForWhileAFullScreenAdPlaysDoesNothing) {
    const CoveredCase& c = GetParam();
    Start(c.fills);
    Settle();
    e.prefs().SetInt("TotalScore", 10);
    Shop& shop = e.CreateObject("shop").AddComponent<Shop>();
    shop.coin100 = true;
    ScreenRewards::AskCoin100(shop, shop.coin100);
    c.cover(ads());
    RunFor(0.1);
    const bool mediated = mobile().fullScreen() != nullptr;
    ASSERT_TRUE(mediated || video().Showing().has_value());
    const std::size_t from = e.log().Lines().size();
    c.ask(ads());
    RunFor(0.1);
    EXPECT_EQ(LinesFrom(from), std::vector<std::string>{}) << "not even a failure to show";
    EXPECT_EQ(mobile().fullScreen() != nullptr, mediated) << "nothing opened over it";
    ASSERT_TRUE(mediated ? mobile().WatchFullScreen() : video().WatchShown());
    RunFor(0.2);
    EXPECT_EQ(e.prefs().GetInt("TotalScore"), 110) << "the ad that played pays";
    EXPECT_EQ(mobile().fullScreen(), nullptr);
    EXPECT_FALSE(video().Showing().has_value());
    EXPECT_TRUE(ads().showAppOpenAd);
    RunFor(3.2);
    EXPECT_FALSE(ads().showAppOpenAd) << "app-open ads come back after the close";
    application().SetPaused(true);
    application().SetPaused(false);
    ASSERT_NE(mobile().fullScreen(), nullptr);
    EXPECT_EQ(mobile().fullScreen()->kind(), sdk::AdKind::AppOpen);
}

const auto kRewarded = [](MediationManager& m) { m.ShowRewardedAd(); };
const auto kInterstitial = [](MediationManager& m) { m.ShowInterstitialAd(); };
const auto kAppOpen = [](MediationManager& m) { m.ShowAppOpenAd(); };

INSTANTIATE_TEST_SUITE_P(
    Requests, Covered,
    // With no mediated rewarded ad, the second network's rewarded video covers the screen.
    ::testing::Values(CoveredCase{"RewardedOverRewarded", "all=fill", kRewarded, kRewarded},
                      CoveredCase{"InterstitialOverRewarded", "all=fill", kRewarded, kInterstitial},
                      CoveredCase{"AppOpenOverRewarded", "all=fill", kRewarded, kAppOpen},
                      CoveredCase{"RewardedOverVideo", "rewarded=never", kRewarded, kRewarded},
                      CoveredCase{"InterstitialOverVideo", "rewarded=never", kRewarded,
                                  kInterstitial},
                      CoveredCase{"AppOpenOverVideo", "rewarded=never", kRewarded, kAppOpen}),
    CaseName<CoveredCase>);

// [SECTION] the second network in place of a format not ready

struct StandInCase {
    // A show request under given fills, and whether the second network's video must appear as a
    // result.
    const char* name;
    const char* fills;
    std::function<void(MediationManager&)> show;
    bool coveredAlready;  // a mediated interstitial is on screen when the show is asked for
    bool videoShows;
};

class SecondNetwork : public AdsFixture, public ::testing::WithParamInterface<StandInCase> {};

TEST_P(SecondNetwork, StandsInOnlyForAFormatNotReadyAndNeverOverAnotherAd) {
    const StandInCase& c = GetParam();
    Start(c.fills);
    Settle();
    if (c.coveredAlready) {
        ads().ShowInterstitialAd();
        RunFor(0.1);
    }
    c.show(ads());
    RunFor(0.1);
    EXPECT_EQ(video().Showing().has_value(), c.videoShows);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SecondNetwork,
    ::testing::Values(StandInCase{"RewardedLoaded", "all=fill",
                                  [](MediationManager& m) { m.ShowRewardedAd(); }, false, false},
                      StandInCase{"RewardedNotReady", "rewarded=never",
                                  [](MediationManager& m) { m.ShowRewardedAd(); }, false, true},
                      // An interstitial not ready shows nothing in its place.
                      StandInCase{"InterstitialNotReady", "interstitial=fail",
                                  [](MediationManager& m) { m.ShowInterstitialAd(); }, false,
                                  false},
                      // Slot 1's ad is on screen, so it is not ready: still no video over it.
                      StandInCase{"NotOverAnInterstitialOnScreen", "all=fill",
                                  [](MediationManager& m) { m.ShowInterstitialAd(); }, true, false},
                      StandInCase{"NothingReadyAnywhere", "all=never",
                                  [](MediationManager& m) { m.ShowRewardedAd(); }, false, false}),
    CaseName<StandInCase>);

// A request the second network serves runs its callback once its video is watched to its
// end, as a mediated rewarded ad does; a skipped video runs nothing.
TEST_F(MediationManagerTest, TheSecondNetworksRewardedVideoRunsTheRequestsCallback) {
    Start("rewarded=never");
    Settle();
    int called = 0;
    for (const bool watched : {true, false}) {
        ads().ShowRewardedAd([&] { ++called; });
        RunFor(0.1);
        ASSERT_TRUE(video().Showing().has_value());
        ASSERT_TRUE(watched ? video().WatchShown() : video().CloseShown());
        RunFor(1);  // the placement loads again
    }
    EXPECT_EQ(called, 1);
}

// [SECTION] app-open ad

TEST_F(MediationManagerTest, ReturningToTheAppShowsTheAppOpenAdUnlessAFullScreenAdJustClosed) {
    Start();
    Settle();
    ASSERT_TRUE(ads().IsAppOpenAdAvailable());
    ads().ShowInterstitialAd();
    RunFor(0.1);
    mobile().CloseFullScreen();
    RunFor(1);
    application().SetPaused(true);
    application().SetPaused(false);
    RunFor(0.1);
    EXPECT_EQ(mobile().fullScreen(), nullptr) << "within 3 s of the close";
    RunFor(2.5);
    auto* top = ads().bannerView.get();
    application().SetPaused(true);
    application().SetPaused(false);
    ASSERT_NE(mobile().fullScreen(), nullptr);
    EXPECT_EQ(mobile().fullScreen()->kind(), sdk::AdKind::AppOpen);
    EXPECT_NE(ads().bannerView.get(), top) << "both banners are hidden and replaced";
    EXPECT_FALSE(ads().bannerView->visible());
}

TEST_F(MediationManagerTest, AnExpiredAppOpenAdIsNotShownAndAFreshOneTakesItsPlace) {
    Start();
    Settle();
    ASSERT_TRUE(ads().IsAppOpenAdAvailable());
    e.clock().Advance(std::chrono::hours(4) + std::chrono::seconds(1));
    EXPECT_FALSE(ads().IsAppOpenAdAvailable());
    application().SetPaused(true);
    application().SetPaused(false);
    EXPECT_EQ(mobile().fullScreen(), nullptr);
    RunFor(1);
    EXPECT_TRUE(ads().IsAppOpenAdAvailable()) << "loaded again";
    application().SetPaused(true);
    application().SetPaused(false);
    ASSERT_NE(mobile().fullScreen(), nullptr);
    EXPECT_EQ(mobile().fullScreen()->kind(), sdk::AdKind::AppOpen);
}

// [SECTION] paid-event line

struct PaidCase {
    // Names the case in the test output; the other fields are the two inputs and the exact line
    // expected.
    const char* name;
    const char* sentence;
    sdk::AdValue value;
    const char* line;
};

// Needs no engine or fixture, because the line is built from the two arguments alone.
class PaidLine : public ::testing::TestWithParam<PaidCase> {};

TEST_P(PaidLine, FormatsTheSentenceCurrencyAndValue) {
    const PaidCase& c = GetParam();
    EXPECT_EQ(PaidEventLine(c.sentence, c.value), c.line);
}

// The value is written as it stands, without scaling: 1250 stays 1250 and -5 keeps its sign.
// 9876543210123 does not fit in 32 bits, so it would come out changed if it passed through a
// narrower integer on the way.
INSTANTIATE_TEST_SUITE_P(
    Lines, PaidLine,
    ::testing::Values(
        PaidCase{"Banner",
                 "Banner ad received a paid event.",
                 {"USD", 1250},
                 "Banner ad received a paid event. (currency: USD, value: 1250"},
        PaidCase{"BeyondThirtyTwoBits",
                 "Rewarded ad received a paid event.",
                 {"EUR", 9876543210123LL},
                 "Rewarded ad received a paid event. (currency: EUR, value: 9876543210123"},
        PaidCase{"Negative",
                 "Interstitial ad received a paid event.",
                 {"JPY", -5},
                 "Interstitial ad received a paid event. (currency: JPY, value: -5"}),
    CaseName<PaidCase>);

}  // namespace
}  // namespace ads
