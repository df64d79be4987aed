#include "LogoPresetation.h"

#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/SetShown.h"

namespace flow {

namespace {

// Answer and Invoke must use the same name, or the delayed call would not find its handler.
constexpr const char* kHandOver = "HandOver";

}  // namespace

void LogoPresetation::Awake() {
    Answer(kHandOver, [this] { HandOver(); });
    if (!prefs().HasKey(game::Keys::PlayerName))
        prefs().SetString(game::Keys::PlayerName, game::kDefaultPlayerName);
    if (!prefs().HasKey(game::Keys::NameAdded))
        prefs().SetInt(game::Keys::NameAdded, 0);
    if (!firstLaunch) {
        game::SetShown(mainCanvas, true);
        game::SetShown(ExitCanvas, true);
        gameObject().SetActive(false);
        return;
    }
    firstLaunch = false;
    game::SetShown(mainCanvas, false);
    game::SetShown(ExitCanvas, false);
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
        game::SetShown(loadobj, false);
        Invoke(kHandOver, loadSceneAfter);
    }
}

void LogoPresetation::HandOver() {
    if (prefs().GetInt(game::Keys::NameAdded) != 0) {
        game::SetShown(NameCanvas, false);
        game::SetShown(ExitCanvas, true);
        game::SetShown(mainCanvas, true);
    } else {
        game::SetShown(NameCanvas, true);
    }
    gameObject().SetActive(false);
}

}  // namespace flow
