#include "LevelFixture.h"

#include <string>
#include <string_view>
#include <vector>

#include "PlatformEngine.h"
#include "ads/MediationManager.h"
#include "audio/AudioSource.h"
#include "flow/levels.h"
#include "flow/levels1.h"
#include "game/Mode.h"
#include "input/VirtualJoystick.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

engine::GameObject& Child(engine::Engine& engine, const char* name, engine::GameObject& parent,
                          bool active = true) {
    engine::GameObject& object = engine.CreateObject(name, &parent.transform());
    object.SetActive(active);
    return object;
}

void BuildLevelSelectors(engine::Engine& engine) {
    for (const char* group : {"Career", "Race"}) {
        engine::GameObject& root = engine.CreateObject(group);
        engine::GameObject& container = Child(engine, "Levels", root);
        for (int i = 0; i < LevelFixture::kLevels; ++i)
            Child(engine, ("Level" + std::to_string(i)).c_str(), container, false);
        if (std::string_view(group) == "Career")
            root.AddComponent<flow::levels>().LevlsObj = container;
        else
            root.AddComponent<flow::levels1>().LevlsObj = container;
    }
}

// Returns the HUD, which also holds the clock's text, the destroy counter and the health bar.
engine::GameObject& BuildHud(engine::Engine& engine) {
    engine::GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<ui::Canvas>();
    engine::GameObject& hud = Child(engine, "hud", canvas);
    engine::GameObject& pause = Child(engine, "pausee", hud);
    engine::GameObject& info = Child(engine, "infoo", hud);
    engine::GameObject& control = Child(engine, "control", hud);
    engine::GameObject& stick = Child(engine, "joystickk", control);
    engine::GameObject& navigation = engine.CreateObject("navigation_Canvs");
    canvas.AddComponentWith<flow::GUIFunctions>([&](flow::GUIFunctions& g) {
        g.hud = hud;
        g.pausee = pause;
        g.infoo = info;
        g.control = control.AddComponent<ui::Canvas>();
        g.joystickk = stick.AddComponent<input::VirtualJoystick>();
        g.navigation_Canvs = navigation.AddComponent<ui::Canvas>();
        g.scuccessPopup = Child(engine, "scuccessPopup", canvas, false);
        g.failPopup = Child(engine, "failPopup", canvas, false);
        g.pausePopup = Child(engine, "pausePopup", canvas, false);
        g.infoPopUp = Child(engine, "infoPopUp", canvas, false);
        g.startinfo = Child(engine, "startinfo", canvas, false);
    });
    engine.CreateObject("Clock").AddComponentWith<flow::Timer>([&](flow::Timer& t) {
        t.timeText = Child(engine, "timeText", hud).AddComponent<ui::Text>();
    });
    return hud;
}

void BuildOutcome(engine::Engine& engine, engine::GameObject& hud) {
    engine::GameObject& mainCamera = engine.CreateObject("MainCamera");
    mainCamera.SetTag("MainCamera");
    engine::GameObject& controller = engine.CreateObject("QuestManager");
    auto& outcome = controller.AddComponent<flow::QuestManager>();
    outcome.mode = game::Mode{engine.prefs().GetInt("m")};
    outcome.maincas = mainCamera;
    outcome.successcam = Child(engine, "successcam", controller, false);
    outcome.successcam2 = Child(engine, "successcam2", controller, false);
    outcome.destroyobjcount = Child(engine, "destroyobjcount", hud).AddComponent<ui::Text>();
    outcome.healthImage = Child(engine, "healthImage", hud).AddComponent<ui::Image>("health");
    outcome.audisourse = controller.AddComponent<audio::AudioSource>(audio::ClipRef{}, false);
    outcome.destroysound = audio::AudioClip::Make("Shatter", 1000, std::vector<float>(300, 0.1f));
}

}  // namespace

LevelFixture::LevelFixture() {
    AddTestPlatform(e);
    for (const char* scene : {"MainMenu", "InAppPurchase", "Loading"})
        e.RegisterScene(scene, [](engine::Engine&) {});
}

void LevelFixture::Enter(int mode, int level, const std::function<void(engine::Engine&)>& extra) {
    e.prefs().SetInt("m", mode);
    e.prefs().SetInt("T", 1);
    e.prefs().SetInt(mode == kRace ? "Quest1" : "Quest", level);
    e.RegisterScene("Level", [extra](engine::Engine& engine) {
        engine.CreateObject("Ads").AddComponent<ads::MediationManager>();
        BuildLevelSelectors(engine);
        BuildOutcome(engine, BuildHud(engine));
        if (extra)
            extra(engine);
    });
    e.StartIn("Level");
    RunFrames(1);
}

void LevelFixture::StartClock(engine::Engine& engine, float seconds) {
    flow::Timer* clock = engine.FindObjectOfType<flow::Timer>();
    clock->timeRemaining = seconds;
    clock->timerIsRunning = true;
}

flow::GUIFunctions& LevelFixture::gui() const {
    return *flow::GUIFunctions::Instance->get();
}

flow::QuestManager& LevelFixture::outcome() const {
    return *flow::QuestManager::instance->get();
}

flow::Timer& LevelFixture::clock() const {
    return *flow::Timer::Insatnce->get();
}
