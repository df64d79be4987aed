// A screen with no place for the native-style banner takes down one left showing by an
// earlier screen as it opens, and leaves the banner alone (no new load) when none shows.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/NoNativeBanner.h"

namespace ads {
namespace {

using testing::AdsFixture;

class NoNativeBannerTest : public AdsFixture {
protected:
    void OpenScreen() {
        e.RegisterScene("Screen", [](engine::Engine& engine) {
            engine.CreateObject("screen").AddComponent<NoNativeBanner>();
        });
        e.LoadScene("Screen");
        RunFor(0.1);
    }
};

TEST_F(NoNativeBannerTest, ABannerLeftShowingIsHiddenAsTheScreenOpens) {
    Start();
    Settle();
    ads().ShowNAtiveBannerAd();
    RunFor(0.1);
    ASSERT_TRUE(ads().nativeBannerView->onScreen());
    OpenScreen();
    ASSERT_NE(ads().nativeBannerView, nullptr);
    EXPECT_FALSE(ads().nativeBannerView->visible());
    EXPECT_EQ(LogLineCount("Nonative"), 1);
}

TEST_F(NoNativeBannerTest, AHiddenBannerIsLeftAsItIs) {
    Start();
    Settle();
    const sdk::BannerView* view = ads().nativeBannerView.get();
    OpenScreen();
    EXPECT_EQ(ads().nativeBannerView.get(), view) << "no new load";
    EXPECT_EQ(LogLineCount("Nonative"), 0);
}

}  // namespace
}  // namespace ads
