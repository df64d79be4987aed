/*
 * Turns the mode buttons into saved settings and a scene change. Start first tidies the state that
 * other screens read: the tutorial flag, the free mode unlock and the two grid flags of
 * QuestManager. The three play buttons then go through Choose.
 */
#include "Modes.h"

#include <string>

#include "QuestManager.h"
#include "SetShown.h"
#include "app/Application.h"
#include "engine/Engine.h"
#include "input/Input.h"

namespace flow {

void Modes::Awake() {
    tut = prefs().GetInt("T", tut);
}

void Modes::Start() {
    mode = prefs().GetInt("m");
    // Any saved value other than 1 is written back as 0, so from here on the flag is either 0 or
    // 1.
    if (tut != 1) {
        tut = 0;
        prefs().SetInt("T", 0);
    }
    SetShown(tutorialPan, tut != 1);
    if (prefs().GetInt("Quest") > 9)
        prefs().SetString("FreeModeLock", "unlocked");
    // These flags are static and would otherwise carry over from the last level won, opening the
    // customisation scene on a grid.
    QuestManager::carreerlevelselction = false;
    QuestManager::racelevelselection = false;
}

void Modes::Update() {
    const auto* input = engine().TryGet<input::Input>();
    if (input && input->GetKeyDown(input::kBackKey))
        engine().LoadScene("MainMenu");
}

void Modes::Choose(int chosen, const char* said, std::string_view scene) {
    mode = chosen;
    // Stored before the scene change because the scenes that follow read "m" to learn the mode.
    // Career saves 1 with "FreeMode" 0, free mode saves 0 with "FreeMode" 1.
    prefs().SetInt("m", chosen);
    prefs().SetInt("FreeMode", chosen == 0 ? 1 : 0);
    log().Info(said);
    engine().LoadScene(std::string(scene));
}

void Modes::playCareerMode() {
    Choose(1, "Career Mode", "InAppPurchase");
}

void Modes::playRaaceMode() {
    Choose(3, "Race Mode", "InAppPurchase");
}

void Modes::playFreeMode() {
    Choose(0, "Free Mode", "Loading");
}

void Modes::showCnvFreeMode() {
    SetShown(watchvideoPanel, true);
}

void Modes::hideCnvFreeMode() {
    SetShown(watchvideoPanel, false);
}

void Modes::crosspromo() {
    if (auto* application = engine().TryGet<app::Application>())
        application->OpenURL(promotion.Link());
}

}  // namespace flow
