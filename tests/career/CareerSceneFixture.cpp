#include "CareerSceneFixture.h"

#include <stdexcept>
#include <string>

#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "engine/Statics.h"
#include "flow/GUIFunctions.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "input/VirtualJoystick.h"
#include "physics/BoxCollider.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"
#include "ui/Text.h"
#include "ui/Ui.h"

namespace career::testing {

namespace {

engine::GameObject& Hidden(engine::Engine& engine, const char* name, engine::GameObject& parent) {
    engine::GameObject& object = engine.CreateObject(name, &parent.transform());
    object.SetActive(false);
    return object;
}

void BuildLevel(engine::Engine& engine) {
    engine::GameObject& canvas = engine.CreateObject("Canvas");
    auto& gui = canvas.AddComponent<flow::GUIFunctions>();
    gui.hud = engine.CreateObject("hud", &canvas.transform());
    gui.joystickk = engine.CreateObject("joystickk", &gui.hud->transform())
                        .AddComponent<input::VirtualJoystick>();
    gui.scuccessPopup = Hidden(engine, "scuccessPopup", canvas);
    gui.failPopup = Hidden(engine, "failPopup", canvas);
    engine.CreateObject("Clock").AddComponent<flow::Timer>().timeText =
        engine.CreateObject("timeText", &canvas.transform()).AddComponent<ui::Text>();

    engine::GameObject& mainCamera = engine.CreateObject("MainCamera");
    mainCamera.SetTag("MainCamera");
    engine::GameObject& controller = engine.CreateObject("QuestManager");
    auto& outcome = controller.AddComponent<flow::QuestManager>();
    outcome.mode = engine.prefs().GetInt("m");
    outcome.maincas = mainCamera;
    outcome.successcam = Hidden(engine, "successcam", controller);
    outcome.successcam2 = Hidden(engine, "successcam2", controller);
    outcome.destroyobjcount =
        engine.CreateObject("destroyobjcount", &gui.hud->transform()).AddComponent<ui::Text>();
    outcome.audisourse = controller.AddComponent<audio::AudioSource>(audio::ClipRef{}, false);
    outcome.destroysound = audio::AudioClip::Make("Shatter", 1000, std::vector<float>(300, 0.1f));

    // Moved by hand: a kinematic body counts for trigger contacts.
    engine::GameObject& horse = engine.CreateObject("Horse");
    horse.SetTag("Animal");
    horse.transform().SetPosition({0, 0, -20});
    horse.AddComponent<physics::BoxCollider>().SetSize({1, 2, 2});
    horse.AddComponent<physics::Rigidbody>().SetIsKinematic(true);
}

}  // namespace

CareerSceneFixture::CareerSceneFixture() {
    engine::ResetAllStatics();
    e.AddSubsystem<ui::Ui>(e);
    e.AddSubsystem<physics::PhysicsWorld>(e);
    e.AddSubsystem<audio::AudioSystem>(e);
}

CareerSceneFixture::~CareerSceneFixture() {
    engine::ResetAllStatics();
}

void CareerSceneFixture::Enter(int mode, const std::function<void(engine::Engine&)>& extra) {
    e.prefs().SetInt("m", mode);
    e.RegisterScene("Level", [extra](engine::Engine& engine) {
        BuildLevel(engine);
        if (extra)
            extra(engine);
    });
    e.StartIn("Level");
    e.Frame(kFrame);
}

void CareerSceneFixture::RunFor(float seconds) {
    // Whole frames, counted rather than summed, so that a wait of 1 s is 60 frames.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i)
        e.Frame(kFrame);
}

bool CareerSceneFixture::Active(std::string_view name) const {
    const engine::GameObject* o = e.Find(name);
    return o && o->activeInHierarchy();
}

std::shared_ptr<const animation::AnimatorController> CareerSceneFixture::RunnerController() {
    auto controller = std::make_shared<animation::AnimatorController>();
    controller->AddState("Idle", 1.0f)
        .AddParameter("run", animation::ParameterType::Bool)
        .SetDefaultState("Idle");
    return controller;
}

flow::GUIFunctions& CareerSceneFixture::gui() const {
    return *flow::GUIFunctions::Instance->get();
}

flow::QuestManager& CareerSceneFixture::outcome() const {
    return *flow::QuestManager::instance->get();
}

flow::Timer& CareerSceneFixture::clock() const {
    return *flow::Timer::Insatnce->get();
}

engine::GameObject& CareerSceneFixture::horse() const {
    engine::GameObject* h = e.Find("Horse");
    if (!h)
        throw std::runtime_error("no horse");
    return *h;
}

}  // namespace career::testing
