/*
 * Runs a level's on-screen controls: the HUD, the start card, and the pause, info and result
 * popups, with the ads that go with them. Start reads the mode and hides the HUD; startok later
 * starts the clock and shows the HUD, or leaves both to the countdown. `mode` 1 is the career and
 * 3 the race, as the log lines name them; other values get only the steps common to both. Pause
 * and info freeze the game through the time scale, so each relies on its closing method to set it
 * running again.
 */
#include "GUIFunctions.h"

#include <string>

#include "LevelInPlay.h"
#include "Timer.h"
#include "ads/MediationManager.h"
#include "engine/Engine.h"

namespace flow {

namespace {

// An empty handle is skipped, so a scene may leave out controls it does not have.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get())
        o->SetActive(shown);
}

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
    Show(run_btn, shown);
    Show(jump_btn, shown);
    Show(attack_btn, shown);
}

void GUIFunctions::Start() {
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->ShowBannerAd();
    // This must come before onHideHud and LevelNumber, which both depend on `mode`.
    mode = prefs().GetInt("m");
    onHideHud();
    if (mode == 1) {
        const bool shown = LevelNumber() != 0;
        Show(pausee, shown);
        Show(infoo, shown);
        ShowActionButtons(shown);
    } else if (mode == 3) {
        // The race keeps run, jump and attack off at every level. Pause and info are touched only
        // at level 0; at other levels they stay as the scene has them.
        ShowActionButtons(false);
        if (LevelNumber() == 0) {
            Show(pausee, false);
            Show(infoo, false);
        }
    }
}

void GUIFunctions::onHideHud() {
    // Both axes are blocked in every mode, since the stick's own object is switched off only in
    // the race.
    if (input::VirtualJoystick* stick = joystickk.get()) {
        stick->blockHorizontal = true;
        stick->blockVertical = true;
    }
    Show(hud, false);
    if (mode == 1) {
        Enable(control, false);
    } else if (mode == 3) {
        if (input::VirtualJoystick* stick = joystickk.get())
            stick->gameObject().SetActive(false);
        Enable(mountcontrols, false);
    }
    Enable(navigation_Canvs, false);
}

void GUIFunctions::onShowHud() {
    // The object is switched on in every mode, which undoes the race's hiding, and both axes are
    // freed again.
    if (input::VirtualJoystick* stick = joystickk.get()) {
        stick->gameObject().SetActive(true);
        stick->blockHorizontal = false;
        stick->blockVertical = false;
    }
    Show(hud, true);
    if (mode == 1) {
        Enable(control, true);
        // Level 0 is the tutorial: it shows its own info card and goes without pause, info and
        // action buttons.
        const bool tutorialLevel = LevelNumber() == 0;
        Show(pausee, !tutorialLevel);
        Show(infoo, !tutorialLevel);
        ShowActionButtons(!tutorialLevel);
        if (tutorialLevel) {
            Show(cammove, false);
            Show(tutorial_info, true);
        }
    } else if (mode == 3) {
        Enable(control, true);
        Enable(mountcontrols, true);
        ShowActionButtons(false);
        Show(mounttouchpad, true);
        if (LevelNumber() == 0) {
            Show(pausee, false);
            Show(infoo, false);
        }
    }
    Enable(navigation_Canvs, true);
}

void GUIFunctions::startok() {
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->HideNAtiveBannerAd();
    const int level = LevelNumber();
    if (mode == 1) {
        // Level 2 opens with the start countdown, which starts the clock and shows the HUD
        // itself when it ends.
        if (level == 2) {
            Show(Countdown, true);
        } else {
            StartClock();
            onShowHud();
        }
        log().Info("Career_Mode_Level_Start" + std::to_string(level));
    } else if (mode == 3) {
        StartClock();
        onShowHud();
        log().Info("Race_Mode_Level_Start" + std::to_string(level));
    }
    Show(startinfo, false);
}

void GUIFunctions::show_info() {
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->ShowNAtiveBannerAd();
    Show(infoPopUp, true);
    time().SetTimeScale(0);
    // Every third opening shows an interstitial.
    if (infoad < 2) {
        // Starting from 0, two openings raise the count to 2; the third asks for the ad and
        // returns it to 0, even when there is no ad object.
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
    Show(infoPopUp, false);
    time().SetTimeScale(1);
}

void GUIFunctions::pause_btn() {
    if (auto* ads = ads::MediationManager::Instance->get()) {
        ads->ShowNAtiveBannerAd();
        ads->ShowInterstitialAd();
    }
    // Scaled time stands still from here until Resume or Restart sets the scale back to 1.
    time().SetTimeScale(0);
    Show(pausePopup, true);
}

void GUIFunctions::Resume() {
    if (auto* ads = ads::MediationManager::Instance->get()) {
        ads->ShowBannerAd();
        ads->HideNAtiveBannerAd();
    }
    time().SetTimeScale(1);
    Show(pausePopup, false);
}

void GUIFunctions::Restart() {
    if (auto* ads = ads::MediationManager::Instance->get()) {
        ads->HideNAtiveBannerAd();
        ads->ShowInterstitialAd();
    }
    // Pausing left the scale at 0, so it is put back before the loading scene is requested.
    time().SetTimeScale(1);
    Show(pausePopup, false);
    engine().LoadScene("Loading");
}

// Unlike pause_btn, this method and onFailpopup leave the time scale and the level clock as they
// are.
void GUIFunctions::onSucesspopup() {
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->ShowNAtiveBannerAd();
    Show(scuccessPopup, true);
}

void GUIFunctions::onFailpopup() {
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->ShowNAtiveBannerAd();
    Show(failPopup, true);
}

}  // namespace flow
