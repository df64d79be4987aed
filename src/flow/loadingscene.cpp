#include "loadingscene.h"

#include <algorithm>

#include "ads/MediationManager.h"
#include "engine/Engine.h"

namespace flow {

namespace {
// The last stretch of a load shows no progress of its own: from here on the bar reads full.
constexpr float kReadsFull = 0.8f;
}  // namespace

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
    // The screen holds for a time, so that it shows as long at any frame rate (ten frames at 60
    // a second), and for the engine's load, which takes frames; the bar follows the slower. It
    // reads full for at least one frame before the screen lets go, however long the frames.
    constexpr float kReady = 0.9f;
    constexpr double kHoldSeconds = 10.0 / 60;
    constexpr double kSlack = 1e-4;  // frame lengths summed in floats fall a hair short
    float shown = 0;
    bool readFull = false;
    for (double held = 0; !load->isDone(); held += time().unscaledDeltaTime()) {
        const float share = held + kSlack >= kHoldSeconds
                                ? kReady
                                : kReady * static_cast<float>(held / kHoldSeconds);
        shown = std::min(load->progress(), share);
        if (shown >= kReady && readFull)
            break;
        ShowProgress(shown);
        readFull = shown > kReadsFull;
        co_await engine::NextFrame{};
    }
    ShowProgress(load->isDone() ? 1.0f : shown);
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
    if (bar->fillAmount() > kReadsFull)
        bar->SetFillAmount(1.0f);
}

}  // namespace flow
