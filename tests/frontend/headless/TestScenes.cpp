/*
 * Builds two small scenes out of real engine components, so that scripts can press, type, walk and
 * wait without the game's own content. Input reaches the components through the input and UI
 * subsystems, and they answer with something a script can check: a log line, a changed text, a
 * moved or destroyed object. SetUpTestGame must come first: it adds the subsystems the components
 * fetch from the engine and registers a builder for each scene. Callbacks and sequences that
 * outlive a builder hold handles to scene objects, and check them before use.
 */
#include "TestScenes.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "content/Bootstrap.h"
#include "content/SceneWidgets.h"
#include "graphics/Camera.h"
#include "graphics/GroundAxes.h"
#include "graphics/MeshRenderer.h"
#include "input/Input.h"
#include "input/TouchButton.h"
#include "input/VirtualJoystick.h"
#include "physics/BoxCollider.h"
#include "physics/SphereCollider.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/Ui.h"

namespace frontend::headless::testing {

namespace {

using content::AddButton;
using content::AddChild;
using content::AddText;

// The Button call both draws the button and reports the press, so it has to be made in every GUI
// pass; there is no button object for a script to find by name.
class RetryDrawer final : public engine::Component {
public:
    void OnGUI() override {
        if (engine().Get<ui::Ui>().gui().Button({10, 600, 120, 40}, "Retry")) {
            log().Info("retry pressed");
        }
    }
};

// Polls once a frame. The Down queries are true only in the frame of the press, so holding a key
// logs one line. The three tests are independent, and one frame can log all three. Positions are
// rounded to whole units: 119.6 is logged as 120.
class InputLogger final : public engine::Component {
public:
    void Update() override {
        const auto& input = engine().Get<input::Input>();
        if (input.GetMouseButtonDown(0)) {
            log().Info(fmt::format("tap at {:.0f},{:.0f}", input.mousePosition().x,
                                   input.mousePosition().y));
        }
        if (input.GetKeyDown("e"))
            log().Info("key e");
        if (input.GetButtonDown("Jump"))
            log().Info("jump");
    }
};

// Sits on the canvas and not on the object it reveals, because an inactive object would not run
// its own Start and the sequence would never begin.
class Revealer final : public engine::Component {
public:
    explicit Revealer(engine::GameObject& late) : late_(late) {}
    void Start() override { StartCoroutine(Reveal()); }

private:
    engine::Routine Reveal() {
        co_await engine::WaitForSeconds{1.0f};
        // The object may have been destroyed during the wait. The log line below is written either
        // way, so it marks the end of the wait and does not prove that the object came on.
        if (engine::GameObject* late = late_.get())
            late->SetActive(true);
        log().Info("revealed");
    }
    engine::Handle<engine::GameObject> late_;
};

// Walks its object along the joystick, relative to the current camera's ground axes.
class StickWalker final : public engine::Component {
public:
    // The camera is looked up anew each frame, so a turned camera changes the walking direction at
    // once. Scaling by deltaTime keeps the speed independent of the frame rate: with a direction
    // of length 1, a 1/60 s frame moves the horse 0.1 m.
    void Update() override {
        const auto& input = engine().Get<input::Input>();
        const engine::Vec2 stick{input.GetAxis("Horizontal"), input.GetAxis("Vertical")};
        const engine::Vec3 step =
            graphics::GroundAxes::OfCamera(graphics::Camera::Current(engine())).Direction(stick) *
            6.0f * time().deltaTime();
        transform().SetPosition(transform().position() + step);
    }
};

// Takes itself away when the horse comes within `reach` of it: a pick-up.
class Vanisher final : public engine::Component {
public:
    explicit Vanisher(float reach) : reach_(reach) {}
    // Measures between the two positions and ignores the colliders, so `reach` must already
    // include both radii. The comparison is strict: at exactly `reach` the object stays. Without a
    // tagged horse nothing happens.
    void Update() override {
        const engine::GameObject* horse = engine().FindWithTag("Animal");
        if (horse &&
            engine::GroundDistance(horse->transform().position(), transform().position()) < reach_)
            engine().Destroy(&gameObject());
    }

private:
    float reach_;
};

}  // namespace

// GoogleTest finds this by its name to print a test parameter. The yaw is left out when there is
// no camera, since it then has no effect.
void PrintTo(const FieldView& view, std::ostream* os) {
    if (view.camera) {
        *os << "camera yaw " << view.yaw;
    } else {
        *os << "no camera";
    }
}

void BuildTinyScene(engine::Engine& engine) {
    engine::GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<ui::Canvas>();
    ui::Text& status = AddText(canvas, "Status", "waiting", {0, 0, 200, 40});
    // The listeners below run long after this function has returned, so they copy a handle and
    // check it; a captured reference could outlive the Text.
    const engine::Handle<ui::Text> statusHandle(status);

    AddButton(canvas, "OkButton", "Accept", {0, 100, 200, 40})
        .onClick.AddListener(ui::kNoOwner, [statusHandle] {
            if (ui::Text* t = statusHandle.get())
                t->text = "accepted";
        });
    auto& field = AddChild(canvas, "NameField").AddComponent<ui::InputField>();
    field.rect = {0, 200, 200, 40};
    field.onEndEdit.AddListener(ui::kNoOwner, [statusHandle](const std::string& text) {
        if (ui::Text* t = statusHandle.get())
            t->text = "hello " + text;
    });
    AddButton(canvas, "LockedButton", "Locked", {0, 300, 200, 40}).interactable = false;
    auto& bar = AddChild(canvas, "Bar").AddComponent<ui::Image>("lock");
    bar.rect = {300, 500, 200, 20};
    bar.SetFillAmount(0.254f);
    AddChild(canvas, "Sound").AddComponent<ui::Toggle>().rect = {0, 400, 200, 40};
    auto leather = std::make_shared<graphics::Material>();
    leather->name = "Leather";
    leather->mainTexture = "saddle_red";
    AddChild(canvas, "Saddle").AddComponent<graphics::MeshRenderer>().SetMaterial(leather);
    AddChild(canvas, "Bare").AddComponent<graphics::MeshRenderer>();
    AddButton(canvas, "CountButton", "Count up", {300, 100, 200, 40})
        .onClick.AddListener(ui::kNoOwner, [] { countPresses = countPresses + 1; });
    // The text is written once, here. A press changes the counter and not the label, so the new
    // count shows only when the scene is built again: after two presses from 0 it still reads 0,
    // and 2 after a reload.
    AddText(canvas, "Count", std::to_string(countPresses.get()), {300, 200, 200, 40});

    engine::GameObject& hidden = AddChild(canvas, "HiddenPanel");
    AddText(hidden, "SecretText", "Secret", {300, 300, 200, 40});
    AddButton(hidden, "HiddenButton", "Hidden", {300, 400, 200, 40});
    // Only the parent is switched off. The text and the button keep their own active flags and are
    // hidden through it.
    hidden.SetActive(false);
    engine::GameObject& late = AddChild(canvas, "Late");
    late.SetActive(false);
    canvas.AddComponent<Revealer>(late);

    engine::GameObject& listener = engine.CreateObject("Listener");
    listener.AddComponent<RetryDrawer>();
    listener.AddComponent<InputLogger>();
}

void BuildFieldScene(engine::Engine& engine, FieldView view) {
    engine::GameObject& horse = engine.CreateObject("Horse");
    horse.SetTag("Animal");
    horse.AddComponent<StickWalker>();
    horse.AddComponent<physics::SphereCollider>().SetRadius(0.5f);

    engine::GameObject& canvas = engine.CreateObject("Hud");
    canvas.AddComponent<ui::Canvas>();
    AddChild(canvas, "Stick").AddComponent<input::VirtualJoystick>().rect = {40, 520, 160, 160};
    // Covers x 1100 to 1220 and y 560 to 680, so a touch at (1160, 620) lands in its middle.
    AddChild(canvas, "JumpButton").AddComponent<input::TouchButton>("Jump").rect = {1100, 560, 120,
                                                                                    120};

    engine.CreateObject("Barn").transform().SetPosition({20, 0, 10});
    engine.CreateObject("Lamp").transform().SetPosition({0, 0, 10});
    engine.CreateObject("Behind").transform().SetPosition({0, 0, -10});
    engine::GameObject& pond = engine.CreateObject("Pond");
    pond.transform().SetPosition({-20, 0, 0});
    auto& water = pond.AddComponent<physics::BoxCollider>();
    water.SetSize({10, 2, 10});
    // As a trigger the pond does not block the horse. It reaches from x -25 to -15 and z -5 to 5.
    water.SetIsTrigger(true);
    // Two objects share one name on purpose of distance: the one made first is 30 m from the
    // origin, the second only 8 m, so creation order and nearness give different answers.
    engine.CreateObject("Post").transform().SetPosition({30, 0, 0});
    engine.CreateObject("Post").transform().SetPosition({-8, 0, 0});
    engine::GameObject& coin = engine.CreateObject("Coin");
    coin.transform().SetPosition({0, 0, -20});
    coin.AddComponent<physics::SphereCollider>().SetRadius(3);
    coin.GetComponent<physics::SphereCollider>()->SetIsTrigger(true);
    // The coin's 3 m plus the horse's 0.5 m: the distance at which the two spheres touch. Change
    // either radius and this has to follow.
    coin.AddComponent<Vanisher>(3.5f);
    if (view.camera) {
        engine::GameObject& camera = engine.CreateObject("Camera");
        camera.AddComponent<graphics::Camera>();
        camera.transform().SetEulerAngles({0, view.yaw, 0});
    }
    engine.CreateObject("Listener").AddComponent<InputLogger>();
}

void SetUpTestGame(engine::Engine& engine, FieldView view) {
    content::AddPlatformSubsystems(engine);
    engine.RegisterScene(kTiny, BuildTinyScene);
    // `view` is captured by value because the builder runs when the scene is loaded, after this
    // call has returned.
    engine.RegisterScene(kField, [view](engine::Engine& e) { BuildFieldScene(e, view); });
}

}  // namespace frontend::headless::testing
