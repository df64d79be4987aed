#include "SceneWidgets.h"

#include <utility>

#include "ui/Canvas.h"
#include "ui/Image.h"

namespace content {

engine::GameObject& AddChild(engine::GameObject& parent, std::string name, bool active) {
    engine::GameObject& object = parent.engine().CreateObject(std::move(name), &parent.transform());
    // Hiding happens before the caller gets the object, so components added afterwards join an
    // object that is already inactive.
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
            backdrop.blocksPointer = true;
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

namespace {

// A child carrying the widget W at `rect`; `configure` gives it the rest of its settings and
// `args` go to its constructor.
template <typename W, typename Configure, typename... Args>
W& AddWidget(engine::GameObject& parent, std::string name, engine::Rect rect, Configure&& configure,
             Args&&... args) {
    return AddChild(parent, std::move(name))
        .AddComponentWith<W>(
            [&](W& widget) {
                widget.rect = rect;
                configure(widget);
            },
            std::forward<Args>(args)...);
}

}  // namespace

ui::Text& AddText(engine::GameObject& parent, std::string name, std::string text,
                  engine::Rect rect) {
    return AddWidget<ui::Text>(
        parent, std::move(name), rect, [](ui::Text&) {}, std::move(text));
}

ui::Image& AddImage(engine::GameObject& parent, std::string name, std::string sprite,
                    engine::Rect rect) {
    return AddWidget<ui::Image>(
        parent, std::move(name), rect, [](ui::Image&) {}, std::move(sprite));
}

ui::Image& AddPicture(engine::GameObject& parent, std::string name, std::string sprite,
                      engine::Rect rect, engine::Color color) {
    return AddWidget<ui::Image>(
        parent, std::move(name), rect, [&](ui::Image& image) { image.color = color; },
        std::move(sprite));
}

ui::Button& AddButton(engine::GameObject& parent, std::string name, std::string label,
                      engine::Rect rect, const std::function<void(ui::Button&)>& configure) {
    auto& button = AddWidget<ui::Button>(parent, std::move(name), rect, [&](ui::Button& b) {
        if (configure)
            configure(b);
    });
    AddText(button.gameObject(), "Label", std::move(label), rect);
    return button;
}

ui::Text& AddGameTitle(engine::GameObject& parent, engine::Rect rect) {
    ui::Text& title = AddText(parent, "gameTitle", "Meadow", rect);
    title.style = {.fontSize = 96, .color = {1.0f, 0.92f, 0.55f, 1}};
    return title;
}

ui::Text& AddCountdownFace(engine::GameObject& holder) {
    constexpr engine::Rect kFace{.x = 520, .y = 240, .width = 240, .height = 240};
    holder.AddComponentWith<ui::Image>(
        [&](ui::Image& disc) {
            disc.rect = kFace;
            disc.color = MenuColors::kLit;
        },
        "countdisc");
    return holder.AddComponentWith<ui::Text>(
        [&](ui::Text& t) {
            t.rect = kFace;
            t.style = {.fontSize = 180, .color = {1.0f, 0.92f, 0.55f, 1}};
        },
        "3");
}

ui::Button& AddStarButton(engine::GameObject& parent, std::string name, engine::Rect rect) {
    ui::Button& star = AddButton(parent, std::move(name), "", rect);
    AddPicture(star.gameObject(), "starOff", "star_off", rect, MenuColors::kLit);
    return star;
}

}  // namespace content
