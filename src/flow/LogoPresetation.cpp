#include "LogoPresetation.h"

#include "engine/Engine.h"

namespace flow {

namespace {

constexpr const char* kHandOver = "HandOver";

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get())
        o->SetActive(on);
}

}  // namespace

void LogoPresetation::Awake() {
    Answer(kHandOver, [this] { HandOver(); });
    if (!prefs().HasKey("PlayerName"))
        prefs().SetString("PlayerName", "Tiger");
    if (!prefs().HasKey("NameAdded"))
        prefs().SetInt("NameAdded", 0);
    if (!firstLaunch) {
        Show(mainCanvas, true);
        Show(ExitCanvas, true);
        gameObject().SetActive(false);
        return;
    }
    firstLaunch = false;
    Show(mainCanvas, false);
    Show(ExitCanvas, false);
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
        Show(loadobj, false);
        Invoke(kHandOver, loadSceneAfter);
    }
}

void LogoPresetation::HandOver() {
    if (prefs().GetInt("NameAdded") != 0) {
        Show(NameCanvas, false);
        Show(ExitCanvas, true);
        Show(mainCanvas, true);
    } else {
        Show(NameCanvas, true);
    }
    gameObject().SetActive(false);
}

}  // namespace flow
