// The second video-ad network: its start (initialise, then both placements), its log lines,
// and the completion handler that pays the screens that asked, with the time scale put back
// to what it was before the show.
#include <gtest/gtest.h>

#include <string>

#include "AdsFixture.h"
#include "ads/ScreenRewards.h"
#include "flow/QuestManager.h"
#include "support/NamedCase.h"

namespace ads {
namespace {

using testing::AdsFixture;

// Holds the one flag that ScreenRewards::AskCoin100 is given. The tests see the flag go false
// through this object after a paid show, so the request has to act on this field and not on a
// copy.
class Shop final : public engine::Component {
public:
    bool coin100 = false;
};

class VideoNetwork : public AdsFixture {
protected:
    // The menu scene with a shop and an outcome controller; the mediated network never answers,
    // so the second network serves every rewarded request.
    void StartWithScreens(bool coin100, bool coinGive, bool skipLevel) {
        // Registered only as a destination: the SkipMarkGoesHome case ends with this scene active,
        // while the other cases stay in "Menu".
        e.RegisterScene("MainMenu", [](engine::Engine& engine) { engine.CreateObject("menu"); });
        // The three flags are captured by value, so the builder does not depend on this call's
        // parameters when the scene is built.
        Start("all=never,video=fill", [=, this](engine::Engine& engine) {
            Shop& asking = engine.CreateObject("shop").AddComponent<Shop>();
            asking.coin100 = coin100;
            // Without the flag the shop exists but asks for nothing, so a completed video has no
            // shop offer to pay.
            if (coin100)
                ScreenRewards::AskCoin100(asking, asking.coin100);
            engine.CreateObject("QuestManager")
                .AddComponentWith<flow::QuestManager>([&](flow::QuestManager& q) {
                    q.coinGive = coinGive;
                    q.skipLevel = skipLevel;
                });
            // Kept as a handle because one test destroys the shop while the fixture still refers
            // to it.
            this->shop = engine::Handle<Shop>(asking);
        });
        Settle();
    }
    VideoAdNetworkManager& network() { return *VideoAdNetworkManager::instance->get(); }

