#include "Ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "Button.h"
#include "InputField.h"
#include "Text.h"
#include "Toggle.h"

namespace ui {

namespace {

void VisitTree(engine::GameObject& object, const std::function<void(engine::GameObject&)>& f) {
    f(object);
    for (engine::Transform* child : object.transform().children()) {
        VisitTree(child->gameObject(), f);
    }
}

bool InScope(const Widget& widget, Scope scope) {
    return scope == Scope::Any || widget.visible();
}

// The first visible, interactable T whose object name (or label) is `text`.
template <typename T>
T* FirstOperable(const Ui& ui, std::string_view text, bool byLabel) {
    for (T* w : ui.All<T>(Scope::Visible)) {
        if (!w->interactable)
            continue;
        if (byLabel ? Ui::LabelOf(w->gameObject()) == text : Ui::NameMatches(w->gameObject(), text))
            return w;
    }
    return nullptr;
}

}  // namespace

Ui::Ui(engine::Engine& engine) : engine_(engine), gui_(engine.log()) {}

// ---------------------------------------------------------------------------------------------
// Look-ups

bool Ui::NameMatches(const engine::GameObject& object, std::string_view name) {
    const engine::Transform* t = &object.transform();
    while (true) {
        const std::size_t slash = name.rfind('/');
        const std::string_view last =
            slash == std::string_view::npos ? name : name.substr(slash + 1);
        if (!t || t->gameObject().name() != last)
            return false;
        if (slash == std::string_view::npos)
            return true;
        name = name.substr(0, slash);
        t = t->parent();
    }
}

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
    for (engine::GameObject* root : roots)
        VisitTree(*root, f);
}

// ---------------------------------------------------------------------------------------------
// Script player

Selectable* Ui::FindOperable(std::string_view nameOrLabel) const {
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
        static_cast<Toggle*>(target)->Press();
        return ClickTarget::Toggle;
    }
    const auto& last = gui_.commands();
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

bool Ui::TypeInto(std::string_view name, std::string text) {
    InputField* field = FirstOperable<InputField>(*this, name, false);
    if (!field) {
        engine_.log().Error(
            fmt::format("ui: no active, interactable input field \"{}\" to type into", name));
        return false;
    }
    return field->Type(std::move(text));
}

std::optional<std::string> Ui::ReadText(std::string_view name, Scope scope) const {
    std::optional<std::string> found;
    ForEachInDrawOrder([&](engine::GameObject& object) {
        if (found || object.destroyed() || !NameMatches(object, name))
            return;
        if (const Text* t = object.GetComponent<Text>(); t && InScope(*t, scope)) {
            found = t->text;
        } else if (const InputField* f = object.GetComponent<InputField>();
                   f && InScope(*f, scope)) {
            found = f->text();
        } else {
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

std::optional<engine::Rect> Ui::RectOf(std::string_view name, Scope scope) const {
    if (const Widget* w = FindByName<Widget>(name, scope))
        return w->rect;
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Pointer

Widget* Ui::HitTest(engine::Vec2 position) const {
    Widget* top = nullptr;
    ForEachWidget<Widget>(Scope::Visible, [&](Widget& w) {
        if (w.takesPointer() && w.rect.Contains(position))
            top = &w;  // later is on top
    });
    return top;
}

void Ui::SetPointer(const Pointer& pointer) {
    pointer_ = pointer;
    const bool letGo = pointer.released || !pointer.held;
    if (Widget* target = pressTarget_.get(); target && !pointer.pressed) {
        if (letGo) {
            pressTarget_.reset();
            target->OnPointerUp(pointer.position);
        } else {
            target->OnPointerDrag(pointer.position);
        }
    }
    if (!pointer.pressed)
        return;
    // A release we never saw: the old target lets go before the new press.
    if (Widget* stale = pressTarget_.get()) {
        pressTarget_.reset();
        stale->OnPointerUp(pointer.position);
    }
    Widget* hit = HitTest(pointer.position);
    focus_ = hit;
    if (!hit)
        return;
    pressTarget_ = hit;
    hit->OnPointerDown(pointer.position);
    if (Widget* still = pressTarget_.get(); still && letGo) {
        pressTarget_.reset();
        still->OnPointerUp(pointer.position);
    }
}

Widget* Ui::focused() const {
    Widget* w = focus_.get();
    return w && w->visible() ? w : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Drawing

std::vector<Widget*> Ui::VisibleWidgets() const {
    return All<Widget>(Scope::Visible);
}

void Ui::BeginDraw() {
    gui_.BeginPass(pointer_);
}

void Ui::EndDraw() {
    gui_.EndPass();
}

void Ui::EndFrame() {
    // Edges last one frame, also when nobody hands over a new pointer.
    pointer_.pressed = false;
    pointer_.released = false;
}

void Ui::Restart() {
    gui_.Reset();
    pointer_ = {};
    pressTarget_.reset();
    focus_.reset();
}

}  // namespace ui
