#include "CLManager1.h"

#include "ads/MediationManager.h"
#include "engine/Engine.h"
#include "game/Scenes.h"

namespace flow {

void CLManager1::Choose(int selectedLevel) {
    // The race levels 0 and 1 play without an interstitial.
    if (selectedLevel > 1) {
        if (auto* ads = ads::MediationManager::Instance->get())
            ads->ShowInterstitialAd();
    }
    prefs().SetInt(chosenKey(), selectedLevel);
    engine().LoadScene(game::Scenes::kLoading);
}

}  // namespace flow
