#include "UiPainter.h"

#include <algorithm>
#include <string>

#include "SpriteIcons.h"
#include "input/Input.h"
#include "input/TouchButton.h"
#include "input/VirtualJoystick.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/Ui.h"

namespace frontend::desktop {

namespace {

// The game's palette: warm meadow buttons with a darker rim, light text with a soft shadow.
constexpr engine::Color kButton{0.96f, 0.62f, 0.20f, 1};
constexpr engine::Color kButtonHover{1.0f, 0.72f, 0.32f, 1};
constexpr engine::Color kButtonDown{0.84f, 0.50f, 0.14f, 1};
constexpr engine::Color kButtonOff{0.55f, 0.55f, 0.55f, 1};
constexpr engine::Color kRim{0.45f, 0.24f, 0.06f, 1};
constexpr engine::Color kPanel{0.10f, 0.14f, 0.12f, 0.72f};
constexpr engine::Color kField{0.97f, 0.96f, 0.92f, 1};
constexpr engine::Color kFieldText{0.15f, 0.13f, 0.10f, 1};
constexpr engine::Color kStick{1, 1, 1, 0.22f};
constexpr engine::Color kKnob{1, 1, 1, 0.65f};
constexpr engine::Color kFocusRing{1, 0.97f, 0.55f, 1};
constexpr float kRounding = 14;
// Placeholder screens leave texts at the default size, which would be unreadable at a
// distance; a text is drawn at least this share of its rectangle's height.
constexpr float kLeastHeightShare = 0.5f;

// `alpha` multiplies the colour's own alpha instead of replacing it: kKnob with 0.6 gives 0.65 *
// 0.6 = 0.39.
ImU32 Rgba(engine::Color c, float alpha = 1) {
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a * alpha});
}

}  // namespace

void UiPainter::Paint(const engine::Engine& engine, const LayoutFit& fit) {
    const ui::Ui* ui = engine.TryGet<ui::Ui>();
    if (!ui)
        return;
    list_ = ImGui::GetForegroundDrawList();
    fit_ = fit;
    pointer_ = ui->pointer().position;
    pointerHeld_ = ui->pointer().held;
    focused_ = ui->focused();
    input_ = engine.TryGet<input::Input>();
    if (font_)
        list_->PushTextureID(font_->ContainerAtlas->TexID);
    for (const ui::Widget* widget : ui->VisibleWidgets()) {
        Widget(*widget);
        if (widget == highlighted_)
            Highlight(widget->rect);
    }
    for (const ui::DrawCommand& command : ui->drawn())
        Command(command);
    if (font_)
        list_->PopTextureID();
}

// Converts positions only. A length must not go through here, since ToWindow maps a point;
// multiply it by fit_.scale instead.
ImVec2 UiPainter::Point(engine::Vec2 layout) const {
    const engine::Vec2 p = fit_.ToWindow(layout);
    return {p.x, p.y};
}

// [SECTION] widgets -------------------------------------------------------------------------------

