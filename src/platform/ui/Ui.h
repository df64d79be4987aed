// The widget subsystem: finds widgets by path or label, presses them for the script player,
// routes every finger to the widget under it, delivers widget events at one point of the
// frame, and runs the immediate-mode drawing pass.
//
//     auto& ui = engine.AddSubsystem<ui::Ui>(engine);
//
// [SECTION] registry      widgets that are on, in the order they came on
// [SECTION] look-ups      by path (engine/ObjectPath.h) or label
// [SECTION] script player click, type, read text, screen rectangle
// [SECTION] pointer       each finger (the mouse is finger 0) has its own press target
// [SECTION] widget events what the player did reaches the listeners in AfterUpdate
// [SECTION] drawing       draw order for front ends; the immediate-mode pass
//
// Draw order is the hierarchy: roots in creation order, each object before its children,
// children in sibling order, components in the order they were added. Later is on top.
//
// Widget events: a click, a toggle's new value and a typed text, whether from a finger or
// from the script player, reach their listeners in one place of the frame: the AfterUpdate
// hook, after Update and the timed sequences and before LateUpdate (see Engine::Frame). So
// every Update of a frame sees the same state, and a listener that loads a scene or hides a
// panel does it at the same moment whoever pressed. Events posted while the listeners run
// wait for the next frame's delivery.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Gui.h"
#include "Pointer.h"
#include "Widget.h"
#include "engine/Engine.h"
#include "engine/ObjectPath.h"
#include "engine/Subsystem.h"

namespace ui {

class Selectable;

// Visible: what the player sees (looked up in the registry). Any: inactive and hidden ones
// too (a walk of the scene; for messages that say why something cannot be pressed).
enum class Scope { Visible, Any };

// What Ui::Click pressed.
enum class ClickTarget { None, Button, Toggle, ImmediateButton };

class Ui final : public engine::Subsystem {
public:
    explicit Ui(engine::Engine& engine);

    // [SECTION] registry -----------------------------------------------------------------------

    // Widgets call these from OnEnable and OnDisable. A widget that came on before the Ui was
    // added is not known to it: subsystems come first, then scenes.
    void Register(Widget& widget);
    void Unregister(const Widget& widget);

    // [SECTION] look-ups -----------------------------------------------------------------------

    // The first widget of type T on an object named by `path` (a name or a path, by the rule
    // of engine/ObjectPath.h). Visible ones in the order they came on; with Scope::Any, all of
    // them in draw order.
    template <std::derived_from<Widget> T>
    T* FindByName(std::string_view path, Scope scope = Scope::Visible) const {
        return FindFirst<T>(scope,
                            [&](const T& w) { return engine::PathMatches(w.gameObject(), path); });
    }
    // The first widget of type T whose label (LabelOf its object) is `label`.
    template <std::derived_from<Widget> T>
    T* FindByLabel(std::string_view label, Scope scope = Scope::Visible) const {
        return FindFirst<T>(scope, [&](const T& w) { return LabelOf(w.gameObject()) == label; });
    }
    // Every widget of type T: visible ones in the order they came on, else in draw order.
    template <std::derived_from<Widget> T>
    std::vector<T*> All(Scope scope = Scope::Visible) const {
        std::vector<T*> out;
        ForEachWidget<T>(scope, [&](T& w) { out.push_back(&w); });
        return out;
    }
    // The text of the first Text on the object or below it (inactive ones included); empty
    // when there is none.
    static std::string LabelOf(const engine::GameObject& object);

    // [SECTION] script player ------------------------------------------------------------------

