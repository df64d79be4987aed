#include "PlaceholderScreen.h"

#include "SceneWidgets.h"

namespace content {

namespace {

// Laid out for the 1280 x 720 reference screen, centred.
constexpr engine::Rect kTitleRect{.x = 440, .y = 60, .width = 400, .height = 60};
constexpr float kRowTop = 300;
constexpr float kRowHeight = 80;
constexpr float kControlWidth = 240;
constexpr float kControlHeight = 60;

engine::Rect RowRect(int row) {
    return {.x = 640 - kControlWidth / 2,
            .y = kRowTop + kRowHeight * static_cast<float>(row),
            .width = kControlWidth,
            .height = kControlHeight};
}

}  // namespace

engine::GameObject& BuildPlaceholderScreen(engine::Engine& engine, std::string_view sceneName) {
    engine::GameObject& canvas = AddCanvas(engine, "Canvas");
    AddText(canvas, "SceneName", std::string(sceneName), kTitleRect);
    return canvas;
}

ui::Button& AddSceneButton(engine::GameObject& canvas, std::string objectName, std::string label,
                           std::string_view scene, int row) {
    return AddSceneButtonAt(canvas, std::move(objectName), std::move(label), scene, RowRect(row));
}

ui::Button& AddSceneButtonAt(engine::GameObject& canvas, std::string objectName, std::string label,
                             std::string_view scene, engine::Rect rect) {
    ui::Button& button = AddButton(canvas, std::move(objectName), std::move(label), rect);
    // A way out of the screen, not a reference: it lives as long as the button.
    button.onClick.AddListener(
        ui::kNoOwner,
        [&engine = canvas.engine(), target = std::string(scene)] { engine.LoadScene(target); });
    return button;
}

ui::Text& AddTextLine(engine::GameObject& canvas, std::string objectName, std::string text,
                      int row) {
    return AddTextAt(canvas, std::move(objectName), std::move(text), RowRect(row));
}

ui::Text& AddTextAt(engine::GameObject& canvas, std::string objectName, std::string text,
                    engine::Rect rect) {
    return AddText(canvas, std::move(objectName), std::move(text), rect);
}

}  // namespace content
