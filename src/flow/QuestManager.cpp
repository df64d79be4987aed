#include "QuestManager.h"

#include <string>

#include "GUIFunctions.h"
#include "LevelInPlay.h"
#include "Timer.h"
#include "ads/MediationManager.h"
#include "ads/ScreenRewards.h"
#include "app/Application.h"
#include "engine/Engine.h"

namespace flow {

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get())
        o->SetActive(shown);
}

void HideHud() {
    if (GUIFunctions* gui = GUIFunctions::Instance->get())
        gui->onHideHud();
}

void OpenSuccessPopup() {
    if (GUIFunctions* gui = GUIFunctions::Instance->get())
        gui->onSucesspopup();
}

bool DestroyCounterLevel(int level) {
    switch (level) {
        case 3:
        case 5:
        case 6:
        case 8:
        case 9:
        case 10:
            return true;
        default:
            return false;
    }
}

}  // namespace

void QuestManager::Awake() {
    // The groups follow the scene's mode until the start reads the saved one.
    if (mode == 3) {
        Show(carermode, false);
        Show(racemode, true);
    } else if (mode == 1) {
        Show(carermode, true);
        Show(racemode, false);
    }
    Answer("LoadingScreenOff", [this] {
        Show(loadingScreen, false);
        log().Info("off loading DScreen");
    });
}

void QuestManager::Start() {
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->HideNAtiveBannerAd();
    inaptutorial = prefs().GetInt("inapt");
    mode = prefs().GetInt("m");
    instance = engine::Handle<QuestManager>(*this);
    // A completed video pays the double reward and takes the skip home while this lives.
    ads::ScreenRewards::AskOutcome(*this, coinGive, skipLevel, [this] { onhomeSuccess(); });
    if (mode == 1) {
        Show(carermode, true);
        Show(racemode, false);
        if (ui::Text* counter = destroyobjcount.get()) {
            const bool shown = DestroyCounterLevel(LevelInPlay(mode));
            counter->gameObject().SetActive(shown);
            if (shown)
                counter->text = std::to_string(deathcounts);
        }
    } else if (mode == 3) {
        Show(carermode, false);
        Show(racemode, true);
    }
    if (auto* app = engine().TryGet<app::Application>())
        app->SetOrientation(app::ScreenOrientation::LandscapeLeft);
}

void QuestManager::ShowSuccessCamera() {
    Show(successcam, true);
    Show(maincas, false);
}

void QuestManager::oneatcomplete() {
    if (Timer* clock = Timer::Insatnce->get())
        clock->timerIsRunning = false;
    StartCoroutine(EatSequence());
}

void QuestManager::ondestoycomplete() {
    StartCoroutine(DestroySequence());
}

void QuestManager::onsleepcomplete() {
    StartCoroutine(SleepSequence());
}

void QuestManager::fail() {
    StartCoroutine(FailSequence());
}

engine::Routine QuestManager::EatSequence() {
    co_await engine::WaitForSeconds{3};
    ShowSuccessCamera();
    Show(particle, false);
    Show(mashroom, false);
    HideHud();
    co_await engine::WaitForSeconds{2};
    celebrate.Invoke();
    co_await engine::WaitForSeconds{8};
    OpenSuccessPopup();
}

engine::Routine QuestManager::DestroySequence() {
    ShowSuccessCamera();
    HideHud();
    co_await engine::WaitForSeconds{2};
    celebrate.Invoke();
    co_await engine::WaitForSeconds{6};
    OpenSuccessPopup();
}

engine::Routine QuestManager::SleepSequence() {
    ShowSuccessCamera();
    HideHud();
    co_await engine::WaitForSeconds{5};
    OpenSuccessPopup();
}

engine::Routine QuestManager::FailSequence() {
    ShowSuccessCamera();
    HideHud();
    co_await engine::WaitForSeconds{3};
    if (GUIFunctions* gui = GUIFunctions::Instance->get())
        gui->onFailpopup();
}

void QuestManager::RecordSuccess(bool replayCounts) {
    const int n = LevelInPlay(mode);
    const bool odd = n % 2 != 0;
    auto unlocksMore = [&](int saved) { return replayCounts ? saved >= n : saved == n; };
    if (mode == 1) {
        carreerlevelselction = odd;
        if (n == 0) {
            inaptutorial = 1;
            prefs().SetInt("inapt", 1);
        } else if (const int saved = prefs().GetInt("SavedQuest"); unlocksMore(saved)) {
            prefs().SetInt("SavedQuest", saved + 1);
        }
        log().Info("Career Mode Level Success" + std::to_string(n));
    } else if (mode == 3) {
        racelevelselection = odd;
        log().Info("Race Mode Level Success" + std::to_string(n));
        if (const int saved = prefs().GetInt("SavedQuest1"); unlocksMore(saved))
            prefs().SetInt("SavedQuest1", saved + 1);
    }
}

void QuestManager::LeavingAds() {
    if (auto* ads = ads::MediationManager::Instance->get()) {
        ads->HideNAtiveBannerAd();
        ads->ShowInterstitialAd();
    }
}

void QuestManager::next() {
    LeavingAds();
    Show(loadingScreen, true);
    Invoke("LoadingScreenOff", 2.5f);
    RecordSuccess(true);
    engine().LoadScene("InAppPurchase");
}

void QuestManager::onhomeSuccess() {
    LeavingAds();
    RecordSuccess(false);
    engine().LoadScene("MainMenu");
}

void QuestManager::Skip() {
    skipLevel = true;
    log().Error("SkipLevel");
    onhomeSuccess();
}

void QuestManager::TwoXReward() {
    coinGive = true;
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->ShowRewardedAd();
}

void QuestManager::onhome() {
    LeavingAds();
    engine().LoadScene("MainMenu");
}

void QuestManager::onRestart() {
    LeavingAds();
    engine().LoadScene("Loading");
}

}  // namespace flow