    // Presses the visible, interactable Button or Toggle whose object is named `nameOrLabel`
    // (a name or a path), else the one with that label (buttons before toggles in each); its
    // listeners hear it at the next delivery point. When there is none but the last drawing
    // pass drew an immediate-mode button with that text, requests its press for the next pass.
    // Returns what was pressed; None (and a log line) when nothing was.
    ClickTarget Click(std::string_view nameOrLabel);
    // Types `text` into the visible, interactable InputField named `path` (onValueChanged,
    // then onEndEdit, at the next delivery point). False (and a log line) when there is none.
    bool TypeInto(std::string_view path, std::string text);
    // The text of the Text or InputField on the object named `path`, or else of the first
    // Text below it. nullopt when no such object holds one.
    std::optional<std::string> ReadText(std::string_view path, Scope scope = Scope::Visible) const;
    // The rectangle of the first widget on the object named `path`.
    std::optional<engine::Rect> RectOf(std::string_view path, Scope scope = Scope::Visible) const;

    // [SECTION] pointer ------------------------------------------------------------------------

    // The input layer calls this at the start of every frame with every finger it knows of.
    // A press goes at once to the topmost visible widget under that finger that takes the
    // pointer; it gets that finger's drags and release. A finger missing from the list has
    // gone: its widget gets the release at the finger's last position.
    void SetPointers(const std::vector<Pointer>& pointers);
    // Just `pointer` on the screen this frame.
    void SetPointer(const Pointer& pointer) { SetPointers({pointer}); }
    // Finger 0 (the mouse) as last handed over: what immediate-mode buttons see.
    Pointer pointer() const;
    // The widget that took the last press of any finger, while it lives and is visible (an
    // input field being edited, a held joystick).
    Widget* focused() const;

    // [SECTION] widget events ------------------------------------------------------------------

    // Queues `event` of `from` for the next delivery point; dropped if `from` is destroyed
    // before then. Widgets post here (Selectable::Post).
    void Post(Widget& from, std::function<void()> event);
    // Runs the queued events in the order they were posted. The engine's AfterUpdate.
    void DeliverEvents();

    // [SECTION] drawing ------------------------------------------------------------------------

    // Visible widgets in draw order (what front ends draw, bottom first).
    std::vector<Widget*> VisibleWidgets() const;
    Gui& gui() { return gui_; }
    const Gui& gui() const { return gui_; }
    // The immediate-mode Button labelled `label` returns true in the next pass.
    void PressImmediate(std::string label) { gui_.PressNext(std::move(label)); }
    // The record of the last finished immediate-mode pass.
    const std::vector<DrawCommand>& drawn() const { return gui_.commands(); }

    void AfterUpdate() override { DeliverEvents(); }
    void BeginDraw() override;
    void EndDraw() override;
    void EndFrame() override;
    void Restart() override;

private:
    // One finger and the widget its press went to.
    struct Finger {
        Pointer pointer;
        engine::Handle<Widget> target;
    };
    struct PostedEvent {
        engine::Handle<Widget> from;
        std::function<void()> run;
    };

    template <typename T, typename Pred>
    T* FindFirst(Scope scope, Pred pred) const {
        T* found = nullptr;
        ForEachWidget<T>(scope, [&](T& w) {
            if (!found && pred(w))
                found = &w;
        });
        return found;
    }
    // Calls f(T&) for every visible widget of type T in the registry, or with Scope::Any for
    // every widget of type T in draw order.
    template <typename T, typename F>
    void ForEachWidget(Scope scope, F&& f) const {
        if (scope == Scope::Visible) {
            for (const engine::Handle<Widget>& h : registry_) {
                if (T* w = dynamic_cast<T*>(h.get()); w && w->visible())
                    f(*w);
            }
            return;
        }
        ForEachInDrawOrder([&](engine::GameObject& object) {
            if (object.destroyed())
                return;
            for (T* w : object.GetComponents<T>())
                f(*w);
        });
    }
    void ForEachInDrawOrder(const std::function<void(engine::GameObject&)>& f) const;
    Selectable* FindOperable(std::string_view nameOrLabel) const;
    Widget* HitTest(engine::Vec2 position) const;
    void Route(Finger& finger);

    engine::Engine& engine_;
    Gui gui_;
    std::vector<engine::Handle<Widget>> registry_;
    std::vector<Finger> fingers_;
    engine::Handle<Widget> focus_;
    std::vector<PostedEvent> events_;
};

}  // namespace ui
