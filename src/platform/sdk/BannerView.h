// A banner view of the mobile ads SDK stand-in: made by MobileAds::CreateBanner with a unit,
// a size and a place. It loads with a request, is shown or hidden (a view shown before its
// load completes appears once loaded), and is destroyed by its owner. Its seven events are
// raised on the SDK thread and reach their handlers on the main loop; a destroyed view
// raises nothing more.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "AdTypes.h"

namespace sdk {

class MobileAds;

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(MobileAds& sdk, std::string unitId, AdSize size, AdPosition position, int x, int y);

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdValue&)> OnAdPaid;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    // The player taps the banner: its landing page opens over the game and closes a moment
    // later (clicked, full-screen content opened, then closed).
    void Click();

    const std::string& unitId() const { return unitId_; }
    AdKind kind() const { return size_ == kMediumRectangleSize ? AdKind::Native : AdKind::Banner; }
    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }
    bool destroyed() const { return destroyed_; }
    // On screen: shown, loaded and not destroyed.
    bool onScreen() const { return visible_ && loaded_ && !destroyed_; }
    ShownAd shown() const;

private:
    // Counts an impression (and its paid event) the first time a loaded view is on screen.
    void MaybeImpression();
    // Raises `event` on the main loop unless the view is destroyed by then.
    void Raise(std::function<void(BannerView&)> event);

    MobileAds& sdk_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    int x_;
    int y_;
    bool loaded_ = false;
    bool visible_ = true;  // a new view shows unless hidden, as the SDK's own views do
    bool destroyed_ = false;
    bool impressionCounted_ = false;
    unsigned loadNumber_ = 0;  // answers to an earlier load are dropped
};

}  // namespace sdk