void UiPainter::Widget(const ui::Widget& widget) {
    const engine::Rect r = widget.rect;
    if (const auto* button = dynamic_cast<const ui::Button*>(&widget)) {
        ButtonShape(r, button->operable());
    } else if (const auto* toggle = dynamic_cast<const ui::Toggle*>(&widget)) {
        const float side = std::min(r.width, r.height) * 0.7f;
        const engine::Rect box{r.x + r.height * 0.15f, r.y + (r.height - side) / 2, side, side};
        list_->AddRectFilled(Corner(box), FarCorner(box), Rgba(kField), 6 * fit_.scale);
        list_->AddRect(Corner(box), FarCorner(box), Rgba(kRim), 6 * fit_.scale, 0, 2 * fit_.scale);
        if (toggle->isOn()) {
            const ImVec2 a = Point({box.x + side * 0.2f, box.y + side * 0.55f});
            const ImVec2 b = Point({box.x + side * 0.42f, box.y + side * 0.78f});
            const ImVec2 c = Point({box.x + side * 0.82f, box.y + side * 0.25f});
            list_->AddLine(a, b, Rgba(kButtonDown), 4 * fit_.scale);
            list_->AddLine(b, c, Rgba(kButtonDown), 4 * fit_.scale);
        }
    } else if (const auto* field = dynamic_cast<const ui::InputField*>(&widget)) {
        list_->AddRectFilled(Corner(r), FarCorner(r), Rgba(kField, field->operable() ? 1 : 0.6f),
                             8 * fit_.scale);
        list_->AddRect(Corner(r), FarCorner(r), Rgba(kRim), 8 * fit_.scale, 0, 2 * fit_.scale);
        const bool editing = focused_ == &widget;
        const engine::Rect inner{r.x + 12, r.y, r.width - 24, r.height};
        Label(inner, field->text() + (editing ? "|" : ""), {18, kFieldText}, Align::Left);
    } else if (const auto* image = dynamic_cast<const ui::Image*>(&widget)) {
        if (!PaintSprite(
                *list_, image->sprite,
                {Corner(r), FarCorner(r), image->color, image->fillAmount(), fit_.scale})) {
            // A sprite without an icon: its colour, as far as it is filled.
            const engine::Rect filled{r.x, r.y, r.width * image->fillAmount(), r.height};
            list_->AddRectFilled(Corner(filled), FarCorner(filled), Rgba(image->color));
        }
    } else if (const auto* text = dynamic_cast<const ui::Text*>(&widget)) {
        Label(r, text->text, text->style, Align::Center);
    } else if (const auto* stick = dynamic_cast<const input::VirtualJoystick*>(&widget)) {
        const float radius = std::min(r.width, r.height) / 2;
        const engine::Vec2 center = r.Center();
        list_->AddCircleFilled(Point(center), radius * fit_.scale, Rgba(kStick), 48);
        list_->AddCircle(Point(center), radius * fit_.scale, Rgba(kKnob, 0.6f), 48, 3 * fit_.scale);
        // Up on the stick is up on the screen.
        const engine::Vec2 knob{center.x + stick->stick().x * radius * 0.6f,
                                center.y - stick->stick().y * radius * 0.6f};
        list_->AddCircleFilled(Point(knob), radius * 0.38f * fit_.scale, Rgba(kKnob), 36);
    } else if (const auto* touch = dynamic_cast<const input::TouchButton*>(&widget)) {
        const float radius = std::min(r.width, r.height) / 2;
        list_->AddCircleFilled(Point(r.Center()), radius * fit_.scale,
                               Rgba(HeldLook(*touch) ? kKnob : kStick), 40);
        Label(r, touch->buttonName, {16, {1, 1, 1, 1}}, Align::Center);
    }
}

// A held button looks held whoever holds it: a finger on it, or a key or pad bound to the named
// button it drives (Shift lights the run button).
bool UiPainter::HeldLook(const input::TouchButton& button) const {
    if (button.held())
        return true;
    return input_ && !button.buttonName.empty() && input_->GetButton(button.buttonName);
}

void UiPainter::Highlight(engine::Rect r) {
    // The ring lies 6 layout units outside the widget on each side. Its corner radius grows by the
    // same 6, which keeps it parallel to a button's rounded corners.
    const float s = fit_.scale, grow = 6;
    const engine::Rect ring{r.x - grow, r.y - grow, r.width + 2 * grow, r.height + 2 * grow};
    list_->AddRect(Corner(ring), FarCorner(ring), Rgba(kFocusRing), (kRounding + grow) * s, 0,
                   4 * s);
}

