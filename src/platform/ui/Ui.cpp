/*
 * Connects players and scripts to the widgets. SetPointers routes fingers to the widgets under
 * them, Click and TypeInto find widgets by name or label and operate them as a player would, and
 * the resulting events wait in a queue until DeliverEvents. BeginDraw and EndDraw bracket the
 * immediate-mode pass. Widgets are held through handles, so one destroyed between two steps reads
 * as null and is passed over. EndFrame has to follow drawing, because it clears the pressed flag
 * that BeginDraw hands to the Gui.
 */
#include "Ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Button.h"
#include "InputField.h"
#include "Text.h"
#include "Toggle.h"

namespace ui {

namespace {

// Visits an object before its children, so a child comes later in draw order and lies over its
// parent.
void VisitTree(engine::GameObject& object, const std::function<void(engine::GameObject&)>& f) {
    f(object);
    for (engine::Transform* child : object.transform().children()) {
        VisitTree(child->gameObject(), f);
    }
}

bool InScope(const Widget& widget, Scope scope) {
    return scope == Scope::Any || widget.visible();
}

// The first visible, interactable T whose object is named `text` (or whose label it is).
template <typename T>
T* FirstOperable(const Ui& ui, std::string_view text, bool byLabel) {
    for (T* w : ui.All<T>(Scope::Visible)) {
        if (!w->interactable)
            continue;
        if (byLabel ? Ui::LabelOf(w->gameObject()) == text
                    : engine::PathMatches(w->gameObject(), text))
            return w;
    }
    return nullptr;
}

}  // namespace

Ui::Ui(engine::Engine& engine) : engine_(engine), gui_(engine.log()) {}

// ---------------------------------------------------------------------------------------------
// Registry

void Ui::Register(Widget& widget) {
    registry_.emplace_back(widget);
}

void Ui::Unregister(const Widget& widget) {
    // Also sweeps out entries whose widget is already gone.
    std::erase_if(registry_, [&](const auto& h) { return !h || h.get() == &widget; });
}

// ---------------------------------------------------------------------------------------------
// Look-ups

std::string Ui::LabelOf(const engine::GameObject& object) {
    const Text* text = object.GetComponentInChildren<Text>(true);
    return text ? text->text : std::string{};
}

void Ui::ForEachInDrawOrder(const std::function<void(engine::GameObject&)>& f) const {
    std::vector<engine::GameObject*> roots;
    engine_.ForEachObject([&](engine::GameObject& o) {
        if (!o.transform().parent())
            roots.push_back(&o);
    });
    // Walks from the roots once the engine's own enumeration has ended, so f does not run inside
    // it. Objects with a parent are reached through that parent and are not visited twice.
    for (engine::GameObject* root : roots)
        VisitTree(*root, f);
}

// ---------------------------------------------------------------------------------------------
// Script player

Selectable* Ui::FindOperable(std::string_view nameOrLabel) const {
    // Names are tried on both kinds before labels: a toggle named "Play" wins over a button that
    // is merely labelled "Play". Within one round, buttons go before toggles.
    for (const bool byLabel : {false, true}) {
        if (Button* b = FirstOperable<Button>(*this, nameOrLabel, byLabel))
            return b;
        if (Toggle* t = FirstOperable<Toggle>(*this, nameOrLabel, byLabel))
            return t;
    }
    return nullptr;
}

ClickTarget Ui::Click(std::string_view nameOrLabel) {
    if (Selectable* target = FindOperable(nameOrLabel)) {
        if (auto* button = dynamic_cast<Button*>(target)) {
            button->Press();
            return ClickTarget::Button;
        }
        // FindOperable returns a Button, a Toggle or null, so what is not a button here must be a
        // toggle.
        static_cast<Toggle*>(target)->Press();
        return ClickTarget::Toggle;
    }
    const auto& last = gui_.commands();
    // Looks at what was drawn last, while the press is answered by a coming pass. If the button is
    // no longer drawn by then, EndPass reports the request and drops it.
    const bool drawnLastPass = std::any_of(last.begin(), last.end(), [&](const DrawCommand& c) {
        return c.kind == DrawCommand::Kind::Button && c.text == nameOrLabel;
    });
    if (drawnLastPass) {
        PressImmediate(std::string(nameOrLabel));
        return ClickTarget::ImmediateButton;
    }
    engine_.log().Error(
        fmt::format("ui: no active, interactable button or toggle \"{}\" to click", nameOrLabel));
    return ClickTarget::None;
}

bool Ui::TypeInto(std::string_view path, std::string text) {
    InputField* field = FirstOperable<InputField>(*this, path, false);
    if (!field) {
        engine_.log().Error(
            fmt::format("ui: no active, interactable input field \"{}\" to type into", path));
        return false;
    }
    return field->Type(std::move(text));
}

std::optional<std::string> Ui::ReadText(std::string_view path, Scope scope) const {
    // A walk, not the registry: the object named may carry no widget itself (a panel whose
    // Text is below it).
    std::optional<std::string> found;
    ForEachInDrawOrder([&](engine::GameObject& object) {
        // The walk cannot be stopped early, so after the first find the remaining objects are
        // skipped here.
        if (found || object.destroyed() || !engine::PathMatches(object, path))
            return;
        if (const Text* t = object.GetComponent<Text>(); t && InScope(*t, scope)) {
            found = t->text;
        } else if (const InputField* f = object.GetComponent<InputField>();
                   f && InScope(*f, scope)) {
            found = f->text();
        } else {
            // Reached also when the object's own text or field is out of scope, so a visible text
            // below it can still answer.
            for (const Text* below : object.GetComponentsInChildren<Text>(true)) {
                if (InScope(*below, scope)) {
                    found = below->text;
                    break;
                }
            }
        }
    });
    return found;
}

std::optional<engine::Rect> Ui::RectOf(std::string_view path, Scope scope) const {
    if (const Widget* w = FindByName<Widget>(path, scope))
        return w->rect;
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Pointer

Widget* Ui::HitTest(engine::Vec2 position) const {
    // Draw order decides what is on top, so this walks the scene (once per press).
    Widget* top = nullptr;
    ForEachWidget<Widget>(Scope::Any, [&](Widget& w) {
        if (w.visible() && w.takesPointer() && w.rect.Contains(position))
            top = &w;  // later is on top
    });
    return top;
}

void Ui::SetPointers(const std::vector<Pointer>& pointers) {
    const auto listed = [&](int finger) {
        return std::any_of(pointers.begin(), pointers.end(),
                           [&](const Pointer& p) { return p.finger == finger; });
    };
    // A finger that went without a release we saw (its touch was cancelled away, the input
    // restarted) lets go where it was last.
    std::vector<Finger> gone;
    std::erase_if(fingers_, [&](const Finger& f) {
        if (listed(f.pointer.finger))
            return false;
        gone.push_back(f);
        return true;
    });
    // The fingers have already left fingers_, so these handlers run outside the erase and see a
    // list without them.
    for (Finger& f : gone) {
        if (Widget* target = f.target.get())
            target->OnPointerUp(f.pointer.position);
    }
    for (const Pointer& p : pointers) {
        // A finger seen for the first time starts without a target; if it is already held but not
        // pressed in this frame, Route does nothing with it.
        auto it = std::find_if(fingers_.begin(), fingers_.end(),
                               [&](const Finger& f) { return f.pointer.finger == p.finger; });
        if (it == fingers_.end())
            it = fingers_.insert(fingers_.end(), Finger{p, {}});
        it->pointer = p;
        Route(*it);
    }
}

// Takes one finger through press, drag and release. The hit test runs only on a press, so drags
// and the release go to the widget that was pressed, even after the finger has moved off it.
void Ui::Route(Finger& finger) {
    const Pointer pointer = finger.pointer;
    // A finger that is neither held nor released counts as let go too, so a missed release does
    // not leave its target stuck.
    const bool letGo = pointer.released || !pointer.held;
    // Skipped when a new press arrives: a release in the same frame then belongs to that press and
    // is handled at the end.
    if (Widget* target = finger.target.get(); target && !pointer.pressed) {
        if (letGo) {
            // Cleared before the call, so the finger is already free when the handler runs.
            finger.target.reset();
            target->OnPointerUp(pointer.position);
        } else {
            target->OnPointerDrag(pointer.position);
        }
    }
    if (!pointer.pressed)
        return;
    // A release we never saw: the old target lets go before the new press.
    if (Widget* stale = finger.target.get()) {
        finger.target.reset();
        stale->OnPointerUp(pointer.position);
    }
    Widget* hit = HitTest(pointer.position);
    // A press on empty space gives null here and so takes the focus away.
    focus_ = hit;
    if (!hit)
        return;
    finger.target = hit;
    hit->OnPointerDown(pointer.position);
    // A tap within one frame has pressed and released both set, so down and up follow each other
    // here. The handle is read again because OnPointerDown may have destroyed the widget.
    if (Widget* still = finger.target.get(); still && letGo) {
        finger.target.reset();
        still->OnPointerUp(pointer.position);
    }
}

Pointer Ui::pointer() const {
    for (const Finger& f : fingers_) {
        if (f.pointer.finger == 0)
            return f.pointer;
    }
    // Without finger 0 the Gui gets a pointer that is not pressed, so no drawn button takes a
    // pointer press.
    return {};
}

Widget* Ui::focused() const {
    Widget* w = focus_.get();
    // The handle is kept while the widget is hidden, so it counts as focused again once it is
    // visible.
    return w && w->visible() ? w : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Widget events

void Ui::Post(Widget& from, std::function<void()> event) {
    events_.push_back({engine::Handle<Widget>(from), std::move(event)});
}

void Ui::DeliverEvents() {
    // What the listeners post now waits for the next frame, so a listener that presses
    // another button cannot loop here.
    const std::vector<PostedEvent> due = std::exchange(events_, {});
    for (const PostedEvent& e : due) {
        // Checked just before each run, since an earlier event in this batch may have destroyed
        // the widget.
        if (e.from.get())
            e.run();
    }
}

// ---------------------------------------------------------------------------------------------
// Drawing

std::vector<Widget*> Ui::VisibleWidgets() const {
    std::vector<Widget*> out;
    ForEachWidget<Widget>(Scope::Any, [&](Widget& w) {
        if (w.visible())
            out.push_back(&w);
    });
    return out;
}

void Ui::BeginDraw() {
    gui_.BeginPass(pointer());
}

void Ui::EndDraw() {
    gui_.EndPass();
}

void Ui::EndFrame() {
    // Edges last one frame, also when nobody hands over new pointers.
    for (Finger& f : fingers_) {
        // The position and held stay as last reported; only the two edges are cleared.
        f.pointer.pressed = false;
        f.pointer.released = false;
    }
}

void Ui::Restart() {
    // Fingers are dropped without an OnPointerUp and queued events without being run. The registry
    // is left alone, as its entries leave through Unregister.
    gui_.Reset();
    fingers_.clear();
    focus_.reset();
    events_.clear();
}

}  // namespace ui
