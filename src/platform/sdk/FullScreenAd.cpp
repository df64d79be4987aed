/*
 * Runs a full-screen ad from show to close with a few flags and a countdown. StartShow claims the
 * screen in the shared MobileAds object, Play counts down each frame, and Close gives the screen
 * back. State changes at once, while handlers hear of it later through Raise, in the order raised.
 * An ad must be owned by a shared_ptr, since showing and raising call shared_from_this.
 */
#include "FullScreenAd.h"

#include <utility>

#include "MobileAds.h"

namespace sdk {

FullScreenAd::FullScreenAd(MobileAds& sdk, AdKind kind, std::string unitId, float playSeconds)
    : sdk_(sdk), kind_(kind), unitId_(std::move(unitId)), playSeconds_(playSeconds) {}

InterstitialAd::InterstitialAd(MobileAds& sdk, std::string unitId)
    : FullScreenAd(sdk, AdKind::Interstitial, std::move(unitId), MobileAds::kInterstitialSeconds) {}
RewardedAd::RewardedAd(MobileAds& sdk, std::string unitId)
    : FullScreenAd(sdk, AdKind::Rewarded, std::move(unitId), MobileAds::kRewardedSeconds) {}
AppOpenAd::AppOpenAd(MobileAds& sdk, std::string unitId)
    : FullScreenAd(sdk, AdKind::AppOpen, std::move(unitId), MobileAds::kAppOpenSeconds) {}

void FullScreenAd::Destroy() {
    destroyed_ = true;
}

ShownAd FullScreenAd::shown() const {
    return {kind_, AdPosition::Absolute, 0, 0, {}, true, countdown_};
}

void FullScreenAd::StartShow(std::function<void(const Reward&)> onEarned) {
    const char* why = nullptr;
    if (destroyed_)
        why = "The ad has been destroyed.";
    else if (used_)
        why = "The ad has already been shown.";
    else if (sdk_.fullScreen())
        why = "Another full-screen ad is showing.";
    // A refused show leaves used_ unset, so an ad turned away because another is up can still be
    // shown later.
    if (why) {
        Raise([error = AdError{1, why}](FullScreenAd& ad) {
            // The handler is copied first, so it may replace or clear the ad's own member while it
            // runs.
            if (auto handler = ad.OnAdFullScreenContentFailed)
                handler(error);
        });
        return;
    }
    used_ = true;
    onScreen_ = true;
    earned_ = false;
    countdown_ = playSeconds_;
    onEarned_ = std::move(onEarned);
    sdk_.current_ = shared_from_this();
    // current_ is only a weak reference; this one keeps the ad alive if the caller drops its
    // pointer during the show.
    sdk_.playing_.push_back(shared_from_this());
    Raise([](FullScreenAd& ad) {
        if (auto handler = ad.OnAdFullScreenContentOpened)
            handler();
    });
    Raise([](FullScreenAd& ad) {
        if (auto handler = ad.OnAdImpressionRecorded)
            handler();
    });
    Raise([](FullScreenAd& ad) {
        if (auto handler = ad.OnAdPaid)
            handler({MobileAds::kCurrency, MobileAds::kImpressionMicros});
    });
}

void FullScreenAd::Play(float seconds) {
    if (!onScreen_ || countdown_ <= 0)
        return;
    // For a 15-second ad, frames adding up to 15 bring this to zero and earn the reward, which
    // then stands even if the ad is closed with `watched` false.
    countdown_ -= seconds;
    if (countdown_ <= 0)
        Earn();
}

void FullScreenAd::Close(bool watched) {
    if (!onScreen_)
        return;
    // Earning comes before the closed event is raised, so the reward handler runs ahead of
    // OnAdFullScreenContentClosed.
    if (watched)
        Earn();
    onScreen_ = false;
    if (sdk_.current_.lock().get() == this)
        sdk_.current_.reset();
    Raise([](FullScreenAd& ad) {
        if (auto handler = ad.OnAdFullScreenContentClosed)
            handler();
    });
}

void FullScreenAd::Earn() {
    countdown_ = 0;
    if (earned_)
        return;
    earned_ = true;
    if (!onEarned_)
        return;
    Raise([](FullScreenAd& ad) {
        if (auto handler = ad.onEarned_)
            handler({"coins", 1});
    });
}

void FullScreenAd::Raise(std::function<void(FullScreenAd&)> event) {
    sdk_.Raise(shared_from_this(), std::move(event));
}

}  // namespace sdk
