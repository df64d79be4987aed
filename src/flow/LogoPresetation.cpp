/*
 * Runs the splash as a small sequence: Awake decides whether it plays, Update fills the bar, and a
 * delayed call reaches HandOver. `firstLaunch` is static, so it outlasts the scene, while
 * `execution` limits the filling to one pass. With the default settings the hand-over comes about
 * 9 s after the start, 5 for the bar and 4 of waiting.
 */
#include "LogoPresetation.h"

#include "SetShown.h"
#include "engine/Engine.h"

namespace flow {

namespace {

// Answer and Invoke must use the same name, or the delayed call would not find its handler.
constexpr const char* kHandOver = "HandOver";

}  // namespace

void LogoPresetation::Awake() {
    Answer(kHandOver, [this] { HandOver(); });
    if (!prefs().HasKey("PlayerName"))
        prefs().SetString("PlayerName", "Tiger");
    if (!prefs().HasKey("NameAdded"))
        prefs().SetInt("NameAdded", 0);
    if (!firstLaunch) {
        SetShown(mainCanvas, true);
        SetShown(ExitCanvas, true);
        gameObject().SetActive(false);
        return;
    }
    firstLaunch = false;
    SetShown(mainCanvas, false);
    SetShown(ExitCanvas, false);
    execution = true;
}

void LogoPresetation::Start() {
    if (loadingBarFiller)
        loadingBarFiller->SetFillAmount(0);
}

void LogoPresetation::Update() {
    if (!execution || !loadingBarFiller)
        return;
    loadingBarFiller->SetFillAmount(loadingBarFiller->fillAmount() + Speed * time().deltaTime());
    if (loadingBarFiller->fillAmount() >= 1) {
        // Once: the hand-over is asked for the frame the bar fills, not every frame after.
        execution = false;
        SetShown(loadobj, false);
        Invoke(kHandOver, loadSceneAfter);
    }
}

void LogoPresetation::HandOver() {
    if (prefs().GetInt("NameAdded") != 0) {
        SetShown(NameCanvas, false);
        SetShown(ExitCanvas, true);
        SetShown(mainCanvas, true);
    } else {
        // The main canvas stays hidden here; the name panel shows it on confirm.
        SetShown(NameCanvas, true);
    }
    gameObject().SetActive(false);
}

}  // namespace flow
