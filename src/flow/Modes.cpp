#include "Modes.h"

#include <string>

#include "ModeEntry.h"
#include "QuestManager.h"
#include "app/Application.h"
#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "game/Scenes.h"
#include "game/SetShown.h"
#include "input/Input.h"

namespace flow {

void Modes::Awake() {
    tut = prefs().GetInt(game::Keys::T, tut);
}

void Modes::Start() {
    mode = game::ReadMode(prefs());
    if (tut != 1) {
        tut = 0;
        prefs().SetInt(game::Keys::T, 0);
    }
    game::SetShown(tutorialPan, tut != 1);
    if (prefs().GetInt(game::Keys::Quest) > 9)
        prefs().SetString(game::Keys::FreeModeLock, game::kFreeModeUnlocked);
    QuestManager::ForgetGrids();
}

void Modes::Update() {
    const auto* input = engine().TryGet<input::Input>();
    if (input && input->GetKeyDown(input::kBackKey))
        engine().LoadScene(game::Scenes::kMainMenu);
}

void Modes::Store(game::Mode chosen, const char* said) {
    mode = chosen;
    EnterMode(prefs(), chosen);
    prefs().SetInt(game::Keys::FreeMode, chosen == game::Mode::Free ? 1 : 0);
    log().Info(said);
}

void Modes::Choose(game::Mode chosen, const char* said, std::string_view scene) {
    Store(chosen, said);
    engine().LoadScene(scene);
}

void Modes::playCareerMode() {
    Choose(game::Mode::Career, "Career Mode", game::Scenes::kInAppPurchase);
}

void Modes::playRaaceMode() {
    Choose(game::Mode::Race, "Race Mode", game::Scenes::kInAppPurchase);
}

void Modes::playFreeMode() {
    Choose(game::Mode::Free, "Free Mode", game::Scenes::kLoading);
}

void Modes::chooseFreeMode() {
    const bool unlocked = prefs().GetString(game::Keys::FreeModeLock) == game::kFreeModeUnlocked;
    if (unlocked || !watchvideoPanel.get()) {
        playFreeMode();
        return;
    }
    // Stored first, so the offer's way on without a video leads into free mode.
    Store(game::Mode::Free, "Free Mode");
    showCnvFreeMode();
}

void Modes::showCnvFreeMode() {
    game::SetShown(watchvideoPanel, true);
}

void Modes::hideCnvFreeMode() {
    game::SetShown(watchvideoPanel, false);
}

void Modes::crosspromo() {
    if (auto* application = engine().TryGet<app::Application>())
        application->OpenURL(promotion.Link());
}

}  // namespace flow
