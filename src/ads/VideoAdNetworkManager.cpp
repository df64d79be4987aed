#include "VideoAdNetworkManager.h"

#include <string>
#include <utility>

#include "ScreenRewards.h"
#include "engine/Engine.h"
#include "game/PrefKeys.h"

namespace ads {

namespace {

// The game ships for Android; the iOS identifier is kept for a build there.
constexpr bool kRunsOnIos = false;

}  // namespace

void VideoAdNetworkManager::Awake() {
    // The newest instance wins here, the reverse of KeepFirst. Only the earlier component is
    // destroyed, not the object it sits on.
    if (VideoAdNetworkManager* earlier = instance->get(); earlier && earlier != this)
        engine().Destroy(earlier);
    instance = engine::Handle<VideoAdNetworkManager>(*this);
}

void VideoAdNetworkManager::Start() {
    InitializeAds();
}

sdk::VideoAds* VideoAdNetworkManager::Network() const {
    return engine().TryGet<sdk::VideoAds>();
}

void VideoAdNetworkManager::InitializeAds() {
    sdk::VideoAds* network = Network();
    if (!network)
        return;
    if (network->isInitialized()) {
        log().Info("Advertisement is Initialized");
        return;
    }
    _gameId = kRunsOnIos ? _iOSGameId : _androidGameId;
    const engine::Handle<VideoAdNetworkManager> self(*this);
    // The callbacks are matched by position: completion first, then failure. Both go through the
    // Handle, so an answer for a replaced instance is ignored.
    network->Initialize(_gameId, _testMode,
                        {[self] {
                             if (auto* m = self.get())
                                 m->OnInitializationComplete();
                         },
                         [self](sdk::VideoInitError error, const std::string& message) {
                             if (auto* m = self.get())
                                 m->OnInitializationFailed(error, message);
                         }});
}

sdk::VideoLoadListener VideoAdNetworkManager::LoadListener() {
    const engine::Handle<VideoAdNetworkManager> self(*this);
    return {[self](const std::string& placement) {
                if (auto* m = self.get())
                    m->OnAdLoaded(placement);
            },
            [self](const std::string& placement, sdk::VideoLoadError error,
                   const std::string& message) {
                if (auto* m = self.get())
                    m->OnFailedToLoad(placement, error, message);
            }};
}

void VideoAdNetworkManager::Load(const std::string& placement) {
    if (sdk::VideoAds* network = Network())
        network->Load(placement, LoadListener());
}

void VideoAdNetworkManager::LoadInerstitialAd() {
    Load(kInterstitialPlacement);
}

void VideoAdNetworkManager::LoadRewardedAd() {
    Load(kRewardedPlacement);
}

bool VideoAdNetworkManager::showing() const {
    const sdk::VideoAds* network = Network();
    return network && !network->showingPlacement().empty();
}

bool VideoAdNetworkManager::ShowIfReady(const std::string& placement, ShowEnds ends) {
    sdk::VideoAds* network = Network();
    if (!network || !network->IsLoaded(placement) || showing())
        return false;
    ends_ = std::move(ends);
    const engine::Handle<VideoAdNetworkManager> self(*this);
    network->Show(placement,
                  {[self](const std::string& p, sdk::VideoShowError e, const std::string& m) {
                       if (auto* v = self.get())
                           v->OnShowFailure(p, e, m);
                   },
                   [self](const std::string& p) {
                       if (auto* v = self.get())
                           v->OnShowStart(p);
                   },
                   [self](const std::string& p) {
                       if (auto* v = self.get())
                           v->OnShowClick(p);
                   },
                   [self](const std::string& p, sdk::VideoShowCompletion state) {
                       if (auto* v = self.get())
                           v->OnShowComplete(p, state);
                   }});
    return true;
}

void VideoAdNetworkManager::OnInitializationComplete() {
    log().Info("Vantix Ads initialization complete.");
    // Loading waits for this callback, so both placements are requested only once the SDK has
    // reported that it is ready.
    LoadInerstitialAd();
    LoadRewardedAd();
}

void VideoAdNetworkManager::OnInitializationFailed(sdk::VideoInitError error,
                                                   const std::string& message) {
    log().Info("Vantix Ads Initialization Failed: " + std::string(sdk::ToString(error)) + " - " +
               message);
}

void VideoAdNetworkManager::OnAdLoaded(const std::string& placement) {
    log().Info("Vantix Ad Loaded: " + placement);
}

void VideoAdNetworkManager::OnFailedToLoad(const std::string& placement, sdk::VideoLoadError error,
                                           const std::string& message) {
    log().Info("Error showing Ad Unit " + placement + ": " + std::string(sdk::ToString(error)) +
               " - " + message);
}

void VideoAdNetworkManager::OnShowFailure(const std::string& placement,
                                          sdk::VideoShowError /*error*/,
                                          const std::string& /*message*/) {
    log().Info("OnVantixAdsShowFailure");
    // Only the show that held the time gives it back: a show that failed before starting
    // never stopped it, and another one may be playing.
    if (placement == playing_)
        RestoreTime();
    Load(placement);
    End(false);
}

void VideoAdNetworkManager::OnShowStart(const std::string& placement) {
    log().Info("OnVantixAdsShowStart");
    playing_ = placement;
    // Must be read before the scale is set to 0, or RestoreTime would bring back 0 and leave the
    // game frozen. With a scale of 1, 1 is saved, the game stops, and the end of the show sets 1
    // again.
    timeScaleBeforeShow_ = time().timeScale();
    time().SetTimeScale(0);
}

void VideoAdNetworkManager::OnShowClick(const std::string& /*placement*/) {
    log().Info("OnVantixAdsShowClick");
}

void VideoAdNetworkManager::OnShowComplete(const std::string& placement,
                                           sdk::VideoShowCompletion state) {
    log().Info("OnVantixAdsShowComplete " + std::string(sdk::ToString(state)));
    // Back to the time of before the show first: a skip through home after success sets it
    // for the menu itself.
    RestoreTime();
    if (placement == kRewardedPlacement && state == sdk::VideoShowCompletion::COMPLETED) {
        prefs().SetInt(game::Keys::WatchYes, 1);
        log().Info("completedvideo");
        ScreenRewards::PayCompletedVideo(engine());
    }
    // A shown video is used up: have the next one ready.
    Load(placement);
    End(state == sdk::VideoShowCompletion::COMPLETED);
}

void VideoAdNetworkManager::End(bool watched) {
    // Taken first: a callback may ask for the next show.
    const ShowEnds ends = std::exchange(ends_, {});
    if (watched && ends.watched)
        ends.watched();
    if (ends.ended)
        ends.ended();
}

void VideoAdNetworkManager::RestoreTime() {
    // The saved scale is used once and then emptied, so a call with no show in progress leaves the
    // current time scale untouched.
    if (timeScaleBeforeShow_) {
        time().SetTimeScale(*timeScaleBeforeShow_);
        timeScaleBeforeShow_.reset();
    }
    playing_.clear();
}

}  // namespace ads
