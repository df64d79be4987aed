// The mobile ads SDK stand-in: answers by the fill settings after their delays, banners that
// appear once loaded and raise their events once on screen, full-screen ads that show once,
// one at a time, and earn their reward only when played to the end.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "SdkFixture.h"
#include "support/NamedCase.h"

namespace sdk {
namespace {

using MobileAdsTest = testing::SdkFixture;

TEST_F(MobileAdsTest, InitialisationCompletesForEveryCallOnTheMainThread) {
    int completions = 0;
    std::thread::id where;
    ads.Initialize([&](const InitializationStatus&) {
        ++completions;
        where = std::this_thread::get_id();
    });
    ads.Initialize([&](const InitializationStatus&) { ++completions; });
    RunFor(0.1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(ads.initialized());
    RunFor(0.2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(where, std::this_thread::get_id());
    EXPECT_TRUE(ads.initialized());
}

TEST_F(MobileAdsTest, AnActionForTheMainLoopRunsAtTheNextFrame) {
    int runs = 0;
    ads.RunOnMainThread([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    RunFrames(1);
    EXPECT_EQ(runs, 1);
}

// One row of the load table: the fill settings as text, how long to run, and what the callback
// must have delivered by then.
struct FillCase {
    const char* name;
    const char* fills;
    double after;  // seconds run after the load
    bool loaded;
    // The expected message; nullopt covers both a filled load and one still unanswered.
    std::optional<std::string> error;
};

class InterstitialLoads : public MobileAdsTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(InterstitialLoads, AnswerAsTheFillSays) {
    const FillCase& c = GetParam();
    ads.SetFills(*AdFills::Parse(c.fills));
    bool answered = false;
    std::shared_ptr<InterstitialAd> got;
    std::optional<AdError> error;
    ads.LoadInterstitial("unit", AdRequest{},
                         [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> failure) {
                             answered = true;
                             got = std::move(ad);
                             error = std::move(failure);
                         });
    RunFor(c.after);
    EXPECT_EQ(got != nullptr, c.loaded);
    EXPECT_EQ(answered, c.loaded || c.error.has_value());
    EXPECT_EQ(error ? std::optional<std::string>(error->message) : std::nullopt, c.error);
    if (got) {
        EXPECT_TRUE(got->CanShowAd());
    }
}

// At 0.55 s 33 frames have run and the ad is there; at 0.4 s, after 24 frames, it is not yet. A
// failure comes sooner, within the 21 frames of 0.35 s.
INSTANTIATE_TEST_SUITE_P(
    Fills, InterstitialLoads,
    ::testing::Values(FillCase{"FillsAfterHalfASecond", "all=fill", 0.55, true, std::nullopt},
                      FillCase{"NotBeforeHalfASecond", "all=fill", 0.4, false, std::nullopt},
                      FillCase{"Fails", "interstitial=fail", 0.35, false, "No fill."},
                      FillCase{"NeverAnswers", "interstitial=never", 10, false, std::nullopt},
                      // Another format's setting does not touch it.
                      FillCase{"OtherFormatFails", "rewarded=fail", 0.55, true, std::nullopt}),
    CaseName<FillCase>);

TEST_F(MobileAdsTest, ABannerShownBeforeItsLoadAppearsOnceLoadedAndCountsOneImpression) {
    auto view = ads.CreateBanner("unit", kMediumRectangleSize, AdPosition::Absolute, 0, 70);
    std::vector<std::string> events;
    view->OnBannerAdLoaded = [&] { events.push_back("loaded"); };
    view->OnAdImpressionRecorded = [&] { events.push_back("impression"); };
    view->OnAdPaid = [&](const AdValue& v) {
        events.push_back("paid " + v.currencyCode + " " + std::to_string(v.value));
    };
    view->LoadAd(AdRequest{});
    view->Show();
    EXPECT_TRUE(ads.Showing().empty());
    RunFor(0.6);
    ASSERT_EQ(ads.Showing().size(), 1u);
    const ShownAd shown = ads.Showing().front();
    EXPECT_EQ(shown.kind, AdKind::Native);
    EXPECT_EQ(shown.size, kMediumRectangleSize);
    EXPECT_EQ(shown.y, 70);
    view->Hide();
    view->Show();
    RunFor(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "impression", "paid USD 1250"}));
    view->Destroy();
    EXPECT_TRUE(ads.Showing().empty());
}

TEST_F(MobileAdsTest, ADestroyedViewRaisesNothingMore) {
    auto view = ads.CreateBanner("unit", kBannerSize, AdPosition::Top);
    int heard = 0;
    view->OnBannerAdLoaded = [&] { ++heard; };
    view->OnBannerAdLoadFailed = [&](const AdError&) { ++heard; };
    view->LoadAd(AdRequest{});
    view->Destroy();
    RunFor(1);
    EXPECT_EQ(heard, 0);
}

TEST_F(MobileAdsTest, ARewardedAdEarnsOnlyWhenPlayedToItsEnd) {
    std::shared_ptr<RewardedAd> ad;
    ads.LoadRewarded("unit", AdRequest{},
                     [&](std::shared_ptr<RewardedAd> a, std::optional<AdError>) { ad = a; });
    RunFor(0.6);
    ASSERT_NE(ad, nullptr);
    int earned = 0, closed = 0;
    ad->OnAdFullScreenContentClosed = [&] { ++closed; };
    ad->Show([&](const Reward&) { ++earned; });
    ASSERT_NE(ads.fullScreen(), nullptr);
    EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
    RunFor(MobileAds::kRewardedSeconds - 1);
    EXPECT_EQ(earned, 0);
    EXPECT_GT(ads.fullScreen()->countdown(), 0);
    RunFor(1.1);
    EXPECT_EQ(earned, 1) << "played to its end";
    EXPECT_EQ(closed, 0) << "still on screen until the player closes it";
    ads.CloseFullScreen();
    RunFor(0.1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(ads.fullScreen(), nullptr);
}

TEST_F(MobileAdsTest, OneFullScreenAdAtATimeAndEachShowsOnce) {
    std::vector<std::shared_ptr<InterstitialAd>> loaded;
    for (int i = 0; i < 2; ++i) {
        ads.LoadInterstitial("unit", AdRequest{},
                             [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError>) {
                                 loaded.push_back(a);
                             });
    }
    RunFor(0.6);
    ASSERT_EQ(loaded.size(), 2u);
    std::vector<std::string> failures;
    for (auto& ad : loaded)
        ad->OnAdFullScreenContentFailed = [&](const AdError& f) { failures.push_back(f.message); };
    loaded[0]->Show();
    loaded[1]->Show();
    RunFor(0.1);
    ads.WatchFullScreen();
    loaded[0]->Show();
    RunFor(0.1);
    EXPECT_EQ(failures, (std::vector<std::string>{"Another full-screen ad is showing.",
                                                  "The ad has already been shown."}));
}

TEST_F(MobileAdsTest, ARestartDropsEveryAnswerNotYetGiven) {
    int heard = 0;
    ads.Initialize([&](const InitializationStatus&) { ++heard; });
    ads.LoadRewarded("unit", AdRequest{},
                     [&](std::shared_ptr<RewardedAd>, std::optional<AdError>) { ++heard; });
    ads.Restart();
    RunFor(1);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(ads.initialized());
}

}  // namespace
}  // namespace sdk