void UiPainter::ButtonShape(engine::Rect r, bool operable) {
    // The pointer is compared with the unconverted rectangle, so both must be in layout
    // coordinates. A button that is not operable ignores the pointer and stays grey.
    const bool over = operable && r.Contains(pointer_);
    const engine::Color face = !operable ? kButtonOff
                                         : (over && pointerHeld_ ? kButtonDown
                                            : over               ? kButtonHover
                                                                 : kButton);
    const float s = fit_.scale;
    const ImVec2 drop{0, 4 * s};
    const ImVec2 a = Corner(r), b = FarCorner(r);
    // Later calls paint over earlier ones: the shadow first, then the face, the sheen and the rim.
    // The rim comes last so that the face and the sheen do not cover its inner half.
    list_->AddRectFilled({a.x + drop.x, a.y + drop.y}, {b.x + drop.x, b.y + drop.y},
                         Rgba({0, 0, 0, 0.30f}), kRounding * s);
    list_->AddRectFilled(a, b, Rgba(face), kRounding * s);
    // A lighter upper half gives the button its rounded, pressable look.
    list_->AddRectFilled(a, {b.x, (a.y + b.y) / 2}, Rgba({1, 1, 1, 0.14f}), kRounding * s,
                         ImDrawFlags_RoundCornersTop);
    list_->AddRect(a, b, Rgba(kRim), kRounding * s, 0, 2.5f * s);
}

void UiPainter::Label(engine::Rect r, std::string_view text, const ui::TextStyle& style,
                      Align align) {
    if (text.empty())
        return;
    ImFont* font = font_ ? font_ : ImGui::GetFont();
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // Sizes here are in layout units. A text of size 14 in a rectangle 60 high is drawn at 60 *
    // 0.5 = 30, while one of size 40 keeps its 40.
    float size = std::max(static_cast<float>(style.fontSize), r.height * kLeastHeightShare);
    ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, begin, end);
    // Too wide for its rectangle: smaller, rather than spilling over its neighbours.
    if (extent.x > r.width * 0.96f && extent.x > 0) {
        // Text width grows in proportion to size, so one step is enough: 192 wide in a rectangle
        // of 100 gives a factor of 96 / 192 = 0.5. The extent is measured again because the
        // centring below needs the final size.
        size *= r.width * 0.96f / extent.x;
        extent = font->CalcTextSizeA(size, FLT_MAX, 0, begin, end);
    }
    const float x = align == Align::Center ? r.x + (r.width - extent.x) / 2 : r.x;
    const float y = r.y + (r.height - extent.y) / 2;
    const float s = fit_.scale;
    const ImVec2 at = Point({x, y});
    // The shadow goes first, under the text. Its alpha is multiplied by the text's, so a text at
    // half alpha gets a shadow of 0.225 and both fade together.
    list_->AddText(font, size * s, {at.x + 1.5f * s, at.y + 2 * s},
                   Rgba({0, 0, 0, 0.45f}, style.color.a), begin, end);
    list_->AddText(font, size * s, at, Rgba(style.color), begin, end);
}

// [SECTION] immediate -----------------------------------------------------------------------------

void UiPainter::Command(const ui::DrawCommand& command) {
    const engine::Rect r = command.rect;
    switch (command.kind) {
        case ui::DrawCommand::Kind::Box: {
            list_->AddRectFilled(Corner(r), FarCorner(r), Rgba(kPanel), 10 * fit_.scale);
            // The title sits in a strip of fixed height at the top of the box, whatever the box's
            // height. Through kLeastHeightShare the strip's 32 units make the title at least 16
            // high, unless its width forces it smaller.
            const engine::Rect title{r.x, r.y + 4, r.width, 32};
            Label(title, command.text, command.style, Align::Center);
            break;
        }
        case ui::DrawCommand::Kind::Label:
            Label(r, command.text, command.style, Align::Left);
            break;
        case ui::DrawCommand::Kind::Button:
            // Immediate buttons are passed as operable, so they never turn grey but do react to
            // the pointer.
            ButtonShape(r, true);
            Label(r, command.text, command.style, Align::Center);
            break;
        case ui::DrawCommand::Kind::Texture:
            // A texture by name is drawn as the sprite of that name; a plain tile marks the
            // spot of one without an icon.
            if (!PaintSprite(*list_, command.text,
                             {Corner(r), FarCorner(r), {1, 1, 1, 1}, 1, fit_.scale})) {
                list_->AddRectFilled(Corner(r), FarCorner(r), Rgba({0.85f, 0.85f, 0.80f, 0.9f}));
            }
            break;
    }
}

}  // namespace frontend::desktop
