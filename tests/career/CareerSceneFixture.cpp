#include "CareerSceneFixture.h"

#include "input/VirtualJoystick.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace career::testing {

namespace {

// The horse's states the career behaviours play: lying down to sleep and rearing.
std::shared_ptr<const animation::AnimatorController> HorseController() {
    auto c = std::make_shared<animation::AnimatorController>();
    c->AddState("Idle", 1)
        .AddState("H_Death01", 2, false)
        .AddState("H_Attack_Front_Legs", 1, false);
    return c;
}

}  // namespace

void CareerSceneFixture::Enter(int mode, const std::function<void(engine::Engine&)>& extra) {
    LevelFixture::Enter(mode, 0, [this, extra](engine::Engine& engine) {
        Body("Horse", "Animal").AddComponent<animation::Animator>(HorseController());
        if (extra)
            extra(engine);
    });
}

// The collider's centre is raised by 1 and its height is 2, so the box reaches from the ground to
// y = 2. A width of 4 at the origin covers x and z from -2 to 2.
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
    RunFrames(2);
}

std::shared_ptr<const animation::AnimatorController> CareerSceneFixture::RunnerController() {
    auto controller = std::make_shared<animation::AnimatorController>();
    controller->AddState("Idle", 1.0f)
        .AddParameter("run", animation::ParameterType::Bool)
        .SetDefaultState("Idle");
    return controller;
}

input::VirtualJoystick& CareerSceneFixture::stick() const {
    return *gui().joystickk.get();
}

}  // namespace career::testing
