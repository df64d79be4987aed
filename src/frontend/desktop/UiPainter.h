// Draws what the game shows on the screen through Dear ImGui's draw lists: the widget tree of
// the canvases in draw order (ui::Ui::VisibleWidgets), then the immediate-mode calls of the
// last OnGUI pass on top, everything scaled from the 1280 x 720 layout to the window.
//
// [SECTION] widgets     button, toggle, input field, image, text, joystick, touch button
// [SECTION] immediate   box, label, button, texture
#pragma once

#include <imgui.h>

#include <string_view>

#include "LayoutFit.h"
#include "engine/Engine.h"
#include "ui/DrawCommand.h"
#include "ui/TextStyle.h"
#include "ui/Widget.h"

namespace input {
class Input;
class TouchButton;
}  // namespace input

namespace frontend::desktop {

class UiPainter {
public:
    // `font` is the one font of the interface, baked large so that it stays crisp when scaled
    // down; nullptr uses ImGui's own.
    explicit UiPainter(ImFont* font) : font_(font) {}

    // Between ImGui::NewFrame and ImGui::Render.
    void Paint(const engine::Engine& engine, const LayoutFit& fit);
    // The widget a game controller points at gets a ring in the next paints; nullptr: none.
    void SetHighlighted(const ui::Widget* widget) { highlighted_ = widget; }

private:
    enum class Align { Left, Center };

    void Widget(const ui::Widget& widget);
    void Command(const ui::DrawCommand& command);
    void ButtonShape(engine::Rect rect, bool operable);
    void Highlight(engine::Rect rect);
    bool HeldLook(const input::TouchButton& button) const;
    void Label(engine::Rect rect, std::string_view text, const ui::TextStyle& style, Align align);
    ImVec2 Point(engine::Vec2 layout) const;
    ImVec2 Corner(engine::Rect rect) const { return Point({rect.x, rect.y}); }
    ImVec2 FarCorner(engine::Rect rect) const {
        return Point({rect.x + rect.width, rect.y + rect.height});
    }

    ImFont* font_;
    ImDrawList* list_ = nullptr;
    LayoutFit fit_;
    engine::Vec2 pointer_;
    bool pointerHeld_ = false;
    const ui::Widget* focused_ = nullptr;
    const ui::Widget* highlighted_ = nullptr;
    const input::Input* input_ = nullptr;
};

}  // namespace frontend::desktop
