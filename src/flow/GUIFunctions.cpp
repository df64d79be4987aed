#include "GUIFunctions.h"

#include <string>

#include "LevelInPlay.h"
#include "Timer.h"
#include "ads/MediationManager.h"
#include "engine/Engine.h"
#include "game/Scenes.h"
#include "game/SetShown.h"

namespace flow {

namespace {

void Enable(const engine::Handle<ui::Canvas>& canvas, bool enabled) {
    if (ui::Canvas* c = canvas.get())
        c->SetEnabled(enabled);
}

// Without a timer in the scene there is no clock to start, and the level goes on.
void StartClock() {
    if (Timer* clock = Timer::Insatnce->get())
        clock->timerIsRunning = true;
}

}  // namespace

// The last instance to wake takes over the shared handle.
void GUIFunctions::Awake() {
    Instance = engine::Handle<GUIFunctions>(*this);
}

int GUIFunctions::LevelNumber() const {
    return LevelInPlay(mode);
}

void GUIFunctions::ShowActionButtons(bool shown) {
    game::SetShown(run_btn, shown);
    game::SetShown(jump_btn, shown);
    game::SetShown(attack_btn, shown);
}

void GUIFunctions::Start() {
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->ShowBannerAd();
    mode = game::ReadMode(prefs());
    onHideHud();
    if (mode == game::Mode::Career) {
        const bool shown = LevelNumber() != 0;
        game::SetShown(pausee, shown);
        game::SetShown(infoo, shown);
        ShowActionButtons(shown);
    } else if (mode == game::Mode::Race) {
        ShowActionButtons(false);
        if (LevelNumber() == 0) {
            game::SetShown(pausee, false);
            game::SetShown(infoo, false);
        }
    }
}

void GUIFunctions::onHideHud() {
    if (input::VirtualJoystick* stick = joystickk.get()) {
        stick->blockHorizontal = true;
        stick->blockVertical = true;
    }
    game::SetShown(hud, false);
    if (mode == game::Mode::Career) {
        Enable(control, false);
    } else if (mode == game::Mode::Race) {
        if (input::VirtualJoystick* stick = joystickk.get())
            stick->gameObject().SetActive(false);
        Enable(mountcontrols, false);
    }
    Enable(navigation_Canvs, false);
}

void GUIFunctions::HideLevelHud() {
    if (GUIFunctions* gui = Instance->get())
        gui->onHideHud();
}

void GUIFunctions::ShowLevelHud() {
    if (GUIFunctions* gui = Instance->get())
        gui->onShowHud();
}

void GUIFunctions::onShowHud() {
    if (input::VirtualJoystick* stick = joystickk.get()) {
        stick->gameObject().SetActive(true);
        stick->blockHorizontal = false;
        stick->blockVertical = false;
    }
    game::SetShown(hud, true);
    if (mode == game::Mode::Career) {
        Enable(control, true);
        const bool tutorialLevel = LevelNumber() == 0;
        game::SetShown(pausee, !tutorialLevel);
        game::SetShown(infoo, !tutorialLevel);
        ShowActionButtons(!tutorialLevel);
        if (tutorialLevel) {
            game::SetShown(cammove, false);
            game::SetShown(tutorial_info, true);
        }
    } else if (mode == game::Mode::Race) {
        Enable(control, true);
        Enable(mountcontrols, true);
        ShowActionButtons(false);
        game::SetShown(mounttouchpad, true);
        if (LevelNumber() == 0) {
            game::SetShown(pausee, false);
            game::SetShown(infoo, false);
        }
    }
    Enable(navigation_Canvs, true);
}

void GUIFunctions::startok() {
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->HideNAtiveBannerAd();
    const int level = LevelNumber();
    if (mode == game::Mode::Career) {
        // Level 2 opens with the start countdown, which starts the clock and shows the HUD
        // itself when it ends.
        if (level == 2) {
            game::SetShown(Countdown, true);
        } else {
            StartClock();
            onShowHud();
        }
        log().Info("Career_Mode_Level_Start" + std::to_string(level));
    } else if (mode == game::Mode::Race) {
        StartClock();
        onShowHud();
        log().Info("Race_Mode_Level_Start" + std::to_string(level));
    }
    game::SetShown(startinfo, false);
}

void GUIFunctions::show_info() {
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->ShowNAtiveBannerAd();
    game::SetShown(infoPopUp, true);
    time().SetTimeScale(0);
    // Every third opening shows an interstitial.
    if (infoad < 2) {
        ++infoad;
    } else if (infoad == 2) {
        if (auto* ads = ads::MediationManager::Instance->get())
            ads->ShowInterstitialAd();
        infoad = 0;
    }
}

void GUIFunctions::Hide_info() {
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->HideNAtiveBannerAd();
    game::SetShown(infoPopUp, false);
    time().SetTimeScale(1);
}

void GUIFunctions::pause_btn() {
    if (auto* ads = ads::MediationManager::Instance->get()) {
        ads->ShowNAtiveBannerAd();
        ads->ShowInterstitialAd();
    }
    time().SetTimeScale(0);
    game::SetShown(pausePopup, true);
}

void GUIFunctions::Resume() {
    if (auto* ads = ads::MediationManager::Instance->get()) {
        ads->ShowBannerAd();
        ads->HideNAtiveBannerAd();
    }
    time().SetTimeScale(1);
    game::SetShown(pausePopup, false);
}

void GUIFunctions::Restart() {
    if (auto* ads = ads::MediationManager::Instance->get()) {
        ads->HideNAtiveBannerAd();
        ads->ShowInterstitialAd();
    }
    time().SetTimeScale(1);
    game::SetShown(pausePopup, false);
    engine().LoadScene(game::Scenes::kLoading);
}

void GUIFunctions::onSucesspopup() {
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->ShowNAtiveBannerAd();
    game::SetShown(scuccessPopup, true);
}

void GUIFunctions::onFailpopup() {
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->ShowNAtiveBannerAd();
    game::SetShown(failPopup, true);
}

}  // namespace flow
