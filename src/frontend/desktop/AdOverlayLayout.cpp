#include "AdOverlayLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "LayoutFit.h"
#include "sdk/MobileAds.h"
#include "sdk/UserConsent.h"
#include "sdk/VideoAds.h"

namespace frontend::desktop {

namespace {

constexpr engine::Vec2 kScreen = LayoutFit::kReference;
// The close button of a full-screen ad: a thumb-sized square in from the top right corner.
constexpr float kCloseSide = 56;
constexpr float kCloseMargin = 16;
// Its countdown reads in a box along the top, from the other corner.
constexpr float kCountdownWidth = 330;
// The consent form: a dialog in the middle of the screen, its two buttons along its foot.
constexpr engine::Rect kFormRect{340, 150, 600, 420};
constexpr float kFormButtonWidth = 250;
constexpr float kFormButtonHeight = 64;
constexpr float kFormButtonMargin = 34;

bool IsRewarded(sdk::AdKind kind) {
    return kind == sdk::AdKind::Rewarded || kind == sdk::AdKind::Video;
}

const char* FullScreenTitle(sdk::AdKind kind) {
    switch (kind) {
        case sdk::AdKind::Rewarded:
            return "Test Ad: rewarded video";
        case sdk::AdKind::Video:
            return "Test Ad: video network";
        case sdk::AdKind::AppOpen:
            return "Test Ad: app open";
        default:
            return "Test Ad: interstitial";
    }
}

AdPanel BannerPanel(const sdk::ShownAd& ad) {
    AdPanel panel;
    panel.kind = AdPanel::Kind::Banner;
    panel.format = ad.kind;
    const float width = static_cast<float>(ad.size.width);
    const float height = static_cast<float>(ad.size.height);
    panel.rect =
        ad.position == sdk::AdPosition::Top
            ? engine::Rect{(kScreen.x - width) / 2, 0, width, height}
            : engine::Rect{static_cast<float>(ad.x), static_cast<float>(ad.y), width, height};
    panel.title = fmt::format("Test Ad {} x {}", ad.size.width, ad.size.height);
    return panel;
}

AdPanel FullScreenPanel(const sdk::ShownAd& ad) {
    AdPanel panel;
    panel.kind = AdPanel::Kind::FullScreen;
    panel.format = ad.kind;
    panel.rect = {0, 0, kScreen.x, kScreen.y};
    panel.close = {kScreen.x - kCloseMargin - kCloseSide, kCloseMargin, kCloseSide, kCloseSide};
    panel.title = FullScreenTitle(ad.kind);
    panel.countdownBox = {kCloseMargin, kCloseMargin, kCountdownWidth, kCloseSide};
    panel.countdown = CountdownText(ad);
    // The player should know what the close button costs before pressing it.
    panel.note = IsRewarded(ad.kind) && ad.countdown > 0 ? "Close it now and no reward is earned."
                                                         : "This is what the real ad would cover.";
    return panel;
}

AdPanel FormPanel() {
    AdPanel panel;
    panel.kind = AdPanel::Kind::ConsentForm;
    panel.format = sdk::AdKind::Banner;  // not an ad; the form has no format
    panel.rect = {0, 0, kScreen.x, kScreen.y};
    const engine::Rect f = kFormRect;
    panel.dialog = f;
    const float y = f.y + f.height - kFormButtonMargin - kFormButtonHeight;
    panel.consent = {f.x + kFormButtonMargin, y, kFormButtonWidth, kFormButtonHeight};
    panel.dismiss = {f.x + f.width - kFormButtonMargin - kFormButtonWidth, y, kFormButtonWidth,
                     kFormButtonHeight};
    panel.title = "Test consent form";
    return panel;
}

}  // namespace

AdsOnScreen ReadAdsOnScreen(const engine::Engine& engine) {
    AdsOnScreen shown;
    if (const auto* ads = engine.TryGet<sdk::MobileAds>())
        shown.ads = ads->Showing();
    if (const auto* video = engine.TryGet<sdk::VideoAds>()) {
        if (const std::optional<sdk::ShownAd> playing = video->Showing())
            shown.ads.push_back(*playing);
    }
    if (const auto* consent = engine.TryGet<sdk::UserConsent>())
        shown.consentForm = consent->formShowing();
    return shown;
}

AdTarget AdPanel::TargetAt(engine::Vec2 point) const {
    switch (kind) {
        case Kind::Banner:
            return rect.Contains(point) ? AdTarget::Banner : AdTarget::None;
        case Kind::FullScreen:
            return close.Contains(point) ? AdTarget::Close : AdTarget::Backdrop;
        case Kind::ConsentForm:
            if (consent.Contains(point))
                return AdTarget::Consent;
            return dismiss.Contains(point) ? AdTarget::Dismiss : AdTarget::Backdrop;
    }
    return AdTarget::None;
}

std::vector<AdPanel> LayOutAds(const AdsOnScreen& shown) {
    std::vector<AdPanel> panels;
    for (const sdk::ShownAd& ad : shown.ads) {
        if (!ad.fullScreen)
            panels.push_back(BannerPanel(ad));
    }
    for (const sdk::ShownAd& ad : shown.ads) {
        if (ad.fullScreen)
            panels.push_back(FullScreenPanel(ad));
    }
    if (shown.consentForm)
        panels.push_back(FormPanel());
    return panels;
}

std::string CountdownText(const sdk::ShownAd& ad) {
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, ad.countdown)));
    if (IsRewarded(ad.kind))
        return seconds > 0 ? fmt::format("Reward in {} s", seconds) : "Reward earned";
    return seconds > 0 ? fmt::format("Ad ends in {} s", seconds) : std::string();
}

}  // namespace frontend::desktop
