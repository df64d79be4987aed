#include "MobileAds.h"

#include <algorithm>
#include <utility>

namespace sdk {

MobileAds::MobileAds(engine::Engine& engine) : engine_(engine) {}

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    dispatcher_.After(now(), kInitialiseSeconds, [this, onComplete = std::move(onComplete)] {
        dispatcher_.ToMain([this, onComplete] {
            initialized_ = true;
            if (onComplete)
                onComplete({});
        });
    });
}

void MobileAds::RunOnMainThread(std::function<void()> action) {
    dispatcher_.ToMain(std::move(action));
}

std::shared_ptr<BannerView> MobileAds::CreateBanner(std::string unitId, AdSize size,
                                                    AdPosition position, int x, int y) {
    auto view = std::make_shared<BannerView>(*this, std::move(unitId), size, position, x, y);
    // Expired and destroyed views are dropped here, so the list does not grow with each banner
    // made. It holds weak references, so the caller has to keep the returned pointer.
    std::erase_if(banners_, [](const std::weak_ptr<BannerView>& b) {
        auto v = b.lock();
        return !v || v->destroyed();
    });
    banners_.push_back(view);
    return view;
}

void MobileAds::Answer(AdKind kind, std::function<void()> loaded,
                       std::function<void(const AdError&)> failed) {
    // The setting is read now, so a later SetFills does not change a load under way. Asked at
    // 10.0, a failure falls due at 10.3 and a fill at 10.5; Never queues nothing, so neither
    // callback runs and the ad built for the load is released.
    switch (fills_.Get(kind)) {
        case Fill::Fill:
            dispatcher_.After(now(), kFillSeconds,
                              [this, loaded = std::move(loaded)] { dispatcher_.ToMain(loaded); });
            break;
        case Fill::Fail:
            dispatcher_.After(now(), kFailSeconds, [this, failed = std::move(failed)] {
                dispatcher_.ToMain([failed] { failed({3, "No fill."}); });
            });
            break;
        case Fill::Never:
            break;
    }
}

template <typename Ad>
void MobileAds::Load(AdKind kind, std::shared_ptr<Ad> ad, LoadDone<Ad> done) {
    // The waiting answer owns the ad until `done` receives it. `done` is called without a check,
    // so it must hold a function.
    Answer(
        kind, [ad, done] { done(ad, std::nullopt); },
        [done](const AdError& error) { done(nullptr, error); });
}

void MobileAds::LoadInterstitial(std::string unitId, const AdRequest& /*request*/,
                                 LoadDone<InterstitialAd> done) {
    Load(AdKind::Interstitial, std::make_shared<InterstitialAd>(*this, std::move(unitId)),
         std::move(done));
}

void MobileAds::LoadRewarded(std::string unitId, const AdRequest& /*request*/,
                             LoadDone<RewardedAd> done) {
    Load(AdKind::Rewarded, std::make_shared<RewardedAd>(*this, std::move(unitId)), std::move(done));
}

void MobileAds::LoadAppOpen(std::string unitId, const AdRequest& /*request*/,
                            LoadDone<AppOpenAd> done) {
    Load(AdKind::AppOpen, std::make_shared<AppOpenAd>(*this, std::move(unitId)), std::move(done));
}

std::vector<ShownAd> MobileAds::Showing() const {
    std::vector<ShownAd> out;
    for (const auto& weak : banners_) {
        if (auto view = weak.lock(); view && view->onScreen())
            out.push_back(view->shown());
    }
    if (const FullScreenAd* ad = fullScreen())
        out.push_back(ad->shown());
    return out;
}

bool MobileAds::EndFullScreen(bool watched) {
    auto ad = current_.lock();
    if (!ad)
        return false;
    ad->Close(watched);
    return true;
}

bool MobileAds::ClickBanner(AdKind kind) {
    for (const auto& weak : banners_) {
        // The first match in creation order takes the tap; a medium rectangle view counts as
        // Native, not Banner.
        if (auto view = weak.lock(); view && view->onScreen() && view->kind() == kind) {
            view->Click();
            return true;
        }
    }
    return false;
}

void MobileAds::DeliverCallbacks() {
    // Playing before delivering lets a reward earned in this frame reach its handler in the same
    // frame.
    if (auto ad = current_.lock())
        ad->Play(engine_.time().unscaledDeltaTime());
    dispatcher_.Deliver(now());
    // This follows the delivery, so an ad closed by one of the callbacks is released in the same
    // frame.
    std::erase_if(playing_,
                  [](const std::shared_ptr<FullScreenAd>& ad) { return !ad->onScreen(); });
}

// What the frame asked for goes to the SDK thread now, so that it is answered before it falls due.
void MobileAds::EndFrame() {
    dispatcher_.Flush();
}

void MobileAds::Restart() {
    // The fill settings are left alone, so loads after a restart are answered by the same rules as
    // before it.
    dispatcher_.Clear();
    banners_.clear();
    current_.reset();
    playing_.clear();
    initialized_ = false;
}

}  // namespace sdk
