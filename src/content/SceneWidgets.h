// Small builders for the widgets of the menu scenes: a child object carrying one widget, laid
// out in the 1280 x 720 reference screen.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace content {

engine::GameObject& AddChild(engine::GameObject& parent, std::string name);
// A root object with a Canvas.
engine::GameObject& AddCanvas(engine::Engine& engine, std::string name);
ui::Text& AddText(engine::GameObject& parent, std::string name, std::string text,
                  engine::Rect rect);
ui::Image& AddImage(engine::GameObject& parent, std::string name, std::string sprite,
                    engine::Rect rect);
// A button with its label in a Text child "Label".
ui::Button& AddButton(engine::GameObject& parent, std::string name, std::string label,
                      engine::Rect rect);

}  // namespace content
