#include "SceneWidgets.h"

#include "ui/Canvas.h"

namespace content {

engine::GameObject& AddChild(engine::GameObject& parent, std::string name, bool active) {
    engine::GameObject& object = parent.engine().CreateObject(std::move(name), &parent.transform());
    if (!active)
        object.SetActive(false);
    return object;
}

engine::GameObject& AddPanel(engine::Engine& engine, engine::GameObject* parent,
                             const Panel& panel) {
    engine::GameObject& object =
        engine.CreateObject(std::string(panel.name), parent ? &parent->transform() : nullptr);
    object.AddComponentWith<ui::Image>(
        [&](ui::Image& backdrop) {
            backdrop.rect = panel.rect;
            backdrop.color = panel.color;
        },
        std::string(panel.sprite));
    if (!panel.active)
        object.SetActive(false);
    return object;
}

engine::GameObject& AddCanvas(engine::Engine& engine, std::string name) {
    engine::GameObject& object = engine.CreateObject(std::move(name));
    object.AddComponent<ui::Canvas>();
    return object;
}

ui::Text& AddText(engine::GameObject& parent, std::string name, std::string text,
                  engine::Rect rect) {
    auto& widget = AddChild(parent, std::move(name)).AddComponent<ui::Text>(std::move(text));
    widget.rect = rect;
    return widget;
}

ui::Image& AddImage(engine::GameObject& parent, std::string name, std::string sprite,
                    engine::Rect rect) {
    auto& widget = AddChild(parent, std::move(name)).AddComponent<ui::Image>(std::move(sprite));
    widget.rect = rect;
    return widget;
}

ui::Image& AddPicture(engine::GameObject& parent, std::string name, std::string sprite,
                      engine::Rect rect, engine::Color color) {
    auto& image = AddImage(parent, std::move(name), std::move(sprite), rect);
    image.color = color;
    return image;
}

ui::Button& AddButton(engine::GameObject& parent, std::string name, std::string label,
                      engine::Rect rect) {
    engine::GameObject& object = AddChild(parent, std::move(name));
    auto& button = object.AddComponent<ui::Button>();
    button.rect = rect;
    AddText(object, "Label", std::move(label), rect);
    return button;
}

}  // namespace content
