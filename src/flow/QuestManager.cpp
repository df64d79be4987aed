#include "QuestManager.h"

#include <string>

#include "GUIFunctions.h"
#include "LevelInPlay.h"
#include "LevelOutcome.h"
#include "Timer.h"
#include "ads/MediationManager.h"
#include "ads/ScreenRewards.h"
#include "app/Application.h"
#include "engine/Engine.h"
#include "game/Counters.h"
#include "game/PrefKeys.h"
#include "game/Scenes.h"
#include "game/SetShown.h"

namespace flow {

namespace {

void OpenSuccessPopup() {
    if (GUIFunctions* gui = GUIFunctions::Instance->get())
        gui->onSucesspopup();
}

// Career levels that show the destroy counter; Start hides it on the others.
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
    if (mode == game::Mode::Race) {
        game::SetShown(carermode, false);
        game::SetShown(racemode, true);
    } else if (mode == game::Mode::Career) {
        game::SetShown(carermode, true);
        game::SetShown(racemode, false);
    }
    Answer("LoadingScreenOff", [this] {
        game::SetShown(loadingScreen, false);
        log().Info("off loading DScreen");
    });
}

void QuestManager::Start() {
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->HideNAtiveBannerAd();
    inaptutorial = prefs().GetInt(game::Keys::inapt);
    mode = game::ReadMode(prefs());
    instance = engine::Handle<QuestManager>(*this);
    // A completed video pays the double reward and takes the skip home while this lives.
    ads::ScreenRewards::AskOutcome(*this, coinGive, skipLevel, [this] { onhomeSuccess(); });
    if (mode == game::Mode::Career) {
        game::SetShown(carermode, true);
        game::SetShown(racemode, false);
        if (ui::Text* counter = destroyobjcount.get()) {
            const bool shown = DestroyCounterLevel(LevelInPlay(mode));
            counter->gameObject().SetActive(shown);
            if (shown)
                counter->text = std::to_string(deathcounts);
        }
    } else if (mode == game::Mode::Race) {
        game::SetShown(carermode, false);
        game::SetShown(racemode, true);
    }
    if (auto* app = engine().TryGet<app::Application>())
        app->SetOrientation(app::ScreenOrientation::LandscapeLeft);
}

void QuestManager::ForgetGrids() {
    carreerlevelselction = false;
    racelevelselection = false;
}

void QuestManager::ShowSuccessCamera() {
    game::SetShown(successcam, true);
    game::SetShown(maincas, false);
}

void QuestManager::oneatcomplete() {
    // The eat button reports itself, so it asks whether the level is still open; the other
    // tasks ask before they report.
    if (!OutcomeOpen())
        return;
    Timer::StopLevelClock();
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
    game::SetShown(particle, false);
    game::SetShown(mashroom, false);
    GUIFunctions::HideLevelHud();
    co_await engine::WaitForSeconds{2};
    celebrate.Invoke();
    co_await engine::WaitForSeconds{8};
    OpenSuccessPopup();
}

engine::Routine QuestManager::DestroySequence() {
    ShowSuccessCamera();
    GUIFunctions::HideLevelHud();
    co_await engine::WaitForSeconds{2};
    celebrate.Invoke();
    co_await engine::WaitForSeconds{6};
    OpenSuccessPopup();
}

engine::Routine QuestManager::SleepSequence() {
    ShowSuccessCamera();
    GUIFunctions::HideLevelHud();
    co_await engine::WaitForSeconds{5};
    OpenSuccessPopup();
}

engine::Routine QuestManager::FailSequence() {
    ShowSuccessCamera();
    GUIFunctions::HideLevelHud();
    co_await engine::WaitForSeconds{3};
    if (GUIFunctions* gui = GUIFunctions::Instance->get())
        gui->onFailpopup();
}

void QuestManager::RecordSuccess(bool replayCounts) {
    const int n = LevelInPlay(mode);
    const bool odd = n % 2 != 0;
    auto unlocksMore = [&](int saved) { return replayCounts ? saved >= n : saved == n; };
    if (mode == game::Mode::Career) {
        carreerlevelselction = odd;
        if (n == 0) {
            inaptutorial = 1;
            prefs().SetInt(game::Keys::inapt, 1);
        } else if (const int saved = prefs().GetInt(game::Keys::SavedQuest); unlocksMore(saved)) {
            game::AddToCounter(prefs(), log(), game::Keys::SavedQuest, 1);
        }
        log().Info("Career Mode Level Success" + std::to_string(n));
    } else if (mode == game::Mode::Race) {
        racelevelselection = odd;
        log().Info("Race Mode Level Success" + std::to_string(n));
        if (const int saved = prefs().GetInt(game::Keys::SavedQuest1); unlocksMore(saved))
            game::AddToCounter(prefs(), log(), game::Keys::SavedQuest1, 1);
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
    game::SetShown(loadingScreen, true);
    Invoke("LoadingScreenOff", 2.5f);
    RecordSuccess(true);
    engine().LoadScene(game::Scenes::kInAppPurchase);
}

void QuestManager::onhomeSuccess() {
    LeavingAds();
    RecordSuccess(false);
    engine().LoadScene(game::Scenes::kMainMenu);
}

// A skipped level is recorded like a won one, by way of the home button's path.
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
    engine().LoadScene(game::Scenes::kMainMenu);
}

void QuestManager::onRestart() {
    LeavingAds();
    engine().LoadScene(game::Scenes::kLoading);
}

}  // namespace flow
