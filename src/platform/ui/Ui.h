// The widget subsystem: finds widgets by object name or label, presses them for the script
// player, routes the pointer to the widget under it, and runs the immediate-mode drawing pass.
//
//     auto& ui = engine.AddSubsystem<ui::Ui>(engine);
//
// [SECTION] look-ups      by object name or label; only visible widgets unless asked
// [SECTION] script player click, type, read text, screen rectangle
// [SECTION] pointer       mouse button 0 goes to the topmost widget that takes the pointer
// [SECTION] drawing       draw order for front ends; the immediate-mode pass
//
// Draw order is the hierarchy: roots in creation order, each object before its children,
// children in sibling order, components in the order they were added. Later is on top.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Gui.h"
#include "Pointer.h"
#include "Widget.h"
#include "engine/Engine.h"
#include "engine/Subsystem.h"

namespace ui {

class Selectable;

enum class Scope { Visible, Any };

// What Ui::Click pressed.
enum class ClickTarget { None, Button, Toggle, ImmediateButton };

class Ui final : public engine::Subsystem {
public:
    explicit Ui(engine::Engine& engine);

    // [SECTION] look-ups -----------------------------------------------------------------------

    // Whether `object` is called `name`, or `name` is a path ("Panel/Play") that the object
    // and its ancestors spell from its end. Every look-up by name below goes through this.
    static bool NameMatches(const engine::GameObject& object, std::string_view name);
    // The first widget of type T (in draw order) on an object called `name` (or at that path).
    template <std::derived_from<Widget> T>
    T* FindByName(std::string_view name, Scope scope = Scope::Visible) const {
        T* found = nullptr;
        ForEachWidget<T>(scope, [&](T& w) {
            if (!found && NameMatches(w.gameObject(), name))
                found = &w;
        });
        return found;
    }
    // The first widget of type T whose label (LabelOf its object) is `label`.
    template <std::derived_from<Widget> T>
    T* FindByLabel(std::string_view label, Scope scope = Scope::Visible) const {
        T* found = nullptr;
        ForEachWidget<T>(scope, [&](T& w) {
            if (!found && LabelOf(w.gameObject()) == label)
                found = &w;
        });
        return found;
    }
    // Every widget of type T in draw order.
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

    // Presses the visible, interactable Button or Toggle whose object name is `nameOrLabel`,
    // else the one with that label (buttons before toggles in each). When there is none but
    // the last drawing pass drew an immediate-mode button with that text, requests its press
    // for the next pass. Returns what was pressed; None (and a log line) when nothing was.
    ClickTarget Click(std::string_view nameOrLabel);
    // Types `text` into the visible, interactable InputField called `name` (onValueChanged,
    // then onEndEdit). False (and a log line) when there is none.
    bool TypeInto(std::string_view name, std::string text);
    // The text of the Text or InputField on the object called `name`, or else of the first
    // Text below it. nullopt when no such object holds one.
    std::optional<std::string> ReadText(std::string_view name, Scope scope = Scope::Visible) const;
    // The rectangle of the first widget on the object called `name`.
    std::optional<engine::Rect> RectOf(std::string_view name, Scope scope = Scope::Visible) const;

    // [SECTION] pointer ------------------------------------------------------------------------

    // The input layer calls this at the start of every frame. A press goes at once to the
    // topmost visible widget under the pointer that takes the pointer; it gets the drags and
    // the release that follow. The pointer is also what immediate-mode buttons see.
    void SetPointer(const Pointer& pointer);
    const Pointer& pointer() const { return pointer_; }
    // The widget that took the last press, while it lives and is visible (an input field being
    // edited, a held joystick).
    Widget* focused() const;

    // [SECTION] drawing ------------------------------------------------------------------------

    // Visible widgets in draw order (what front ends draw, bottom first).
    std::vector<Widget*> VisibleWidgets() const;
    Gui& gui() { return gui_; }
    const Gui& gui() const { return gui_; }
    // The immediate-mode Button labelled `label` returns true in the next pass.
    void PressImmediate(std::string label) { gui_.PressNext(std::move(label)); }
    // The record of the last finished immediate-mode pass.
    const std::vector<DrawCommand>& drawn() const { return gui_.commands(); }

    void BeginDraw() override;
    void EndDraw() override;
    void EndFrame() override;
    void Restart() override;

private:
    // Calls f(T&) for every widget of type T in draw order, all of them or visible ones only.
    template <typename T, typename F>
    void ForEachWidget(Scope scope, F&& f) const {
        ForEachInDrawOrder([&](engine::GameObject& object) {
            if (object.destroyed())
                return;
            for (T* w : object.GetComponents<T>()) {
                if (scope == Scope::Any || w->visible())
                    f(*w);
            }
        });
    }
    void ForEachInDrawOrder(const std::function<void(engine::GameObject&)>& f) const;
    Selectable* FindOperable(std::string_view nameOrLabel) const;
    Widget* HitTest(engine::Vec2 position) const;

    engine::Engine& engine_;
    Gui gui_;
    Pointer pointer_;
    engine::Handle<Widget> pressTarget_;  // gets drags and the release
    engine::Handle<Widget> focus_;
};

}  // namespace ui
