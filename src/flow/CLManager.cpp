#include "CLManager.h"

#include "ads/MediationManager.h"
#include "engine/Engine.h"
#include "game/Scenes.h"

namespace flow {

void CLManager::Choose(int selectedLevel) {
    prefs().SetInt(chosenKey(), selectedLevel);
    // The tutorial level and the first level play without an interstitial.
    if (selectedLevel > 1) {
        if (auto* ads = ads::MediationManager::Instance->get())
            ads->ShowInterstitialAd();
        log().Info("ad shown");
    }
    engine().LoadScene(game::Scenes::kLoading);
}

}  // namespace flow
