// The scenes' widget builders: a child object carrying one widget, laid out on the 1280 x 720
// reference screen. Every scene builds its widgets through these.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace content {

// The screens' colours: full-screen backdrops, panels over them, bars and lit stars.
struct MenuColors {
    static constexpr engine::Color kBackdrop{0.20f, 0.42f, 0.24f, 1};
    static constexpr engine::Color kPanel{0.10f, 0.16f, 0.12f, 1};
    static constexpr engine::Color kBar{0.96f, 0.72f, 0.22f, 1};
    // Icons drawn in their own colours.
    static constexpr engine::Color kLit{1, 1, 1, 1};
};

// The whole reference screen: full-screen backdrops, fades and pictures.
inline constexpr engine::Rect kWholeScreen{.x = 0, .y = 0, .width = 1280, .height = 720};

// A panel: an object whose Image is its backdrop, written as a row of a layout table. The
// backdrop takes the presses on it: nothing behind an open panel is pressed through it.
//   AddPanel(engine, &canvas, {.name = "pausePopup", .rect = kPopup, .active = false});
struct Panel {
    std::string_view name;
    engine::Rect rect;
    bool active = true;  // false: hidden until something opens it
    std::string_view sprite = "panel";
    engine::Color color = MenuColors::kPanel;
};

// A child object, hidden from the start when `active` is false.
engine::GameObject& AddChild(engine::GameObject& parent, std::string name, bool active = true);
// The panel under `parent`, or a root when `parent` is null.
engine::GameObject& AddPanel(engine::Engine& engine, engine::GameObject* parent,
                             const Panel& panel);
// A root object with a Canvas.
engine::GameObject& AddCanvas(engine::Engine& engine, std::string name);
ui::Text& AddText(engine::GameObject& parent, std::string name, std::string text,
                  engine::Rect rect);
ui::Image& AddImage(engine::GameObject& parent, std::string name, std::string sprite,
                    engine::Rect rect);
// An image in the screens' bar colour unless told otherwise.
ui::Image& AddPicture(engine::GameObject& parent, std::string name, std::string sprite,
                      engine::Rect rect, engine::Color color = MenuColors::kBar);
// A button with its label in a Text child "Label"; `configure` gives the button any further
// settings before it wakes.
ui::Button& AddButton(engine::GameObject& parent, std::string name, std::string label,
                      engine::Rect rect, const std::function<void(ui::Button&)>& configure = {});

// The game's name as a screen's title, large and warm.
ui::Text& AddGameTitle(engine::GameObject& parent, engine::Rect rect);

// A start countdown's number, large in the middle of the screen over a dark disc, on `holder`
// itself (the countdown hides its own object when it ends); it reads "3" until it counts.
ui::Text& AddCountdownFace(engine::GameObject& holder);

// A star of a rating row: a button showing an unlit star ("starOff"), over which the lit star
// the row shows when rated is placed as a child.
ui::Button& AddStarButton(engine::GameObject& parent, std::string name, engine::Rect rect);

}  // namespace content
