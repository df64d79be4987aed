#include "WidgetNames.h"

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ObjectPath.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Toggle.h"
#include "ui/Ui.h"

namespace frontend::desktop {

namespace {

// What the script player presses or types into for `path`: the first operable widget of type
// T on an object the path names, in the order they came on.
template <typename T>
const T* FirstOperable(const ui::Ui& ui, const std::string& path) {
    for (const T* w : ui.All<T>()) {
        if (w->operable() && engine::PathMatches(w->gameObject(), path))
            return w;
    }
    return nullptr;
}

// The object's name, then "parent/name", ..., then "/root/.../name".
std::vector<std::string> PathsOf(const engine::GameObject& object) {
    std::vector<std::string> paths;
    std::string path;
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
        paths.push_back(path);
    }
    if (!paths.empty())
        paths.push_back("/" + paths.back());
    return paths;
}

std::optional<std::string> FirstPathThatFinds(
    const engine::GameObject& object, const std::function<bool(const std::string&)>& finds) {
    for (const std::string& path : PathsOf(object)) {
        if (finds(path))
            return path;
    }
    return std::nullopt;
}

// A click by `text` goes to a button or toggle named or labelled so before any immediate one.
template <typename T>
bool AnyOperableCalled(const ui::Ui& ui, const std::string& text) {
    for (const T* w : ui.All<T>()) {
        if (w->operable() && (engine::PathMatches(w->gameObject(), text) ||
                              ui::Ui::LabelOf(w->gameObject()) == text))
            return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> ClickName(const ui::Ui& ui, const ui::Selectable& widget) {
    // A click takes buttons before toggles.
    return FirstPathThatFinds(widget.gameObject(), [&](const std::string& path) {
        const ui::Button* button = FirstOperable<ui::Button>(ui, path);
        if (button)
            return button == &widget;
        return FirstOperable<ui::Toggle>(ui, path) == &widget;
    });
}

std::optional<std::string> ControlName(const ui::Ui& ui, const ui::Widget& widget) {
    return FirstPathThatFinds(widget.gameObject(), [&](const std::string& path) {
        return ui.FindByName<ui::Widget>(path) == &widget;
    });
}

std::optional<std::string> FieldName(const ui::Ui& ui, const ui::InputField& field) {
    return FirstPathThatFinds(field.gameObject(), [&](const std::string& path) {
        return FirstOperable<ui::InputField>(ui, path) == &field;
    });
}

std::optional<std::string> ImmediateButtonAt(const ui::Ui& ui, engine::Vec2 layout) {
    const std::vector<ui::DrawCommand>& drawn = ui.drawn();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        if (it->kind != ui::DrawCommand::Kind::Button || !it->rect.Contains(layout))
            continue;
        if (AnyOperableCalled<ui::Button>(ui, it->text) ||
            AnyOperableCalled<ui::Toggle>(ui, it->text))
            return std::nullopt;
        return it->text;
    }
    return std::nullopt;
}

}  // namespace frontend::desktop
