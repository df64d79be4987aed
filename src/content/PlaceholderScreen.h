// The stand-in screen of a scene whose real contents come later: a canvas with the scene's
// name on it, and buttons that lead to other scenes.
#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace content {

// The canvas object ("Canvas") with a Text object "SceneName" showing `sceneName`.
engine::GameObject& BuildPlaceholderScreen(engine::Engine& engine, std::string_view sceneName);

// A button object `objectName` on `canvas`, labelled `label`, that loads `scene` when pressed.
// `row` places it below the title, one button height apart.
ui::Button& AddSceneButton(engine::GameObject& canvas, std::string objectName, std::string label,
                           std::string_view scene, int row = 0);
// The same button at a rectangle of its own (a HUD corner).
ui::Button& AddSceneButtonAt(engine::GameObject& canvas, std::string objectName, std::string label,
                             std::string_view scene, engine::Rect rect);

// A Text object `objectName` on `canvas`, in the given row below the buttons' first row.
ui::Text& AddTextLine(engine::GameObject& canvas, std::string objectName, std::string text,
                      int row);
// The same Text at a rectangle of its own.
ui::Text& AddTextAt(engine::GameObject& canvas, std::string objectName, std::string text,
                    engine::Rect rect);

}  // namespace content
