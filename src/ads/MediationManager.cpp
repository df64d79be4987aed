#include "MediationManager.h"

#include <string_view>

#include "BannerPlaces.h"
#include "NoVideoNotice.h"
#include "PaidEvent.h"
#include "ScreenRewards.h"
#include "VideoAdNetworkManager.h"
#include "engine/Engine.h"
#include "game/Counters.h"
#include "game/KeepFirst.h"
#include "game/PrefKeys.h"
#include "sdk/MobileAds.h"

namespace ads {

namespace {

struct PendingReward {
    std::string_view key;
    int coins;
    const char* line;
};
// Only the first key at exactly 1 is granted per reward.
constexpr PendingReward kPendingRewards[] = {
    {game::Keys::Watchvideo, 100, "Shop_WatchVideo"},
    {game::Keys::Doublecoin, 200, "Doublecoins"},
    {game::Keys::Skipit, 0, "LevelUnlocked"},
    {game::Keys::Skiplvlgameplay, 0, "NextLevelUnlocked"},
    {game::Keys::FreeModeReward, 0, "MissionStart"},
};

}  // namespace

MediationManager::MediationManager() {
    // Binds the name that SubscribeFullScreen later passes to Invoke, so the two strings must stay
    // the same.
    Answer("enableAppOpenState", [this] { enableAppOpenState(); });
}

sdk::MobileAds* MediationManager::Sdk() const {
    return engine().TryGet<sdk::MobileAds>();
}

void MediationManager::Awake() {
    if (!game::KeepFirst(*this, Instance))
        return;
    // The second network serves from the same long-lived object.
    gameObject().AddComponent<VideoAdNetworkManager>();
}

// [SECTION] initialisation -------------------------------------------------------------------

void MediationManager::Start() {
    AdsInitilize();
}

void MediationManager::AdsInitilize() {
    sdk::MobileAds* sdk = Sdk();
    if (!sdk)
        return;
    sdk->Initialize(
        [self = engine::Handle<MediationManager>(*this)](const sdk::InitializationStatus&) {
            // The status is not looked at; the step itself runs on the main loop next frame.
            MediationManager* m = self.get();
            if (!m || !m->Sdk())
                return;
            m->Sdk()->RunOnMainThread([self] {
                if (MediationManager* again = self.get())
                    again->InitialisationComplete();
            });
        });
}

void MediationManager::InitialisationComplete() {
    // Start and the consent flow both call AdsInitilize, so two completions can arrive. The first
    // sets the flag and requests the ads; without this check the second would destroy what is
    // already held and request it all again.
    if (issdkinitialize)
        return;
    issdkinitialize = true;
    PrintStatus("Initialization complete.");
    RequestBannerAd();
    RequestNAtiveBannerAd();
    RequestAndLoadRewardedAd();
    RequestAndLoadInterstitialAd();
    RequestAndLoadInterstitialAd2();
    // Has to follow RequestBannerAd: with a view in place this shows it, while without one it
    // would only request a view that stays hidden.
    ShowBannerAd();
    RequestAndLoadAppOpenAd();
}

void MediationManager::PrintStatus(const std::string& text) {
    log().Info(text);
}

// [SECTION] banners --------------------------------------------------------------------------

void MediationManager::RequestBanner(std::shared_ptr<sdk::BannerView>& view,
                                     const std::string& unit, sdk::AdSize size,
                                     sdk::AdPosition position, bool native) {
    PrintStatus("Requesting Banner ad.");
    // The reference is the manager's own member, so the old view is released before its
    // replacement exists, and the member stays null when there is no SDK to create one.
    if (view) {
        view->Destroy();
        view.reset();
    }
    sdk::MobileAds* sdk = Sdk();
    if (!sdk)
        return;
    view = sdk->CreateBanner(unit, size, position, native ? kNativeBannerX : 0,
                             native ? kNativeBannerY : 0);
    // The handlers live in the view and may fire late, so they look the manager up through the
    // Handle at the time of the event.
    const engine::Handle<MediationManager> self(*this);
    auto say = [self](std::string text) {
        if (MediationManager* m = self.get())
            m->PrintStatus(text);
    };
    view->OnBannerAdLoaded = [say, native] {
        say(native ? "Native Banner ad loaded." : "Banner ad loaded.");
    };
    view->OnBannerAdLoadFailed = [say, native](const sdk::AdError& error) {
        say(std::string(native ? "Native Banner ad failed to load with error: "
                               : "Banner ad failed to load with error: ") +
            error.message);
    };
    view->OnAdImpressionRecorded = [say, native] {
        say(native ? "Native Banner ad recorded an impression."
                   : "Banner ad recorded an impression.");
    };
    view->OnAdClicked = [say, native] {
        say(native ? "NAtive Banner ad recorded a click." : "Banner ad recorded a click.");
    };
    view->OnAdFullScreenContentOpened = [say, native] {
        say(native ? "Native Banner ad opening." : "Banner ad opening.");
    };
    view->OnAdFullScreenContentClosed = [self, native] {
        MediationManager* m = self.get();
        if (!m)
            return;
        m->PrintStatus(native ? "NAtive Banner ad closed." : "Banner ad closed.");
        if (native)
            m->RequestNAtiveBannerAd();
        else
            m->RequestBannerAd();
    };
    view->OnAdPaid = [say](const sdk::AdValue& value) {
        say(PaidEventLine("Banner ad received a paid event.", value));
    };
    view->LoadAd(sdk::AdRequest{});
    // A new view loads while hidden; it appears only when ShowBannerAd or ShowNAtiveBannerAd is
    // called on it.
    view->Hide();
}

void MediationManager::RequestBannerAd() {
    RequestBanner(bannerView, bannerId1, sdk::kBannerSize, sdk::AdPosition::Top, false);
}

void MediationManager::RequestNAtiveBannerAd() {
    RequestBanner(nativeBannerView, nativeBannerId, sdk::kMediumRectangleSize,
                  sdk::AdPosition::Absolute, true);
}

void MediationManager::ShowBannerAd() {
    // The view requested here starts hidden, so it takes another call to ShowBannerAd to put it on
    // screen.
    if (!bannerView) {
        RequestBannerAd();
        return;
    }
    bannerView->Show();
}

void MediationManager::HideBannerAd() {
    if (!bannerView)
        return;
    bannerView->Hide();
    // Hiding also replaces the view, so the next ShowBannerAd shows a newly requested ad instead
    // of the one just hidden.
    RequestBannerAd();
}

void MediationManager::ShowNAtiveBannerAd() {
    // Unlike ShowBannerAd, this does not request a view when none is held.
    if (!nativeBannerView)
        return;
    PrintStatus("Native");
    nativeBannerView->Show();
}

void MediationManager::HideNAtiveBannerAd() {
    if (!nativeBannerView)
        return;
    PrintStatus("Nonative");
    nativeBannerView->Hide();
    RequestNAtiveBannerAd();
}

// [SECTION] interstitial slots ---------------------------------------------------------------

void MediationManager::LoadInterstitial(int slot) {
    PrintStatus("Requesting Interstitial ad.");
    // A reference to the slot's member, so the reset below empties the slot itself. It stays empty
    // until the load is answered, and a show in between takes the not-ready path.
    std::shared_ptr<sdk::InterstitialAd>& held = Slot(slot);
    if (held) {
        held->Destroy();
        held.reset();
    }
    sdk::MobileAds* sdk = Sdk();
    if (!sdk)
        return;
    // The flags are indexed from 0 and the slots from 1: slot 1 uses entry 0 and slot 2 uses entry
    // 1. Callers must pass 1 or 2, because Slot treats other numbers as slot 2 but this index
    // would run past the array.
    slotLoadFailed_[slot - 1] = false;
    sdk->LoadInterstitial(
        slot == 1 ? interstititalId : interstitialId2, sdk::AdRequest{},
        [self = engine::Handle<MediationManager>(*this), slot](
            std::shared_ptr<sdk::InterstitialAd> ad, std::optional<sdk::AdError> error) {
            MediationManager* m = self.get();
            if (!m)
                return;
            if (error) {
                m->PrintStatus("Interstitial ad failed to load with error: " + error->message);
                m->slotLoadFailed_[slot - 1] = true;
                return;
            }
            // An answer may carry neither an error nor an ad; it counts as a failed load, so the
            // slot is not given a null ad to subscribe to.
            if (!ad) {
                m->PrintStatus("Interstitial ad failed to load.");
                m->slotLoadFailed_[slot - 1] = true;
                return;
            }
            m->PrintStatus("Interstitial ad loaded.");
            m->Slot(slot) = ad;
            m->SubscribeFullScreen(
                *ad, "Interstitial",
                [slot](MediationManager& again) { again.LoadInterstitial(slot); }, false);
        });
}

void MediationManager::SubscribeFullScreen(sdk::FullScreenAd& ad, const std::string& format,
                                           std::function<void(MediationManager&)> reload,
                                           bool reloadAfterFailedShow) {
    // The interstitial and rewarded formats share these handlers. The reload function takes the
    // manager as an argument, so it runs only on an instance the Handle has just found alive.
    const engine::Handle<MediationManager> self(*this);
    auto say = [self](std::string text) {
        if (MediationManager* m = self.get())
            m->PrintStatus(text);
    };
    ad.OnAdFullScreenContentOpened = [self, format] {
        if (MediationManager* m = self.get()) {
            m->PrintStatus(format + " ad opening.");
            // Full-screen ads can pause and resume the application. With the flag set, such a
            // resume does not make OnApplicationPause put an app-open ad on top of this one.
            m->showAppOpenAd = true;
        }
    };
    ad.OnAdFullScreenContentClosed = [self, format, reload] {
        if (MediationManager* m = self.get()) {
            m->PrintStatus(format + " ad closed.");
            // The flag is cleared by a delayed call and not here, so a resume that arrives just
            // after the close is still held back.
            m->Invoke("enableAppOpenState", 3);
            reload(*m);
        }
    };
    ad.OnAdImpressionRecorded = [say, format] { say(format + " ad recorded an impression."); };
    ad.OnAdClicked = [say, format] { say(format + " ad recorded a click."); };
    ad.OnAdFullScreenContentFailed = [self, format, reload,
                                      reloadAfterFailedShow](const sdk::AdError& error) {
        MediationManager* m = self.get();
        if (!m)
            return;
        m->PrintStatus(format + " ad failed to show with error: " + error.message);
        // A held rewarded ad that failed to show would fail again: it is released and a fresh
        // one loaded, so one failure does not end rewarded ads for the run.
        if (reloadAfterFailedShow)
            reload(*m);
    };
    ad.OnAdPaid = [say, format](const sdk::AdValue& value) {
        say(PaidEventLine(format + " ad received a paid event.", value));
    };
}

void MediationManager::ShowInterstitial(int slot) {
    if (FullScreenOnScreen())
        return;
    std::shared_ptr<sdk::InterstitialAd>& held = Slot(slot);
    if (held && held->CanShowAd()) {
        held->Show();
        return;
    }
    // Not ready: nothing is shown, not even the second network's video, so that the player's
    // next step never meets an ad it did not ask for.
    PrintStatus("Interstitial ad is not ready yet.");
    // Slot 2 always loads again here; slot 1 only when its last load failed, so that one
    // network failure does not leave it empty for the rest of the run.
    if (slot == 2 || (!held && slotLoadFailed_[0])) {
        LoadInterstitial(slot);
    }
}

bool MediationManager::FullScreenOnScreen() const {
    if (const sdk::MobileAds* sdk = Sdk(); sdk && sdk->fullScreen())
        return true;
    const VideoAdNetworkManager* video = VideoAdNetworkManager::instance->get();
    return video && video->showing();
}

bool MediationManager::ShowSecondNetworkVideo() {
    VideoAdNetworkManager* video = VideoAdNetworkManager::instance->get();
    if (!video)
        return false;
    const engine::Handle<MediationManager> self(*this);
    const bool shown = video->ShowIfReady(
        VideoAdNetworkManager::kRewardedPlacement,
        {.watched =
             [self] {
                 if (MediationManager* m = self.get())
                     m->RunCallbackOnce();
             },
         // Its videos hold the app-open ad off as this network's own full-screen ads do.
         .ended =
             [self] {
                 if (MediationManager* m = self.get())
                     m->Invoke("enableAppOpenState", 3);
             }});
    if (shown)
        showAppOpenAd = true;
    return shown;
}

void MediationManager::RequestAndLoadInterstitialAd() {
    LoadInterstitial(1);
}
void MediationManager::RequestAndLoadInterstitialAd2() {
    LoadInterstitial(2);
}
void MediationManager::ShowInterstitialAd() {
    ShowInterstitial(1);
}
void MediationManager::ShowInterstitialAd2() {
    ShowInterstitial(2);
}

void MediationManager::DestroyInterstitial(int slot) {
    // An empty slot is left alone, with no new load. A filled one is released and requested again
    // straight away, so destroying an ad also renews it.
    if (!Slot(slot))
        return;
    Slot(slot)->Destroy();
    Slot(slot).reset();
    LoadInterstitial(slot);
}

void MediationManager::DestroyInterstitialAd() {
    DestroyInterstitial(1);
}

void MediationManager::DestroyInterstitialAd2() {
    DestroyInterstitial(2);
}

// [SECTION] rewarded ad ----------------------------------------------------------------------

void MediationManager::RequestAndLoadRewardedAd() {
    // The held ad is released first. The reload after a failed show relies on this to get rid of
    // the ad that failed.
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    PrintStatus("Requesting Rewarded ad.");
    sdk::MobileAds* sdk = Sdk();
    if (!sdk)
        return;
    sdk->LoadRewarded(
        rewdId, sdk::AdRequest{},
        [self = engine::Handle<MediationManager>(*this)](std::shared_ptr<sdk::RewardedAd> ad,
                                                         std::optional<sdk::AdError> error) {
            MediationManager* m = self.get();
            if (!m)
                return;
            if (error) {
                m->PrintStatus("Rewarded ad failed to load with error: " + error->message);
                return;
            }
            if (!ad) {
                m->PrintStatus("Rewarded ad failed to load.");
                return;
            }
            m->PrintStatus("Rewarded ad loaded.");
            m->rewardedAd = ad;
            m->SubscribeFullScreen(
                *ad, "Rewarded", [](MediationManager& again) { again.RequestAndLoadRewardedAd(); },
                true);
        });
}

void MediationManager::ShowRewardedAd(std::function<void()> callback) {
    // One full-screen ad at a time: a second request while one plays must not touch it.
    if (FullScreenOnScreen())
        return;
    if (rewardedAd) {
        callBack = std::move(callback);
        rewardedAd->Show([self = engine::Handle<MediationManager>(*this)](const sdk::Reward&) {
            if (MediationManager* m = self.get())
                m->RewardEarned();
        });
        return;
    }
    PrintStatus("Rewarded ad is not ready yet.");
    RequestAndLoadRewardedAd();
    // The second network's rewarded video serves the request when it has one ready.
    callBack = std::move(callback);
    if (ShowSecondNetworkVideo())
        return;
    callBack = nullptr;
    // The screen that asked tells the player that no video comes.
    if (NoVideoNotice* notice = NoVideoNotice::current->get())
        notice->Show();
}

void MediationManager::RewardEarned() {
    userEarnRewd();
    ScreenRewards::PayCompletedVideo(engine());
    RunCallbackOnce();
    PrintStatus("Rewarded Ad Shown");
}

void MediationManager::RunCallbackOnce() {
    if (std::function<void()> once = std::move(callBack)) {
        callBack = nullptr;
        once();
    }
}

void MediationManager::userEarnRewd() {
    for (const PendingReward& reward : kPendingRewards) {
        if (prefs().GetInt(reward.key) != 1)
            continue;
        PrintStatus(reward.line);
        if (reward.coins > 0)
            game::GrantCoins(prefs(), log(), reward.coins);
        prefs().SetInt(reward.key, 0);
        return;
    }
}

// [SECTION] app-open ad ----------------------------------------------------------------------

bool MediationManager::IsAppOpenAdAvailable() const {
    // The null check must come first, since CanShowAd needs an ad. The expiry is exclusive: at
    // exactly appOpenExpireTime the ad no longer counts as available.
    return appOpenAd1 && appOpenAd1->CanShowAd() && engine().clock().Now() < appOpenExpireTime;
}

void MediationManager::RequestAndLoadAppOpenAd() {
    PrintStatus("Requesting App Open ad.");
    if (appOpenAd1) {
        appOpenAd1->Destroy();
        appOpenAd1.reset();
    }
    sdk::MobileAds* sdk = Sdk();
    if (!sdk)
        return;
    sdk->LoadAppOpen(appOpenId, sdk::AdRequest{},
                     [self = engine::Handle<MediationManager>(*this)](
                         std::shared_ptr<sdk::AppOpenAd> ad, std::optional<sdk::AdError> error) {
                         MediationManager* m = self.get();
                         if (!m)
                             return;
                         if (error || !ad) {
                             m->PrintStatus("App open ad failed to load with error: " +
                                            (error ? error->message : std::string("no ad")));
                             return;
                         }
                         m->PrintStatus("App open ad loaded.");
                         m->appOpenAd1 = ad;
                         // The lifetime is counted from the load and not from the request: an ad
                         // loaded at 10:00 is available until just before 14:00.
                         m->appOpenExpireTime = m->engine().clock().Now() + m->APPOPEN_TIMEOUT;
                         ad->OnAdFullScreenContentClosed = [self] {
                             if (MediationManager* again = self.get()) {
                                 again->PrintStatus("App open ad closed.");
                                 // This call comes first because it also brings the banner back.
                                 // RequestAndLoadAppOpenAd alone would release the ad but leave
                                 // the banner hidden.
                                 again->DestroyAppOpenAd();
                                 again->RequestAndLoadAppOpenAd();
                             }
                         };
                     });
}

void MediationManager::ShowAppOpenAd() {
    if (FullScreenOnScreen())
        return;
    // An expired ad is worth nothing: a fresh one takes its place for the next return.
    if (appOpenAd1 && engine().clock().Now() >= appOpenExpireTime) {
        RequestAndLoadAppOpenAd();
        return;
    }
    if (!IsAppOpenAdAvailable())
        return;
    appOpenAd1->Show();
    HideBannerAd();
    HideNAtiveBannerAd();
}

void MediationManager::DestroyAppOpenAd() {
    // With no ad held the banner is left as it is, so a stray call cannot make a hidden banner
    // appear.
    if (!appOpenAd1)
        return;
    appOpenAd1->Destroy();
    appOpenAd1.reset();
    ShowBannerAd();
}

void MediationManager::enableAppOpenState() {
    showAppOpenAd = false;
}

void MediationManager::OnApplicationPause(bool paused) {
    // Acts on the return to the foreground only, and not while the flag from another full-screen
    // ad is still set.
    if (!paused && !showAppOpenAd)
        ShowAppOpenAd();
}

}  // namespace ads
