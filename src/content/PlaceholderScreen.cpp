#include "PlaceholderScreen.h"

#include "ui/Canvas.h"

namespace content {

namespace {

// Laid out for the 1280 x 720 reference screen, centred.
constexpr engine::Rect kTitleRect{440, 60, 400, 60};
constexpr float kRowTop = 300;
constexpr float kRowHeight = 80;
constexpr float kControlWidth = 240;
constexpr float kControlHeight = 60;

engine::Rect RowRect(int row) {
    return {640 - kControlWidth / 2, kRowTop + kRowHeight * static_cast<float>(row), kControlWidth,
            kControlHeight};
}

ui::Text& AddText(engine::Engine& engine, engine::GameObject& parent, std::string objectName,
                  std::string text, engine::Rect rect) {
    engine::GameObject& object = engine.CreateObject(std::move(objectName), &parent.transform());
    auto& widget = object.AddComponent<ui::Text>(std::move(text));
    widget.rect = rect;
    return widget;
}

}  // namespace

engine::GameObject& BuildPlaceholderScreen(engine::Engine& engine, std::string_view sceneName) {
    engine::GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<ui::Canvas>();
    AddText(engine, canvas, "SceneName", std::string(sceneName), kTitleRect);
    return canvas;
}

ui::Button& AddSceneButton(engine::GameObject& canvas, std::string objectName, std::string label,
                           std::string_view scene, int row) {
    return AddSceneButtonAt(canvas, std::move(objectName), std::move(label), scene, RowRect(row));
}

ui::Button& AddSceneButtonAt(engine::GameObject& canvas, std::string objectName, std::string label,
                             std::string_view scene, engine::Rect rect) {
    engine::Engine& engine = canvas.engine();
    engine::GameObject& object = engine.CreateObject(std::move(objectName), &canvas.transform());
    auto& button = object.AddComponent<ui::Button>();
    button.rect = rect;
    AddText(engine, object, "Label", std::move(label), button.rect);
    // Scene wiring: it lives as long as the button.
    button.onClick.AddListener(
        ui::kNoOwner, [&engine, target = std::string(scene)] { engine.LoadScene(target); });
    return button;
}

ui::Text& AddTextLine(engine::GameObject& canvas, std::string objectName, std::string text,
                      int row) {
    return AddTextAt(canvas, std::move(objectName), std::move(text), RowRect(row));
}

ui::Text& AddTextAt(engine::GameObject& canvas, std::string objectName, std::string text,
                    engine::Rect rect) {
    return AddText(canvas.engine(), canvas, std::move(objectName), std::move(text), rect);
}

}  // namespace content
