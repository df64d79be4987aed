// The one object through which every screen reaches advertising. It lives for the whole run:
// the first instance marks itself to survive scene loads and keeps serving with what it has
// loaded; a duplicate from a later visit to its scene destroys itself.
//
// Every entry point returns at once, has no result and reports no error to its caller: the
// caller's flow (a popup, the next scene) never waits for an ad. Every SDK answer reaches the
// handlers here on the main loop, before any game code of the frame (the SDK queues them).
//
// [SECTION] initialisation
// [SECTION] banners
// [SECTION] interstitial slots
// [SECTION] rewarded ad
// [SECTION] app-open ad
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"
#include "sdk/AdTypes.h"
#include "sdk/BannerView.h"
#include "sdk/FullScreenAd.h"

namespace sdk {
class MobileAds;
}

namespace ads {

class MediationManager final : public engine::Component {
public:
    static inline engine::Static<engine::Handle<MediationManager>> Instance;

    MediationManager();

    std::string bannerId1 = "ca-app-pub-3940256099942544/6300978111";
    std::string nativeBannerId = "ca-app-pub-3940256099942544/6300978112";
    std::string interstititalId = "ca-app-pub-3940256099942544/1033173712";
    std::string interstitialId2 = "ca-app-pub-3940256099942544/1033173713";
    std::string rewdId = "ca-app-pub-3940256099942544/5224354917";
    std::string appOpenId = "ca-app-pub-3940256099942544/3419835294";

    std::shared_ptr<sdk::BannerView> bannerView;
    std::shared_ptr<sdk::BannerView> nativeBannerView;
    bool issdkinitialize = false;

    std::shared_ptr<sdk::InterstitialAd> interstitialAd;
    std::shared_ptr<sdk::InterstitialAd> interstitialAd2;
    std::shared_ptr<sdk::RewardedAd> rewardedAd;
    std::shared_ptr<sdk::AppOpenAd> appOpenAd1;
    const std::chrono::hours APPOPEN_TIMEOUT{4};
    engine::Clock::TimePoint appOpenExpireTime = engine::Clock::TimePoint::min();
    bool showAppOpenAd = false;
    std::function<void()> callBack;

    // [SECTION] initialisation -----------------------------------------------------------------

    // Starts the SDK initialisation again; its completion step runs once per run.
    void AdsInitilize();
    void PrintStatus(const std::string& text);

    // [SECTION] banners ------------------------------------------------------------------------

    void ShowBannerAd();
    void HideBannerAd();
    void RequestBannerAd();
    void ShowNAtiveBannerAd();
    void HideNAtiveBannerAd();
    void RequestNAtiveBannerAd();

    // [SECTION] interstitial slots -------------------------------------------------------------

    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd();
    void DestroyInterstitialAd();
    void RequestAndLoadInterstitialAd2();
    void ShowInterstitialAd2();
    void DestroyInterstitialAd2();

    // [SECTION] rewarded ad --------------------------------------------------------------------

    void RequestAndLoadRewardedAd();
    // `callback`, if given, runs once when the user earns the reward of a shown ad. With no
    // mediated rewarded ad held, the second network's rewarded video is shown if it has one;
    // with neither, the asking screen's NoVideoNotice says so. Every show entry point does
    // nothing while a full-screen ad of either network is on screen.
    void ShowRewardedAd(std::function<void()> callback = {});
    // Grants the first pending-reward key that is exactly 1.
    void userEarnRewd();

    // [SECTION] app-open ad --------------------------------------------------------------------

    bool IsAppOpenAdAvailable() const;
    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd();
    void DestroyAppOpenAd();
    void enableAppOpenState();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    sdk::MobileAds* Sdk() const;
    // The step the SDK's initialisation completion hands to the main loop.
    void InitialisationComplete();
    void RequestBanner(std::shared_ptr<sdk::BannerView>& view, const std::string& unit,
                       sdk::AdSize size, sdk::AdPosition position, bool native);
    void LoadInterstitial(int slot);
    void ShowInterstitial(int slot);
    void DestroyInterstitial(int slot);
    // A full-screen ad of either network is on screen.
    bool FullScreenOnScreen() const;
    // Shows the second network's rewarded video in place of a rewarded ad not ready; false
    // when it has none.
    bool ShowSecondNetworkVideo();
    void RunCallbackOnce();
    // The six events of a full-screen format, logged with its word ("Interstitial",
    // "Rewarded"); `reload` loads the format again after a close.
    void SubscribeFullScreen(sdk::FullScreenAd& ad, const std::string& format,
                             std::function<void(MediationManager&)> reload,
                             bool reloadAfterFailedShow);
    void RewardEarned();
    std::shared_ptr<sdk::InterstitialAd>& Slot(int slot) {
        return slot == 1 ? interstitialAd : interstitialAd2;
    }

    // A slot whose last load failed is loaded again when a show finds it empty.
    bool slotLoadFailed_[2] = {false, false};
};

}  // namespace ads
