#include "MenuWidgets.h"

namespace content {

engine::GameObject& AddPanel(engine::Engine& engine, engine::GameObject* parent, std::string name,
                             std::string sprite, engine::Rect rect, bool active,
                             engine::Color color) {
    engine::GameObject& panel =
        engine.CreateObject(std::move(name), parent ? &parent->transform() : nullptr);
    auto& backdrop = panel.AddComponent<ui::Image>(std::move(sprite));
    backdrop.rect = rect;
    backdrop.color = color;
    if (!active)
        panel.SetActive(false);
    return panel;
}

namespace {

template <typename W, typename... Args>
W& AddWidget(engine::GameObject& parent, std::string name, engine::Rect rect, Args&&... args) {
    engine::GameObject& object = parent.engine().CreateObject(std::move(name), &parent.transform());
    auto& widget = object.AddComponent<W>(std::forward<Args>(args)...);
    widget.rect = rect;
    return widget;
}

}  // namespace

ui::Text& AddLabel(engine::GameObject& parent, std::string name, std::string text,
                   engine::Rect rect) {
    return AddWidget<ui::Text>(parent, std::move(name), rect, std::move(text));
}

ui::Image& AddPicture(engine::GameObject& parent, std::string name, std::string sprite,
                      engine::Rect rect, engine::Color color) {
    auto& image = AddWidget<ui::Image>(parent, std::move(name), rect, std::move(sprite));
    image.color = color;
    return image;
}

ui::Button& AddMenuButton(engine::GameObject& parent, std::string name, std::string label,
                          engine::Rect rect, std::function<void()> onClick) {
    auto& button = AddWidget<ui::Button>(parent, std::move(name), rect);
    AddLabel(button.gameObject(), "Label", std::move(label), rect);
    button.onClick.AddListener(ui::kNoOwner, std::move(onClick));
    return button;
}

}  // namespace content
