#include "CareerSceneFixture.h"

#include <stdexcept>
#include <vector>

#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "engine/Statics.h"
#include "flow/GUIFunctions.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "input/Input.h"
#include "input/VirtualJoystick.h"
#include "physics/BoxCollider.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"
#include "ui/Canvas.h"
#include "ui/Text.h"
#include "ui/Ui.h"

namespace career::testing {

namespace {

engine::GameObject& Child(engine::Engine& engine, const char* name, engine::GameObject& parent,
                          bool active = true) {
    engine::GameObject& object = engine.CreateObject(name, &parent.transform());
    object.SetActive(active);
    return object;
}

// The horse's states the career behaviours play: lying down to sleep and rearing.
std::shared_ptr<const animation::AnimatorController> HorseController() {
    auto c = std::make_shared<animation::AnimatorController>();
    c->AddState("Idle", 1)
        .AddState("H_Death01", 2, false)
        .AddState("H_Attack_Front_Legs", 1, false);
    return c;
}

// Returns the HUD, which also holds the destroy counter.
engine::GameObject& BuildHud(engine::Engine& engine) {
    engine::GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<ui::Canvas>();
    engine::GameObject& hud = Child(engine, "hud", canvas);
    engine::GameObject& control = Child(engine, "control", hud);
    engine::GameObject& stick = Child(engine, "joystickk", control);
    engine::GameObject& navigation = engine.CreateObject("navigation_Canvs");
    engine::GameObject& success = Child(engine, "scuccessPopup", canvas, false);
    engine::GameObject& failure = Child(engine, "failPopup", canvas, false);
    engine::GameObject& clockText = Child(engine, "timeText", hud);
    canvas.AddComponentWith<flow::GUIFunctions>([&](flow::GUIFunctions& g) {
        g.hud = hud;
        g.control = control.AddComponent<ui::Canvas>();
        g.joystickk = stick.AddComponent<input::VirtualJoystick>();
        g.navigation_Canvs = navigation.AddComponent<ui::Canvas>();
        g.scuccessPopup = success;
        g.failPopup = failure;
    });
    engine.CreateObject("Clock").AddComponentWith<flow::Timer>(
        [&](flow::Timer& t) { t.timeText = clockText.AddComponent<ui::Text>(); });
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
    outcome.destroyobjcount =
        engine.CreateObject("destroyobjcount", &hud.transform()).AddComponent<ui::Text>();
    outcome.audisourse = controller.AddComponent<audio::AudioSource>(audio::ClipRef{}, false);
    outcome.destroysound = audio::AudioClip::Make("Shatter", 1000, std::vector<float>(300, 0.1f));
}

}  // namespace

CareerSceneFixture::CareerSceneFixture() {
    engine::ResetAllStatics();
    e.AddSubsystem<input::Input>(e);
    e.AddSubsystem<ui::Ui>(e);
    e.AddSubsystem<physics::PhysicsWorld>(e);
    e.AddSubsystem<audio::AudioSystem>(e);
}

CareerSceneFixture::~CareerSceneFixture() {
    engine::ResetAllStatics();
}

void CareerSceneFixture::Enter(int mode, const std::function<void(engine::Engine&)>& extra) {
    e.prefs().SetInt("m", mode);
    e.RegisterScene("Level", [this, extra](engine::Engine& engine) {
        BuildOutcome(engine, BuildHud(engine));
        Body("Horse", "Animal").AddComponent<animation::Animator>(HorseController());
        if (extra)
            extra(engine);
    });
    e.StartIn("Level");
    Frames(1);
}

engine::GameObject& CareerSceneFixture::Volume(std::string name, engine::Vec3 at, float across) {
    engine::GameObject& v = e.CreateObject(std::move(name));
    v.transform().SetPosition(at);
    auto& box = v.AddComponent<physics::BoxCollider>();
    box.SetSize({across, 2, across});
    box.SetCenter({0, 1, 0});
    box.SetIsTrigger(true);
    return v;
}

engine::GameObject& CareerSceneFixture::Body(std::string name, std::string tag, engine::Vec3 at) {
    engine::GameObject& b = e.CreateObject(std::move(name));
    b.SetTag(std::move(tag));
    b.transform().SetPosition(at);
    b.AddComponent<physics::SphereCollider>().SetRadius(0.5f);
    // Moved by hand: a kinematic body counts for trigger contacts.
    b.AddComponent<physics::Rigidbody>().SetIsKinematic(true);
    return b;
}

void CareerSceneFixture::Move(engine::GameObject& body, engine::Vec3 to) {
    body.transform().SetPosition(to);
    Frames(2);
}

void CareerSceneFixture::Frames(int n) {
    for (int i = 0; i < n; ++i)
        e.Frame(kFrame);
}

void CareerSceneFixture::RunFor(float seconds) {
    Frames(static_cast<int>(seconds / kFrame + 0.5f));
}

int CareerSceneFixture::LogCount(std::string_view text) const {
    return e.log().Count(text);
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

input::VirtualJoystick& CareerSceneFixture::stick() const {
    return *gui().joystickk.get();
}

engine::GameObject& CareerSceneFixture::horse() const {
    engine::GameObject* h = e.Find("Horse");
    if (!h)
        throw std::runtime_error("no horse");
    return *h;
}

}  // namespace career::testing
