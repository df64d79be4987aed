#include "MenuWidgets.h"

namespace content {

engine::GameObject& AddPanel(engine::Engine& engine, engine::GameObject* parent, std::string name,
                             std::string sprite, engine::Rect rect, bool active) {
    engine::GameObject& panel =
        engine.CreateObject(std::move(name), parent ? &parent->transform() : nullptr);
    panel.AddComponent<ui::Image>(std::move(sprite)).rect = rect;
    if (!active)
        panel.SetActive(false);
    return panel;
}

ui::Text& AddLabel(engine::GameObject& parent, std::string name, std::string text,
                   engine::Rect rect) {
    engine::GameObject& object = parent.engine().CreateObject(std::move(name), &parent.transform());
    auto& widget = object.AddComponent<ui::Text>(std::move(text));
    widget.rect = rect;
    return widget;
}

ui::Image& AddPicture(engine::GameObject& parent, std::string name, std::string sprite,
                      engine::Rect rect) {
    engine::GameObject& object = parent.engine().CreateObject(std::move(name), &parent.transform());
    auto& image = object.AddComponent<ui::Image>(std::move(sprite));
    image.rect = rect;
    return image;
}

ui::Button& AddMenuButton(engine::GameObject& parent, std::string name, std::string label,
                          engine::Rect rect, std::function<void()> onClick) {
    engine::GameObject& object = parent.engine().CreateObject(std::move(name), &parent.transform());
    auto& button = object.AddComponent<ui::Button>();
    button.rect = rect;
    AddLabel(object, "Label", std::move(label), rect);
    button.onClick.AddListener(ui::kNoOwner, std::move(onClick));
    return button;
}

}  // namespace content
