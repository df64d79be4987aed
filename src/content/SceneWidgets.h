// The scenes' widget builders: a child object carrying one widget, laid out on the 1280 x 720
// reference screen. Every scene builds its widgets through these.
#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace content {

// A child object, hidden from the start when `active` is false.
engine::GameObject& AddChild(engine::GameObject& parent, std::string name, bool active = true);
// A root object with a Canvas.
engine::GameObject& AddCanvas(engine::Engine& engine, std::string name);
ui::Text& AddText(engine::GameObject& parent, std::string name, std::string text,
                  engine::Rect rect);
ui::Image& AddImage(engine::GameObject& parent, std::string name, std::string sprite,
                    engine::Rect rect);
// A button with its label in a Text child "Label".
ui::Button& AddButton(engine::GameObject& parent, std::string name, std::string label,
                      engine::Rect rect);
// The same, with `onClick` wired for as long as the button lives (scene wiring); none when empty.
ui::Button& AddButton(engine::GameObject& parent, std::string name, std::string label,
                      engine::Rect rect, std::function<void()> onClick);

}  // namespace content
