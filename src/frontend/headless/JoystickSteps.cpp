// joystick X Y SECONDS, hold-joystick X Y, release-joystick, walk-to NAME [TIMEOUT],
// hold NAME SECONDS, drag NAME X Y SECONDS, press NAME [X Y], lift
//
// `joystick` and `walk-to` hold the stick directly for as long as they run. `hold-joystick`
// puts a finger on it instead, as a player's thumb, and keeps it there across later steps,
// so a script can walk while it taps or clicks (those use finger 0, the mouse). `hold` and
// `drag` put a third finger on a touch control (a held button, the camera pad), so they work
// while the hold-joystick thumb walks the horse; `press` and `lift` are a hold's two ends, for
// a hold as long as the steps between them (a recording writes them).
#include <fmt/format.h>

#include <limits>
#include <vector>

#include "Autopilot.h"
#include "CoreSteps.h"
#include "ObjectLookup.h"
#include "ScriptPlayer.h"
#include "graphics/Camera.h"
#include "graphics/GroundAxes.h"
#include "input/Input.h"
#include "input/Touch.h"
#include "input/VirtualJoystick.h"
#include "physics/Collider.h"
#include "ui/Ui.h"
#include "ui/Widget.h"

namespace frontend::headless {

namespace {

constexpr const char* kNoJoystick = "there is no active joystick";

input::VirtualJoystick* FindJoystick(const engine::Engine& engine) {
    const input::Input* input = engine.TryGet<input::Input>();
    return input ? input->Joystick() : nullptr;
}

// The finger hold-joystick holds the stick with; the mouse, which tap uses, is finger 0.
constexpr int kStickFinger = 1;

// Where a finger is, while it is on the screen.
const input::Touch* FingerDown(const input::Input& input, int finger) {
    for (const input::Touch& t : input.touches()) {
        const bool lifted =
            t.phase == input::TouchPhase::Ended || t.phase == input::TouchPhase::Canceled;
        if (t.fingerId == finger && !lifted)
            return &t;
    }
    return nullptr;
}

const input::Touch* StickFinger(const input::Input& input) {
    return FingerDown(input, kStickFinger);
}

// Steps that hold the stick themselves would fight the finger for it.
std::string FingerInTheWay(const engine::Engine& engine) {
    const input::Input* input = engine.TryGet<input::Input>();
    if (input && StickFinger(*input))
        return "the joystick is held by hold-joystick; release it first with release-joystick";
    return {};
}

// The screen point that holds the stick at (x, y): its centre is rest, its edges full travel.
engine::Vec2 PointFor(const input::VirtualJoystick& stick, float x, float y) {
    const engine::Vec2 centre = stick.rect.Center();
    return {centre.x + x * stick.rect.width / 2, centre.y - y * stick.rect.height / 2};
}

// Lets go of the stick when the step ends, however it ends.
class HeldStick {
public:
    explicit HeldStick(input::VirtualJoystick& stick) : stick_(stick) {}
    ~HeldStick() {
        if (input::VirtualJoystick* s = stick_.get())
            s->Release();
    }
    HeldStick(const HeldStick&) = delete;
    HeldStick& operator=(const HeldStick&) = delete;

private:
    engine::Handle<input::VirtualJoystick> stick_;
};

StepResult Joystick(ScriptPlayer& player, const StepArgs& args) {
    input::VirtualJoystick* stick = FindJoystick(player.engine());
    if (!stick)
        return StepResult::Fail(kNoJoystick);
    if (std::string why = FingerInTheWay(player.engine()); !why.empty())
        return StepResult::Fail(why);
    const HeldStick held(*stick);
    stick->Hold(static_cast<float>(args.Number(0)), static_cast<float>(args.Number(1)));
    player.RunFor(args.Number(2));
    return StepResult::Pass();
}

// The finger lands on the stick's centre in one frame and slides to (X, Y) in the next; when
// it is already down it only slides.
StepResult HoldJoystick(ScriptPlayer& player, const StepArgs& args) {
    input::Input* input = player.engine().TryGet<input::Input>();
    input::VirtualJoystick* stick = FindJoystick(player.engine());
    if (!input || !stick)
        return StepResult::Fail(kNoJoystick);
    if (!stick->visible())
        return StepResult::Fail("the joystick is hidden");
    const engine::Vec2 point =
        PointFor(*stick, static_cast<float>(args.Number(0)), static_cast<float>(args.Number(1)));
    if (StickFinger(*input)) {
        if (!stick->held()) {
            return StepResult::Fail(
                "the hold-joystick finger is down but not on this joystick (did the scene "
                "change?); release-joystick first");
        }
        input->QueueTouch({kStickFinger, point, input::TouchPhase::Moved});
        player.RunFrame();
        return StepResult::Pass();
    }
    const engine::Vec2 centre = stick->rect.Center();
    input->QueueTouch({kStickFinger, centre, input::TouchPhase::Began});
    player.RunFrame();
    if (!stick->held()) {
        input->QueueTouch({kStickFinger, centre, input::TouchPhase::Ended});
        player.RunFrame();
        return StepResult::Fail(fmt::format(
            "a finger on the joystick's centre ({:.0f}, {:.0f}) did not take it (is something "
            "on top of it?)",
            centre.x, centre.y));
    }
    input->QueueTouch({kStickFinger, point, input::TouchPhase::Moved});
    player.RunFrame();
    return StepResult::Pass();
}

StepResult ReleaseJoystick(ScriptPlayer& player, const StepArgs&) {
    input::Input* input = player.engine().TryGet<input::Input>();
    const input::Touch* finger = input ? StickFinger(*input) : nullptr;
    if (!finger)
        return StepResult::Fail("no hold-joystick finger is down");
    input->QueueTouch({kStickFinger, finger->position, input::TouchPhase::Ended});
    player.RunFrame();
    return StepResult::Pass();
}

// The player's horse: in Career and Race mode tagged "Animal", in Free mode "Player".
engine::GameObject* FindHorse(const engine::Engine& engine) {
    if (engine::GameObject* horse = engine.FindWithTag("Animal"))
        return horse;
    return engine.FindWithTag("Player");
}

// The nearest active object of that name (or path) to the horse, on the ground.
engine::GameObject* NearestNamed(const engine::Engine& engine, std::string_view name,
                                 engine::Vec3 from) {
    engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (engine::GameObject* o : FindAllNamed(engine, name)) {
        if (!o->activeInHierarchy())
            continue;
        const float d = engine::GroundDistance(from, o->transform().position());
        if (d < best) {
            best = d;
            nearest = o;
        }
    }
    return nearest;
}

// The colliders a walk can touch on an object: its own and its children's, trigger volumes too.
std::vector<physics::Collider*> CollidersOf(const engine::GameObject& object) {
    std::vector<physics::Collider*> out;
    for (physics::Collider* c : object.GetComponentsInChildren<physics::Collider>()) {
        if (c->isActiveAndEnabled())
            out.push_back(c);
    }
    return out;
}

// How far the horse's colliders are, on the ground, from the nearest point of the target's
// colliders (0 or less when they touch); infinity when either has none or they are at other
// heights.
float Gap(const engine::GameObject& horse, const engine::GameObject& target) {
    float gap = std::numeric_limits<float>::infinity();
    for (const physics::Collider* h : CollidersOf(horse)) {
        const physics::Aabb a = h->bounds();
        const engine::Vec3 centre = a.center();
        const float radius = std::min(a.extents().x, a.extents().z);
        for (const physics::Collider* t : CollidersOf(target)) {
            const physics::Aabb b = t->bounds();
            if (a.max.y < b.min.y || b.max.y < a.min.y)
                continue;
            const engine::Vec3 nearest = t->ClosestPoint(centre);
            gap = std::min(gap, engine::GroundDistance(nearest, centre) - radius);
        }
    }
    return gap;
}

// Closer than this to a target's volume in one frame, the horse reaches it in the next even at
// a sprint: a pick-up that takes itself away on that touch has been reached.
constexpr float kStride = 1.0f;

// Long enough for a fixed step at any frame rate the player runs.
constexpr double kSettleTimeout = 0.25;

// Holds the stick towards the target once a frame; stops when there (within the arrival
// distance, or touching the target's collider or trigger volume), or when something the walk
// needs has gone.
class Walk {
public:
    Walk(engine::Engine& engine, engine::GameObject& horse, engine::GameObject& target,
         input::VirtualJoystick& stick)
        : engine_(engine), horse_(horse), target_(target), stick_(stick) {}

