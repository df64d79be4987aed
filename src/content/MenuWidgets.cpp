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

}  // namespace content
