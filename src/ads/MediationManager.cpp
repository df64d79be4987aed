#include "MediationManager.h"

#include <fmt/format.h>

#include "KeepFirst.h"
#include "engine/Engine.h"

namespace ads {

void MediationManager::Awake() {
    KeepFirst(*this, Instance);
}

void MediationManager::NothingToShow(const char* entryPoint) {
    log().Info(fmt::format("MediationManager.{}: no ad loaded, nothing shown", entryPoint));
}

void MediationManager::ShowBannerAd() {
    NothingToShow("ShowBannerAd");
}

void MediationManager::HideBannerAd() {
    log().Info("MediationManager.HideBannerAd");
}

void MediationManager::ShowNAtiveBannerAd() {
    NothingToShow("ShowNAtiveBannerAd");
}

void MediationManager::HideNAtiveBannerAd() {
    log().Info("MediationManager.HideNAtiveBannerAd");
}

void MediationManager::ShowInterstitialAd() {
    NothingToShow("ShowInterstitialAd");
}

void MediationManager::ShowRewardedAd(std::function<void()> /*callback*/) {
    // No reward can be earned without a shown ad, so the callback never runs here.
    NothingToShow("ShowRewardedAd");
}

void MediationManager::AdsInitilize() {
    // May be asked for any number of times (the consent flow and the ad layer's own start
    // both ask); the initialisation itself comes with the ads SDK.
    log().Info("MediationManager.AdsInitilize: initialisation asked for");
}

}  // namespace ads