    // The per-frame condition of the walk: true when it is over (arrived or broken).
    bool Over() {
        const engine::GameObject* horse = horse_.get();
        const engine::GameObject* target = target_.get();
        input::VirtualJoystick* stick = stick_.get();
        if (horse && !target && gap_ <= kStride)
            return true;  // it went as the horse touched it
        if (!horse || !target || !stick) {
            broken_ = !horse ? "the horse is gone" : !target ? "the target is gone" : kNoJoystick;
            return true;
        }
        const engine::Vec3 from = horse->transform().position();
        const engine::Vec3 to = target->transform().position();
        distance_ = engine::GroundDistance(from, to);
        gap_ = Gap(*horse, *target);
        if (distance_ <= kArrivalDistance || gap_ <= 0)
            return true;
        const engine::Vec2 axes =
            graphics::GroundAxes::OfCamera(graphics::Camera::Current(engine_)).Stick(to - from);
        stick->Hold(axes.x, axes.y);
        return false;
    }

    const std::string& broken() const { return broken_; }
    // What was seen when the time ran out.
    std::string TimedOut(const std::string& targetName, double timeout) const {
        const input::VirtualJoystick* stick = stick_.get();
        const bool blocked = stick && (stick->blockHorizontal || stick->blockVertical);
        return fmt::format("after {} s the horse is still {:.1f} m from \"{}\"{}", timeout,
                           distance_, targetName,
                           blocked ? " (the joystick's axes are blocked)" : "");
    }

private:
    engine::Engine& engine_;
    engine::Handle<engine::GameObject> horse_;
    engine::Handle<engine::GameObject> target_;
    engine::Handle<input::VirtualJoystick> stick_;
    float distance_ = 0;
    float gap_ = std::numeric_limits<float>::infinity();
    std::string broken_;
};

// A walk that ends at the first touch of a trigger volume ends before the world has heard of
// it: the volume reacts in the next fixed step. The walk lets that step come (it never comes
// while the world is held), so the step after the walk sees what a player would.
void Settle(ScriptPlayer& player) {
    const engine::Time& time = player.engine().time();
    const double arrived = time.fixedTime();
    player.RunUntil([&] { return time.fixedTime() > arrived || time.timeScale() == 0; },
                    kSettleTimeout);
}

StepResult WalkTo(ScriptPlayer& player, const StepArgs& args) {
    engine::Engine& engine = player.engine();
    const std::string& name = args.Text(0);
    engine::GameObject* horse = FindHorse(engine);
    if (!horse)
        return StepResult::Fail("there is no active horse (tag \"Animal\" or \"Player\")");
    input::VirtualJoystick* stick = FindJoystick(engine);
    if (!stick)
        return StepResult::Fail(kNoJoystick);
    if (std::string why = FingerInTheWay(engine); !why.empty())
        return StepResult::Fail(why);
    engine::GameObject* target = NearestNamed(engine, name, horse->transform().position());
    if (!target)
        return StepResult::Fail(fmt::format("there is no active object \"{}\"", name));

    Walk walk(engine, *horse, *target, *stick);
    const double timeout = args.NumberOr(1, kDefaultTimeout);
    bool over = false;
    {
        const HeldStick held(*stick);
        over = player.RunUntil([&walk] { return walk.Over(); }, timeout);
    }
    if (!over)
        return StepResult::Fail(walk.TimedOut(name, timeout));
    if (!walk.broken().empty())
        return StepResult::Fail(walk.broken());
    Settle(player);
    return StepResult::Pass();
}

// The finger of hold, drag and press: not the mouse (taps), not the hold-joystick thumb.
constexpr int kControlFinger = 2;

struct Control {
    input::Input* input = nullptr;
    const ui::Widget* widget = nullptr;
    std::string why;  // set when there is none
};

Control FindControl(ScriptPlayer& player, const std::string& name) {
    Control control;
    control.input = player.engine().TryGet<input::Input>();
    const ui::Ui* ui = player.engine().TryGet<ui::Ui>();
    if (!control.input || !ui) {
        control.why = "the game has no input or widget subsystem";
        return control;
    }
    control.widget = ui->FindByName<ui::Widget>(name, ui::Scope::Visible);
    if (!control.widget)
        control.why = fmt::format("there is no visible control \"{}\"", name);
    return control;
}

// The point (x, y) of the control's half size away from its centre, right and up positive.
engine::Vec2 PointOn(const ui::Widget& widget, float x, float y) {
    const engine::Vec2 centre = widget.rect.Center();
    return {centre.x + x * widget.rect.width / 2, centre.y - y * widget.rect.height / 2};
}

// A finger on the visible touch control NAME: down on its centre, slid to (x, y) of its half
// size, held for `seconds`, lifted.
StepResult FingerOn(ScriptPlayer& player, const std::string& name, float x, float y,
                    double seconds) {
    const Control control = FindControl(player, name);
    if (!control.why.empty())
        return StepResult::Fail(control.why);
    if (FingerDown(*control.input, kControlFinger))
        return StepResult::Fail("the press finger is down; lift it first with lift");
    const engine::Vec2 centre = control.widget->rect.Center();
    const engine::Vec2 to = PointOn(*control.widget, x, y);
    control.input->QueueTouch({kControlFinger, centre, input::TouchPhase::Began});
    player.RunFrame();
    if (to.x != centre.x || to.y != centre.y) {
        control.input->QueueTouch({kControlFinger, to, input::TouchPhase::Moved});
        player.RunFrame();
    }
    player.RunFor(seconds);
    control.input->QueueTouch({kControlFinger, to, input::TouchPhase::Ended});
    player.RunFrame();
    return StepResult::Pass();
}

StepResult Hold(ScriptPlayer& player, const StepArgs& args) {
    return FingerOn(player, args.Text(0), 0, 0, args.Number(1));
}

StepResult Drag(ScriptPlayer& player, const StepArgs& args) {
    return FingerOn(player, args.Text(0), static_cast<float>(args.Number(1)),
                    static_cast<float>(args.Number(2)), args.Number(3));
}

// press NAME [X Y]: the first half of a drag, for as long as the steps after it run.
StepResult Press(ScriptPlayer& player, const StepArgs& args) {
    const Control control = FindControl(player, args.Text(0));
    if (!control.why.empty())
        return StepResult::Fail(control.why);
    const auto x = static_cast<float>(args.NumberOr(1, 0));
    const auto y = static_cast<float>(args.NumberOr(2, 0));
    const engine::Vec2 to = PointOn(*control.widget, x, y);
    if (FingerDown(*control.input, kControlFinger)) {
        control.input->QueueTouch({kControlFinger, to, input::TouchPhase::Moved});
        player.RunFrame();
        return StepResult::Pass();
    }
    const engine::Vec2 centre = control.widget->rect.Center();
    control.input->QueueTouch({kControlFinger, centre, input::TouchPhase::Began});
    player.RunFrame();
    if (to.x != centre.x || to.y != centre.y) {
        control.input->QueueTouch({kControlFinger, to, input::TouchPhase::Moved});
        player.RunFrame();
    }
    return StepResult::Pass();
}

std::string CheckPressAxes(const StepArgs& args) {
    return args.Has(1) == args.Has(2) ? std::string() : std::string("X and Y come together");
}

StepResult Lift(ScriptPlayer& player, const StepArgs& /*args*/) {
    input::Input* input = player.engine().TryGet<input::Input>();
    const input::Touch* finger = input ? FingerDown(*input, kControlFinger) : nullptr;
    if (!finger)
        return StepResult::Fail("no press finger is down (press puts one down)");
    input->QueueTouch({kControlFinger, finger->position, input::TouchPhase::Ended});
    player.RunFrame();
    return StepResult::Pass();
}

}  // namespace

void AddJoystickSteps(StepTable& table) {
    table.Add(
        {"joystick", {Arg::Axis("X"), Arg::Axis("Y"), Arg::Seconds("SECONDS")}, Joystick, {}});
    table.Add({"hold-joystick", {Arg::Axis("X"), Arg::Axis("Y")}, HoldJoystick, {}});
    table.Add({"release-joystick", {}, ReleaseJoystick, {}});
    table.Add({"walk-to", {Arg::Text("NAME"), Arg::Optional(Arg::Seconds("TIMEOUT"))}, WalkTo, {}});
    table.Add({"hold", {Arg::Text("NAME"), Arg::Seconds("SECONDS")}, Hold, {}});
    table.Add({"drag",
               {Arg::Text("NAME"), Arg::Axis("X"), Arg::Axis("Y"), Arg::Seconds("SECONDS")},
               Drag,
               {}});
    table.Add({"press",
               {Arg::Text("NAME"), Arg::Optional(Arg::Axis("X")), Arg::Optional(Arg::Axis("Y"))},
               Press,
               CheckPressAxes});
    table.Add({"lift", {}, Lift, {}});
}

}  // namespace frontend::headless
