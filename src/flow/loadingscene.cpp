#include "loadingscene.h"

#include "ads/MediationManager.h"
#include "engine/Engine.h"

namespace flow {

void loadingscene::Start() {
    StartCoroutine(LoadLevel());
}

engine::Routine loadingscene::LoadLevel() {
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->ShowNAtiveBannerAd();
    const std::shared_ptr<engine::AsyncOperation> load = engine().LoadSceneAsync(levelName);
    // The new scene is held back once it is ready, so that this screen can still say so and
    // take its overlay down: the engine replaces this scene in the frame the load lets go.
    load->allowSceneActivation = false;
    constexpr float kReady = 0.9f;
    while (!load->isDone() && load->progress() < kReady) {
        ShowProgress(load->progress());
        co_await engine::NextFrame{};
    }
    ShowProgress(load->isDone() ? 1.0f : load->progress());
    log().Info("Loading complete");
    if (loadobj)
        loadobj->SetActive(false);
    load->allowSceneActivation = true;
}

void loadingscene::ShowProgress(float progress) {
    ui::Image* bar = loadingBarFiller.get();
    if (!bar)
        return;
    bar->SetFillAmount(progress);
    // The last stretch of a load shows no progress of its own: the bar reads full.
    if (bar->fillAmount() > 0.8f)
        bar->SetFillAmount(1.0f);
}

}  // namespace flow
