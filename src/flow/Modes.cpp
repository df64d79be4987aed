#include "Modes.h"

#include "QuestManager.h"
#include "app/Application.h"
#include "engine/Engine.h"
#include "input/Input.h"

namespace flow {

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get())
        o->SetActive(on);
}

}  // namespace

void Modes::Awake() {
    tut = prefs().GetInt("T", tut);
}

void Modes::Start() {
    mode = prefs().GetInt("m");
    if (tut != 1) {
        tut = 0;
        prefs().SetInt("T", 0);
        Show(tutorialPan, true);
    } else {
        Show(tutorialPan, false);
    }
    if (prefs().GetInt("Quest") > 9)
        prefs().SetString("FreeModeLock", "unlocked");
    QuestManager::carreerlevelselction = false;
    QuestManager::racelevelselection = false;
}

void Modes::Update() {
    const auto* input = engine().TryGet<input::Input>();
    if (input && input->GetKeyDown(input::kBackKey))
        engine().LoadScene("MainMenu");
}

void Modes::playCareerMode() {
    mode = 1;
    prefs().SetInt("m", 1);
    prefs().SetInt("FreeMode", 0);
    log().Info("Career Mode");
    engine().LoadScene("InAppPurchase");
}

void Modes::playRaaceMode() {
    mode = 3;
    prefs().SetInt("m", 3);
    prefs().SetInt("FreeMode", 0);
    log().Info("Race Mode");
    engine().LoadScene("InAppPurchase");
}

void Modes::playFreeMode() {
    mode = 0;
    prefs().SetInt("m", 0);
    prefs().SetInt("FreeMode", 1);
    log().Info("Free Mode");
    engine().LoadScene("Loading");
}

void Modes::showCnvFreeMode() {
    Show(watchvideoPanel, true);
}

void Modes::hideCnvFreeMode() {
    Show(watchvideoPanel, false);
}

void Modes::crosspromo() {
    if (auto* application = engine().TryGet<app::Application>())
        application->OpenURL(promotion.Link());
}

}  // namespace flow
