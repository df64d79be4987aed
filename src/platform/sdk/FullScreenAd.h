// The full-screen formats of the mobile ads SDK stand-in: interstitial, rewarded and
// app-open ads. Each comes from a load (MobileAds::Load...), can be shown once, covers the
// screen until the player closes it, and raises six events: opened, closed, failed to show,
// impression, click and paid. A rewarded ad earns its reward once it has played to its end;
// closed earlier it earns nothing. Only one full-screen ad is on screen at a time: a show
// while another is up fails.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "AdTypes.h"

namespace sdk {

class MobileAds;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(MobileAds& sdk, AdKind kind, std::string unitId, float playSeconds);
    virtual ~FullScreenAd() = default;

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void(const AdValue&)> OnAdPaid;

    // Loaded, not yet shown and not destroyed.
    bool CanShowAd() const { return !used_ && !destroyed_; }
    void Destroy();

    AdKind kind() const { return kind_; }
    bool destroyed() const { return destroyed_; }
    const std::string& unitId() const { return unitId_; }
    bool onScreen() const { return onScreen_; }
    float countdown() const { return countdown_; }
    ShownAd shown() const;

protected:
    // Starts the show; `onEarned` runs (on the main loop) once the ad has played to its end.
    void StartShow(std::function<void(const Reward&)> onEarned);

private:
    friend class MobileAds;
    // The SDK's frame: the countdown runs in real time while the ad is on screen.
    void Play(float seconds);
    // The player closes the ad; `watched` plays it to its end first.
    void Close(bool watched);
    void Earn();
    void Raise(std::function<void(FullScreenAd&)> event);

    MobileAds& sdk_;
    AdKind kind_;
    std::string unitId_;
    float playSeconds_;
    float countdown_ = 0;
    bool used_ = false;
    bool destroyed_ = false;
    bool onScreen_ = false;
    bool earned_ = false;
    std::function<void(const Reward&)> onEarned_;
};

class InterstitialAd final : public FullScreenAd {
public:
    InterstitialAd(MobileAds& sdk, std::string unitId);
    void Show() { StartShow({}); }
};

class RewardedAd final : public FullScreenAd {
public:
    RewardedAd(MobileAds& sdk, std::string unitId);
    void Show(std::function<void(const Reward&)> onUserEarnedReward) {
        StartShow(std::move(onUserEarnedReward));
    }
};

class AppOpenAd final : public FullScreenAd {
public:
    AppOpenAd(MobileAds& sdk, std::string unitId);
    void Show() { StartShow({}); }
};

}  // namespace sdk
