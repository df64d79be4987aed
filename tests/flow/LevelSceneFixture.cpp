/*
 * Builds the level scene and steps it for the HUD and level tests. The constructor clears the
 * statics and registers the scenes, and Enter writes the save, starts "Level" and runs a frame.
 * After that, gui, outcome and clock reach the controllers through their static instances, so a
 * test has to call Enter before any of them.
 */
#include "LevelSceneFixture.h"

#include <string>

#include "ads/MediationManager.h"
#include "engine/Statics.h"
#include "flow/GUIFunctions.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "flow/levels.h"
#include "flow/levels1.h"
#include "ui/Text.h"
#include "ui/Ui.h"

namespace flow::testing {

namespace {

// Makes a child that starts switched off and returns it, so that it can go straight into a field
// of the HUD.
engine::GameObject& Hidden(engine::Engine& engine, const char* name, engine::GameObject& parent) {
    engine::GameObject& object = engine.CreateObject(name, &parent.transform());
    object.SetActive(false);
    return object;
}

void BuildLevelScene(engine::Engine& engine) {
    engine.CreateObject("Ads").AddComponent<ads::MediationManager>();
    // Both groups are built whatever the mode, as the mode is read from the save and is no
    // argument of the builder.
    for (const char* group : {"Career", "Race"}) {
        engine::GameObject& root = engine.CreateObject(group);
        engine::GameObject& container = engine.CreateObject("Levels", &root.transform());
        // Every level object starts hidden, so one found active has been switched on by the
        // scene's own code.
        for (int i = 0; i < LevelSceneFixture::kLevels; ++i)
            Hidden(engine, ("Level" + std::to_string(i)).c_str(), container);
        // Wrapped in a string_view to compare the text; two plain character pointers would compare
        // addresses.
        if (std::string_view(group) == "Career")
            root.AddComponent<levels>().LevlsObj = container;
        else
            root.AddComponent<levels1>().LevlsObj = container;
    }
    engine::GameObject& canvas = engine.CreateObject("Canvas");
    auto& gui = canvas.AddComponent<GUIFunctions>();
    gui.hud = engine.CreateObject("hud", &canvas.transform());
    gui.pausee = engine.CreateObject("pausee", &gui.hud->transform());
    gui.infoo = engine.CreateObject("infoo", &gui.hud->transform());
    gui.scuccessPopup = Hidden(engine, "scuccessPopup", canvas);
    gui.failPopup = Hidden(engine, "failPopup", canvas);
    gui.pausePopup = Hidden(engine, "pausePopup", canvas);
    gui.infoPopUp = Hidden(engine, "infoPopUp", canvas);
    gui.startinfo = Hidden(engine, "startinfo", canvas);
    engine::GameObject& clockObject = engine.CreateObject("Clock");
    clockObject.AddComponent<Timer>().timeText =
        engine.CreateObject("timeText", &canvas.transform()).AddComponent<ui::Text>();
    engine.CreateObject("QuestManager").AddComponent<QuestManager>();
}

}  // namespace

LevelSceneFixture::LevelSceneFixture() {
    engine::ResetAllStatics();
    e.AddSubsystem<ui::Ui>(e);
    e.RegisterScene("Level", BuildLevelScene);
    // Empty scenes, there only so that a request to leave the level has somewhere to go.
    for (const char* scene : {"MainMenu", "InAppPurchase", "Loading"})
        e.RegisterScene(scene, [](engine::Engine&) {});
}

LevelSceneFixture::~LevelSceneFixture() {
    // Runs before the member `e` is destroyed, so the statics are let go while the engine still
    // exists.
    engine::ResetAllStatics();
}

// The save comes before StartIn because the scene's start steps read it. Any mode but 3 stores its
// level under "Quest".
void LevelSceneFixture::Enter(int mode, int level) {
    e.prefs().SetInt("m", mode);
    e.prefs().SetInt("T", 1);
    e.prefs().SetInt(mode == 3 ? "Quest1" : "Quest", level);
    e.StartIn("Level");
    e.Frame(kFrame);
}

// Runs whole frames until their sum reaches `seconds`, so it can overshoot by part of a frame:
// 0.02 s takes two frames, about 0.033 s. Zero or less runs none.
void LevelSceneFixture::RunFor(float seconds) {
    for (float t = 0; t < seconds; t += kFrame)
        e.Frame(kFrame);
}

int LevelSceneFixture::LogCount(std::string_view text) const {
    return e.log().Count(text);
}

// Relies on Find passing over inactive objects, as a hidden popup stays in the scene. A misspelt
// name therefore looks the same as a hidden object.
bool LevelSceneFixture::Active(std::string_view name) const {
    return e.Find(name) != nullptr;
}

// Dereferences the static instance without a check, as do the two below.
GUIFunctions& LevelSceneFixture::gui() const {
    return *GUIFunctions::Instance.get();
}

QuestManager& LevelSceneFixture::outcome() const {
    return *QuestManager::instance.get();
}

Timer& LevelSceneFixture::clock() const {
    return *Timer::Insatnce.get();
}

}  // namespace flow::testing
