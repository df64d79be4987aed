#include "LevelManager.h"

#include "GUIFunctions.h"
#include "Timer.h"
#include "ads/MediationManager.h"
#include "engine/Engine.h"
#include "game/PrefKeys.h"

namespace flow {

namespace {

// Does nothing unless all three objects exist, so a missing point also leaves `object`
// unactivated. Position and rotation come from separate objects: in race mode the rider stands at
// `cowboypos` but faces the way `playerpos` does.
void PlaceAt(engine::GameObject* object, const engine::GameObject* point,
             const engine::GameObject* facing) {
    if (!object || !point || !facing)
        return;
    object->SetActive(true);
    object->transform().SetPositionAndRotation(point->transform().position(),
                                               facing->transform().rotation());
}

}  // namespace

// The flags are read as the level comes on, before the tutorial offer (shown by the level
// selector right after) marks the tutorial as seen.
void LevelManager::Awake() {
    mode = game::ReadMode(prefs());
    tut = prefs().GetInt(game::Keys::T, tut);
}

void LevelManager::Start() {
    engine::Time& clock = engine::Component::time();
    clock.SetTimeScale(1);
    GUIFunctions* gui = GUIFunctions::Instance->get();
    if (mode == game::Mode::Career) {
        if (tut == 0) {
            // The tutorial takes over: no placement, no limit, no cut-scene.
            if (gui && gui->tutorialPan)
                gui->tutorialPan->SetActive(true);
            return;
        }
        clock.SetTimeScale(1);
        log().Info("starttt");
        GiveClockItsLimit();
        PlaceAt(Player.get(), playerpos.get(), playerpos.get());
        if (kit::CameraInputMapper* mapper = InputMapper.get())
            mapper->target = playerpos;
        WriteTaskText();
        StartCoroutine(StartSequence());
    } else if (mode == game::Mode::Race) {
        WriteTaskText();
        GiveClockItsLimit();
        PlaceAt(Player.get(), playerpos.get(), playerpos.get());
        PlaceAt(cowboy.get(), cowboypos.get(), playerpos.get());
        StartCoroutine(StartSequence());
    }
}

void LevelManager::WriteTaskText() {
    GUIFunctions* gui = GUIFunctions::Instance->get();
    if (!gui)
        return;
    if (ui::Text* text = gui->infoText.get())
        text->text = level_discription;
    if (ui::Text* text = gui->infotext2.get())
        text->text = level_discription;
}

// Sets only the remaining time; the countdown does not move until `timerIsRunning` is set
// elsewhere.
void LevelManager::GiveClockItsLimit() {
    if (Timer* clock = Timer::Insatnce->get())
        clock->timeRemaining = time;
}

engine::Routine LevelManager::StartSequence() {
    log().Info("starttt1");
    if (GUIFunctions* gui = GUIFunctions::Instance->get())
        gui->onHideHud();
    log().Info("starttt2");
    if (engine::GameObject* cam = cutscene_Cam.get())
        cam->SetActive(true);
    co_await engine::WaitForSeconds{CutsceneTime};

    // Releases the camera from the start point that Start gave it in career mode. This has to wait
    // until the cut-scene's `CutsceneTime` seconds are over.
    if (kit::CameraInputMapper* mapper = InputMapper.get())
        mapper->target = {};
    if (engine::GameObject* cam = cutscene_Cam.get())
        cam->SetActive(false);
    if (GUIFunctions* gui = GUIFunctions::Instance->get(); gui && gui->startinfo)
        gui->startinfo->SetActive(true);
    log().Info("--Showing native banner");
    if (auto* ads = ads::MediationManager::Instance->get())
        ads->ShowNAtiveBannerAd();
    log().Info("---Showed native banner");
}

}  // namespace flow