    engine::Handle<Shop> shop;
};

TEST_F(VideoNetwork, StartsByInitialisingAndLoadingBothPlacements) {
    StartWithScreens(false, false, false);
    EXPECT_EQ(LogLineCount("Vantix Ads initialization complete."), 1);
    EXPECT_EQ(LogLineCount("Vantix Ad Loaded: video"), 1);
    EXPECT_EQ(LogLineCount("Vantix Ad Loaded: rewardedVideo"), 1);
    EXPECT_EQ(video().gameId(), network()._androidGameId);
    EXPECT_TRUE(video().testMode());
    network().InitializeAds();
    EXPECT_EQ(LogLineCount("Advertisement is Initialized"), 1);
}

TEST_F(VideoNetwork, LoadFailuresAreLoggedWithTheErrorKind) {
    Start("all=never,video=fail");
    Settle();
    EXPECT_EQ(LogLineCount("Error showing Ad Unit video: NO_FILL - no fill for placement video"),
              1);
    EXPECT_EQ(LogLineCount("Error showing Ad Unit rewardedVideo: NO_FILL - no fill for placement "
                           "rewardedVideo"),
              1);
    EXPECT_FALSE(network().ShowIfReady("rewardedVideo"));
}

// One show and its expected result. The three marks say which screens are asking, while coins is
// the expected rise of the score and not its final value.
struct CompleteCase {
    const char* name;
    const char* placement;
    bool watched;
    bool coin100, coinGive, skipLevel;
    // Set just before the show and expected back after it. Values other than 1 matter most, since
    // a handler that simply wrote 1 would pass with 1.
    float timeScaleBefore;
    int coins;       // paid by one show
    bool skipsHome;  // home after success runs
    // Last word of the completion log line, for example "OnVantixAdsShowComplete SKIPPED".
    const char* state;
};

class Completion : public VideoNetwork, public ::testing::WithParamInterface<CompleteCase> {};

TEST_P(Completion, PaysOnlyACompletedRewardedVideoAndPutsTheTimeBack) {
    const CompleteCase& c = GetParam();
    StartWithScreens(c.coin100, c.coinGive, c.skipLevel);
    e.prefs().SetInt("TotalScore", 40);
    e.time().SetTimeScale(c.timeScaleBefore);
    ASSERT_TRUE(network().ShowIfReady(c.placement));
    RunFor(0.1);
    EXPECT_EQ(LogLineCount("OnVantixAdsShowStart"), 1);
    EXPECT_EQ(e.time().timeScale(), 0) << "held while the video plays";
    ASSERT_TRUE(c.watched ? video().WatchShown() : video().CloseShown());
    RunFor(0.1);
    EXPECT_EQ(LogLineCount(std::string("OnVantixAdsShowComplete ") + c.state), 1);
    EXPECT_EQ(e.prefs().GetInt("TotalScore"), 40 + c.coins);
    const bool paid = std::string(c.placement) == "rewardedVideo" && c.watched;
    EXPECT_EQ(Logged("completedvideo"), paid);
    EXPECT_EQ(e.prefs().GetInt("WatchYes"), paid ? 1 : 0);
    if (c.coin100 && paid) {
        EXPECT_FALSE(shop->coin100) << "the offer is paid once";
    }
    if (c.skipsHome) {
        RunFor(0.1);
        EXPECT_EQ(e.activeScene(), "MainMenu");
    } else {
        EXPECT_EQ(e.time().timeScale(), c.timeScaleBefore);
        EXPECT_EQ(e.activeScene(), "Menu");
    }
}

// The rows that pay nothing for a skipped or interstitial video still set both coin marks, so a
// wrong payment would show up as 200 extra coins instead of passing unnoticed.
INSTANTIATE_TEST_SUITE_P(
    Shows, Completion,
    ::testing::Values(CompleteCase{"ShopOffer", "rewardedVideo", true, true, false, false, 1, 100,
                                   false, "COMPLETED"},
                      CompleteCase{"DoubleReward", "rewardedVideo", true, false, true, false, 1,
                                   100, false, "COMPLETED"},
                      CompleteCase{"BothMarks", "rewardedVideo", true, true, true, false, 1, 200,
                                   false, "COMPLETED"},
                      CompleteCase{"SkippedPaysNothing", "rewardedVideo", false, true, true, false,
                                   1, 0, false, "SKIPPED"},
                      CompleteCase{"TheInterstitialVideoPaysNothing", "video", true, true, true,
                                   false, 1, 0, false, "COMPLETED"},
                      // A paused screen stays paused after the video.
                      CompleteCase{"PausedStaysPaused", "rewardedVideo", false, false, false, false,
                                   0, 0, false, "SKIPPED"},
                      CompleteCase{"SlowMotionReturns", "rewardedVideo", true, false, false, false,
                                   0.5f, 0, false, "COMPLETED"},
                      CompleteCase{"SkipMarkGoesHome", "rewardedVideo", true, false, false, true, 1,
                                   0, true, "COMPLETED"}),
    CaseName<CompleteCase>);

TEST_F(VideoNetwork, TheDoubleRewardPaysForEveryCompletedVideo) {
    StartWithScreens(false, true, false);
    for (int show = 1; show <= 2; ++show) {
        ASSERT_TRUE(network().ShowIfReady("rewardedVideo")) << show;
        RunFor(0.1);
        video().WatchShown();
        RunFor(1);  // the placement loads again after its show
    }
    EXPECT_EQ(e.prefs().GetInt("TotalScore"), 200);
    EXPECT_TRUE(flow::QuestManager::instance->get()->coinGive);
}

TEST_F(VideoNetwork, AVideoCompletedAfterTheAskingScreensWentPaysNothing) {
    StartWithScreens(true, true, false);
    ASSERT_TRUE(network().ShowIfReady("rewardedVideo"));
    RunFor(0.1);
    e.Destroy(e.Find("shop"));
    e.Destroy(e.Find("QuestManager"));
    RunFor(0.1);
    video().WatchShown();
    RunFor(0.1);
    EXPECT_TRUE(Logged("completedvideo"));
    EXPECT_EQ(e.prefs().GetInt("TotalScore"), 0);
}

TEST_F(VideoNetwork, AFailedShowLeavesTheTimeScaleAsItWas) {
    StartWithScreens(false, false, false);
    e.time().SetTimeScale(0.5f);
    ASSERT_TRUE(network().ShowIfReady("rewardedVideo"));
    // A second show while one plays fails at the network.
    video().Show("video", {[this](const std::string& p, sdk::VideoShowError err,
                                  const std::string& m) { network().OnShowFailure(p, err, m); },
                           {},
                           {},
                           {}});
    RunFor(0.1);
    EXPECT_EQ(LogLineCount("OnVantixAdsShowFailure"), 1);
    EXPECT_EQ(e.time().timeScale(), 0) << "the first show still holds the game";
    video().CloseShown();
    RunFor(0.1);
    EXPECT_EQ(e.time().timeScale(), 0.5f);
}

}  // namespace
}  // namespace ads
