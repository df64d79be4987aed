#include "FuriousAttack.h"

#include "animation/Animation.h"
#include "app/Application.h"
#include "engine/Engine.h"
#include "flow/LevelOutcome.h"
#include "graphics/Camera.h"
#include "input/Input.h"
#include "kit/Orbit.h"
#include "physics/CharacterController.h"
#include "physics/PhysicsWorld.h"

namespace horse {

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr int kRunLayer = 20;

void Show(const FuriousAttack::Object& object, bool shown) {
    if (GameObject* o = object.get())
        o->SetActive(shown);
}

// An empty handle stands for a missing parent as well as a missing child, so the result can go
// straight to Show.
FuriousAttack::Object Child(const FuriousAttack::Object& parent, std::string_view name) {
    const GameObject* p = parent.get();
    const engine::Transform* child = p ? p->transform().Find(name) : nullptr;
    return child ? FuriousAttack::Object(child->gameObject()) : FuriousAttack::Object();
}

animation::Animation* Clips(const FuriousAttack::Object& model) {
    GameObject* m = model.get();
    return m ? m->GetComponent<animation::Animation>() : nullptr;
}

bool Attackable(const GameObject& object) {
    return object.CompareTag("Enemy") || object.CompareTag("Target");
}

}  // namespace

void FuriousAttack::Update() {
    if (startFollow)
        StartLookup();
    TryStartAttack();
    if (!rotate)
        return;
    OrbitActionCamera();
    if (!PreyObject || !flow::OutcomeOpen()) {
        // The prey went, or the level was decided, while the horse still ran at it: the charge
        // ends where it is. A bite under way is left to finish; it moves nothing.
        if (run)
            EndCharge();
        return;
    }
    Approach();
}

void FuriousAttack::OnDisable() {
    // The horse hidden or destroyed mid-attack takes its sequences with it; the slow motion
    // must not outlive them.
    if (rotate)
        time().SetTimeScale(1);
}

void FuriousAttack::EndCharge() {
    StopAllCoroutines();
    LeaveSlowMotion();
    Show(MainCam, true);
}

// The scan does not stop at the first active entry: with entries 0 and 2 active, player and
// MainCam both come from 2. With none active, both keep their earlier values.
void FuriousAttack::StartLookup() {
    for (std::size_t i = 0; i < 3 && i < players.size(); ++i) {
        const GameObject* entry = players[i].get();
        if (entry && entry->activeSelf()) {
            MainCam = i < Cams.size() ? Cams[i] : Object();
            player = players[i];
        }
    }
    ActionCamera = Child(player, "ActionCamera");
    mainModel = Child(player, "Horse");
    startFollow = false;
}

void FuriousAttack::TryStartAttack() {
    auto& input = engine().Get<input::Input>();
    if (!input.GetMouseButtonDown(0) || !enableAttack || !flow::OutcomeOpen())
        return;
    GameObject* cam = MainCam.get();
    const graphics::Camera* camera = cam ? cam->GetComponent<graphics::Camera>() : nullptr;
    if (!camera)
        return;
    const app::Application& app = engine().Get<app::Application>();
    const engine::Vec2 screen{static_cast<float>(app.screenWidth()),
                              static_cast<float>(app.screenHeight())};
    const auto hit = engine().Get<physics::PhysicsWorld>().Raycast(
        camera->ScreenPointToRay(input.mousePosition(), screen));
    GameObject* prey = hit ? hit->gameObject.get() : nullptr;
    if (!prey || !Attackable(*prey))
        return;
    PreyObject = Object(*prey);
    rotate = true;
    Show(ActionCamera, true);
    Show(MainCam, false);
    for (const Object& enemy : Enemies)
        Show(Child(enemy, "target"), false);
    StartSlowMotion();
    enableAttack = false;
}

void FuriousAttack::StartSlowMotion() {
    engine().Get<input::Input>().SetCursorLocked(true);
    time().SetTimeScale(kSlowMotion);
    if (animation::Animation* clips = Clips(mainModel)) {
        // The raised layer lasts only for the charge; StopRunClip sets it back to 0.
        if (animation::AnimationState* state = clips->State("run"))
            state->layer = kRunLayer;
        clips->Play("run");
    }
    Show(ActionCamera, true);
}

void FuriousAttack::OrbitActionCamera() {
    GameObject* cam = ActionCamera.get();
    if (!cam || !mainModel)
        return;
    const Vec3 centre = mainModel->transform().position();
    // Aiming again each frame keeps the horse in view while it charges.
    cam->transform().LookAt(centre);
    kit::RotateAround(cam->transform(), centre, Vec3::Up(), kOrbitSpeed * time().deltaTime());
}

void FuriousAttack::Approach() {
    const Vec3 toPrey = PreyObject->transform().position() - transform().position();
    const float length = toPrey.Length();
    if (length > kBiteDistance) {
        run = true;
        if (auto* controller = gameObject().GetComponent<physics::CharacterController>())
            controller->Move(toPrey.Normalized() * (kChargeSpeed * time().deltaTime()));
    } else if (length < kBiteDistance && run) {
        // Since run starts out true, prey already in range at the tap is bitten without a charge.
        // Clearing run below keeps the next frames in range from starting another bite.
        SetActionFieldOfView(16);
        StopRunClip();
        StartCoroutine(Bite());
        run = false;
    }
}

void FuriousAttack::SetActionFieldOfView(float degrees) {
    GameObject* cam = ActionCamera.get();
    if (auto* camera = cam ? cam->GetComponent<graphics::Camera>() : nullptr)
        camera->fieldOfView = degrees;
}

void FuriousAttack::StopRunClip() {
    if (animation::Animation* clips = Clips(mainModel)) {
        clips->Stop("run");
        if (animation::AnimationState* state = clips->State("run"))
            state->layer = 0;
    }
}

// Shared by a finished bite and a broken-off charge. It leaves the main camera hidden: Update
// shows it after a lost prey, FlashBitePicture after a bite.
void FuriousAttack::LeaveSlowMotion() {
    rotate = false;
    Show(ActionCamera, false);
    StopRunClip();
    SetActionFieldOfView(31);
    time().SetTimeScale(1);
}

engine::Routine FuriousAttack::Bite() {
    if (animation::Animation* clips = Clips(mainModel))
        clips->Play("runBite");
    co_await engine::WaitForSeconds{0.2f};
    if (animation::Animation* clips = Clips(mainModel))
        clips->Play("runBite");
    co_await engine::WaitForSeconds{0.4f};
    LeaveSlowMotion();
    StartCoroutine(FlashBitePicture());
}

engine::Routine FuriousAttack::FlashBitePicture() {
    Show(ActionCamera, false);
    Show(MainCam, true);
    ui::Image* picture = biteImage.get();
    if (picture)
        picture->gameObject().SetActive(true);
    co_await engine::WaitForSeconds{1};
    // The image may have gone during the wait, so the earlier pointer is not reused.
    if (ui::Image* shown = biteImage.get())
        shown->gameObject().SetActive(false);
}

}  // namespace horse
