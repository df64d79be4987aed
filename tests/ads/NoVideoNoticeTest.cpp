// The notice of a screen that asked for a rewarded video: told by the ad layer when neither
// network has a video to show, it shows its line for 2 seconds of real time, then hides it.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/NoVideoNotice.h"
#include "support/NamedCase.h"

namespace ads {
namespace {

using testing::AdsFixture;

// A screen's notice as the scenes build it: the notice object and its hidden line.
void AddNotice(engine::Engine& engine) {
    engine::GameObject& notice = engine.CreateObject("novideoNotice");
    engine::GameObject& line = engine.CreateObject("novideoLine", &notice.transform());
    line.SetActive(false);
    notice.AddComponentWith<NoVideoNotice>(
        [&](NoVideoNotice& n) { n.line = engine::Handle<engine::GameObject>(line); });
}

struct RequestCase {
    const char* name;
    const char* fills;
    bool noticeShows;
};

class NoVideoLine : public AdsFixture {
protected:
    static bool LineShown() {
        const NoVideoNotice* notice = NoVideoNotice::current->get();
        return notice && notice->line->activeInHierarchy();
    }
};

class NoVideo : public NoVideoLine, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(NoVideo, TheAskingScreenSaysSoOnlyWhenNoVideoCanCome) {
    const RequestCase& c = GetParam();
    Start(c.fills, AddNotice);
    Settle();
    ASSERT_NE(NoVideoNotice::current->get(), nullptr);
    ASSERT_FALSE(LineShown());
    ads().ShowRewardedAd();
    RunFor(0.1);
    EXPECT_EQ(LineShown(), c.noticeShows);
    EXPECT_EQ(mobile().fullScreen() != nullptr || video().Showing().has_value(), !c.noticeShows);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, NoVideo,
    ::testing::Values(RequestCase{"MediatedReady", "all=fill", false},
                      RequestCase{"OnlyTheSecondNetworkReady", "rewarded=fail", false},
                      RequestCase{"NeitherReady", "rewarded=fail,video=fail", true},
                      RequestCase{"NothingEverAnswers", "all=never", true}),
    CaseName<RequestCase>);

// Real time, so a popup that holds the game's time does not hold the line; a second request
// while it shows gives it 2 seconds from then.
TEST_F(NoVideoLine, TheLineShowsFor2RealSecondsFromTheLastRequest) {
    Start("all=never", AddNotice);
    Settle();
    e.time().SetTimeScale(0);
    ads().ShowRewardedAd();
    RunFor(1.5);
    EXPECT_TRUE(LineShown());
    ads().ShowRewardedAd();
    RunFor(1.9);
    EXPECT_TRUE(LineShown());
    RunFor(0.2);
    EXPECT_FALSE(LineShown());
}

}  // namespace
}  // namespace ads
