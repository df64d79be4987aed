#include "LoadingOnMainMenu.h"

#include "ads/MediationManager.h"
#include "engine/Engine.h"
#include "game/SetShown.h"

namespace flow {

void LoadingOnMainMenu::Start() {
    time().SetTimeScale(1);
    if (firsttime) {
        if (auto* ads = ads::MediationManager::Instance->get())
            ads->ShowNAtiveBannerAd();
        if (loadingBarFiller)
            loadingBarFiller->SetFillAmount(0);
        return;
    }
    gameObject().SetActive(false);
    game::SetShown(MainCanvas, true);
}

void LoadingOnMainMenu::Update() {
    if (!loadingBarFiller)
        return;
    // Scaling by the frame time keeps the duration independent of the frame rate: at speed 0.2 a
    // 0.02 s frame adds 0.004.
    loadingBarFiller->SetFillAmount(loadingBarFiller->fillAmount() + Speed * time().deltaTime());
    if (loadingBarFiller->fillAmount() >= 1)
        HandOver();
}

void LoadingOnMainMenu::HandOver() {
    game::SetShown(MainCanvas, true);
    firsttime = false;
    gameObject().SetActive(false);
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->HideNAtiveBannerAd();
}

}  // namespace flow
