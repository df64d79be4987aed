// Where the ads and the consent form sit over the game: each format's place on the layout, the
// order they stack in, what a press on each part lands on, and the countdown texts.
#include "frontend/desktop/AdOverlayLayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "AdPlaces.h"
#include "sdk/AdTypes.h"

namespace frontend::desktop::testing {
namespace {

bool Same(engine::Rect a, engine::Rect b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

std::string Describe(engine::Rect r) {
    return "{" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
           ", " + std::to_string(r.height) + "}";
}

sdk::ShownAd Banner(sdk::AdPosition position, sdk::AdSize size, int x = 0, int y = 0) {
    const sdk::AdKind kind =
        size == sdk::kMediumRectangleSize ? sdk::AdKind::Native : sdk::AdKind::Banner;
    return {kind, position, x, y, size, false, 0};
}
sdk::ShownAd FullScreen(sdk::AdKind kind, float countdown) {
    return {kind, sdk::AdPosition::Absolute, 0, 0, {}, true, countdown};
}

struct LayoutCase {
    const char* what;
    sdk::ShownAd ad;
    AdPanel::Kind kind;
    engine::Rect rect;
    engine::Rect close;  // empty for banners
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }
};

class AdLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(AdLayout, PutsEachFormatAtItsPlaceOnTheLayout) {
    const LayoutCase& c = GetParam();
    const std::vector<AdPanel> panels = LayOutAds({{c.ad}, false});
    ASSERT_EQ(panels.size(), 1u);
    const AdPanel& panel = panels.front();
    EXPECT_EQ(panel.kind, c.kind);
    EXPECT_EQ(panel.format, c.ad.kind);
    EXPECT_TRUE(Same(panel.rect, c.rect)) << Describe(panel.rect);
    EXPECT_TRUE(Same(panel.close, c.close)) << Describe(panel.close);
    EXPECT_EQ(panel.covers(), c.kind != AdPanel::Kind::Banner);
    // What a press on the middle of the panel lands on.
    const AdTarget middle = panel.TargetAt(panel.rect.Center());
    EXPECT_EQ(middle, c.kind == AdPanel::Kind::Banner ? AdTarget::Banner : AdTarget::Backdrop);
    if (c.close.width > 0) {
        EXPECT_EQ(panel.TargetAt(c.close.Center()), AdTarget::Close);
    } else {
        // A banner takes no press beside it.
        EXPECT_EQ(panel.TargetAt({c.rect.x + c.rect.width + 1, c.rect.y + 1}), AdTarget::None);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, AdLayout,
    ::testing::Values(
        LayoutCase{"standard banner at the top centre",
                   Banner(sdk::AdPosition::Top, sdk::kBannerSize),
                   AdPanel::Kind::Banner,
                   {480, 0, 320, 50},
                   {}},
        LayoutCase{"medium rectangle at the game's place for it",
                   Banner(sdk::AdPosition::Absolute, sdk::kMediumRectangleSize, 0, 70),
                   AdPanel::Kind::Banner,
                   {0, 70, 300, 250},
                   {}},
        LayoutCase{"medium rectangle anywhere else",
                   Banner(sdk::AdPosition::Absolute, sdk::kMediumRectangleSize, 610, 300),
                   AdPanel::Kind::Banner,
                   {610, 300, 300, 250},
                   {}},
        LayoutCase{"medium rectangle at the top is centred",
                   Banner(sdk::AdPosition::Top, sdk::kMediumRectangleSize, 99, 99),
                   AdPanel::Kind::Banner,
                   {490, 0, 300, 250},
                   {}},
        LayoutCase{"interstitial", FullScreen(sdk::AdKind::Interstitial, 5),
                   AdPanel::Kind::FullScreen, kWholeScreen, kCloseButton},
        LayoutCase{"rewarded", FullScreen(sdk::AdKind::Rewarded, 15), AdPanel::Kind::FullScreen,
                   kWholeScreen, kCloseButton},
        LayoutCase{"app open", FullScreen(sdk::AdKind::AppOpen, 5), AdPanel::Kind::FullScreen,
                   kWholeScreen, kCloseButton},
        LayoutCase{"second network's video", FullScreen(sdk::AdKind::Video, 30),
                   AdPanel::Kind::FullScreen, kWholeScreen, kCloseButton}));

TEST(AdLayoutOrder, BannersUnderTheFullScreenAdUnderTheConsentForm) {
    // The SDK lists the full-screen ad wherever it likes; the layout still draws it over banners.
    const std::vector<AdPanel> panels = LayOutAds(
        {{FullScreen(sdk::AdKind::Interstitial, 5), Banner(sdk::AdPosition::Top, sdk::kBannerSize)},
         true});
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_EQ(panels[0].kind, AdPanel::Kind::Banner);
    EXPECT_EQ(panels[1].kind, AdPanel::Kind::FullScreen);
    EXPECT_EQ(panels[2].kind, AdPanel::Kind::ConsentForm);
    EXPECT_TRUE(LayOutAds({}).empty()) << "nothing shown, nothing drawn";
}

TEST(AdLayoutOrder, TheConsentFormHasTwoSeparateButtonsInsideTheScreen) {
    const std::vector<AdPanel> panels = LayOutAds({{}, true});
    ASSERT_EQ(panels.size(), 1u);
    const AdPanel& form = panels.front();
    EXPECT_TRUE(form.covers());
    EXPECT_EQ(form.TargetAt(form.consent.Center()), AdTarget::Consent);
    EXPECT_EQ(form.TargetAt(form.dismiss.Center()), AdTarget::Dismiss);
    EXPECT_EQ(form.TargetAt({4, 4}), AdTarget::Backdrop);
    for (const engine::Rect r : {form.consent, form.dismiss}) {
        EXPECT_GE(r.width, 120) << Describe(r);
        EXPECT_TRUE(kWholeScreen.Contains({r.x, r.y}) &&
                    kWholeScreen.Contains({r.x + r.width, r.y + r.height}))
            << Describe(r);
    }
}

struct CountdownCase {
    sdk::AdKind kind;
    float seconds;
    std::string text;
};

class Countdown : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(Countdown, SaysTheWholeSecondsLeftAndTheReward) {
    const CountdownCase& c = GetParam();
    EXPECT_EQ(CountdownText(FullScreen(c.kind, c.seconds)), c.text);
    const std::vector<AdPanel> panels = LayOutAds({{FullScreen(c.kind, c.seconds)}, false});
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels.front().countdown, c.text) << "the panel shows the same text";
    // A rewarded ad warns, while it counts, that closing it forfeits the reward.
    const bool warns = panels.front().note.find("no reward") != std::string::npos;
    EXPECT_EQ(warns,
              (c.kind == sdk::AdKind::Rewarded || c.kind == sdk::AdKind::Video) && c.seconds > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Countdown,
    ::testing::Values(CountdownCase{sdk::AdKind::Rewarded, 15, "Reward in 15 s"},
                      CountdownCase{sdk::AdKind::Rewarded, 14.01f, "Reward in 15 s"},
                      CountdownCase{sdk::AdKind::Rewarded, 0.2f, "Reward in 1 s"},
                      CountdownCase{sdk::AdKind::Rewarded, 0, "Reward earned"},
                      CountdownCase{sdk::AdKind::Video, 29.5f, "Reward in 30 s"},
                      CountdownCase{sdk::AdKind::Video, -0.5f, "Reward earned"},
                      CountdownCase{sdk::AdKind::Interstitial, 4.5f, "Ad ends in 5 s"},
                      CountdownCase{sdk::AdKind::AppOpen, 1, "Ad ends in 1 s"},
                      CountdownCase{sdk::AdKind::Interstitial, 0, ""}));

}  // namespace
}  // namespace frontend::desktop::testing
