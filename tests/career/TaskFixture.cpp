/*
 * Builds a small level in code and drives it frame by frame, so that tests can move bodies into
 * trigger volumes and look at the result. The constructor clears the statics, adds the subsystems,
 * creates the HUD, clock, cameras and outcome controller, and then runs one frame so that the
 * start steps are done before a test body begins. Volume and Body make the two sides of a contact,
 * and Move brings them together. The accessors read the static instances of the controllers, so
 * they depend on that set-up, and the destructor clears the statics again.
 */
#include "TaskFixture.h"

#include <memory>

#include "animation/Animator.h"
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

// The object is created under its parent and then switched, so an inactive child already has its
// place in the hierarchy.
engine::GameObject& Child(engine::Engine& e, const char* name, engine::GameObject& parent,
                          bool active = true) {
    engine::GameObject& o = e.CreateObject(name, &parent.transform());
    o.SetActive(active);
    return o;
}

std::shared_ptr<const animation::AnimatorController> HorseController() {
    auto c = std::make_shared<animation::AnimatorController>();
    c->AddState("Idle", 1)
        .AddState("H_Death01", 2, false)
        .AddState("H_Attack_Front_Legs", 1, false);
    return c;
}

}  // namespace

TaskFixture::TaskFixture() {
    // The accessors go through static instances, so whatever an earlier test left there is cleared
    // before new objects are made.
    engine::ResetAllStatics();
    e.AddSubsystem<input::Input>(e);
    e.AddSubsystem<ui::Ui>(e);
    e.AddSubsystem<physics::PhysicsWorld>(e);
    e.AddSubsystem<audio::AudioSystem>(e);
    e.prefs().SetInt("m", 1);

    engine::GameObject& canvas = e.CreateObject("LevelCanvas");
    canvas.AddComponent<ui::Canvas>();
    engine::GameObject& hud = Child(e, "hud", canvas);
    engine::GameObject& control = Child(e, "control", hud);
    engine::GameObject& stickObject = Child(e, "joystickk", control);
    engine::GameObject& navigation = e.CreateObject("navigation_Canvs");
    // Both popups start hidden, so a test that finds one shown knows it was opened during the
    // test.
    engine::GameObject& success = Child(e, "scuccessPopup", canvas, false);
    engine::GameObject& failure = Child(e, "failPopup", canvas, false);
    engine::GameObject& clockText = Child(e, "timeText", hud);
    // The component is added once the objects it refers to exist; the callback fills in its fields
    // and adds the canvases and the joystick as it goes.
    canvas.AddComponentWith<flow::GUIFunctions>([&](flow::GUIFunctions& g) {
        g.hud = hud;
        g.control = control.AddComponent<ui::Canvas>();
        g.joystickk = stickObject.AddComponent<input::VirtualJoystick>();
        g.navigation_Canvs = navigation.AddComponent<ui::Canvas>();
        g.scuccessPopup = success;
        g.failPopup = failure;
    });
    e.CreateObject("LevelClock").AddComponentWith<flow::Timer>([&](flow::Timer& t) {
        t.timeText = clockText.AddComponent<ui::Text>();
    });
    engine::GameObject& successcam = e.CreateObject("successcam");
    successcam.SetActive(false);
    engine::GameObject& maincam = e.CreateObject("MainCamera");
    e.CreateObject("QuestManager").AddComponentWith<flow::QuestManager>([&](flow::QuestManager& q) {
        q.mode = 1;
        q.successcam = successcam;
        q.maincas = maincam;
    });

    // The horse is a Body like any visitor, with an animator added. It starts at kAway, so the
    // frame below brings no contact with a volume at the origin.
    horse = &Body("Horse", "Animal");
    horse->AddComponent<animation::Animator>(HorseController());
    // Every start step has run.
    Frames(1);
}

TaskFixture::~TaskFixture() {
    // This body runs before the member e is destroyed, so the statics are cleared while the
    // objects they may refer to still exist.
    engine::ResetAllStatics();
}

engine::GameObject& TaskFixture::Volume(std::string name, engine::Vec3 at, float across) {
    engine::GameObject& v = e.CreateObject(std::move(name));
    v.transform().SetPosition(at);
    auto& box = v.AddComponent<physics::BoxCollider>();
    box.SetSize({across, 2, across});
    // The box is 2 high with its centre raised by 1, so it stands on `at` instead of being sunk
    // halfway: at the origin with the default width it covers x and z from -1 to 1 and y from 0 to
    // 2.
    box.SetCenter({0, 1, 0});
    box.SetIsTrigger(true);
    return v;
}

engine::GameObject& TaskFixture::Body(std::string name, std::string tag) {
    engine::GameObject& b = e.CreateObject(std::move(name));
    b.SetTag(std::move(tag));
    b.transform().SetPosition(kAway);
    b.AddComponent<physics::SphereCollider>().SetRadius(0.5f);
    // Being kinematic, the body stays where SetPosition puts it and does not fall, while its
    // rigidbody still lets it take part in trigger contacts.
    b.AddComponent<physics::Rigidbody>().SetIsKinematic(true);
    return b;
}

void TaskFixture::Move(engine::GameObject& body, engine::Vec3 to) {
    body.transform().SetPosition(to);
    Frames(2);
}

void TaskFixture::Frames(int n) {
    for (int i = 0; i < n; ++i)
        e.Frame(kFrame);
}

void TaskFixture::RunFor(float seconds) {
    // A started frame is run whole, so the time is rounded up: 0.04 s takes three frames of 1/60
    // s. Zero or a negative time runs none.
    for (float t = 0; t < seconds; t += kFrame)
        e.Frame(kFrame);
}

int TaskFixture::LogCount(std::string_view text) const {
    int n = 0;
    for (const auto& line : e.log().Lines())
        n += line.text.find(text) != std::string::npos;
    return n;
}

flow::GUIFunctions& TaskFixture::gui() const {
    // The handle is dereferenced without a check, so this needs a live GUIFunctions, which the
    // constructor provides. The same holds for the accessors below.
    return *flow::GUIFunctions::Instance.get();
}

flow::QuestManager& TaskFixture::outcome() const {
    return *flow::QuestManager::instance.get();
}

flow::Timer& TaskFixture::clock() const {
    return *flow::Timer::Insatnce.get();
}

input::VirtualJoystick& TaskFixture::stick() const {
    return *gui().joystickk.get();
}

}  // namespace career::testing
