#include "PauseMenu.h"

#include "ads/MediationManager.h"
#include "engine/Engine.h"
#include "game/Scenes.h"
#include "game/SetShown.h"
#include "input/Input.h"

namespace freemode {

void PauseMenu::Pause() {
    if (paused_)
        return;
    paused_ = true;
    if (auto* ads = ads::MediationManager::Instance->get()) {
        ads->HideBannerAd();
        ads->HideNAtiveBannerAd();
    }
    time().SetTimeScale(0);
    game::SetShown(pausePanel, true);
}

void PauseMenu::Resume() {
    if (!paused_)
        return;
    paused_ = false;
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->ShowBannerAd();
    time().SetTimeScale(1);
    game::SetShown(pausePanel, false);
}

void PauseMenu::Home() {
    Resume();
    engine().LoadScene(game::Scenes::kMainMenu);
}

void PauseMenu::Update() {
    const auto* input = engine().TryGet<input::Input>();
    if (!input || !input->GetKeyDown(input::kBackKey))
        return;
    if (paused_)
        Resume();
    else
        Pause();
}

void PauseMenu::OnDestroy() {
    // Leaving the scene while paused must not leave the next one frozen.
    if (paused_)
        time().SetTimeScale(1);
}

}  // namespace freemode
