/*
 * Records immediate-mode drawing calls between BeginPass and EndPass and decides which buttons
 * report a press. Requests queued by PressNext move into armed_ when a pass begins; a button drawn
 * in that pass first tries to take a matching request, then the pointer's press. Record is the
 * common gate: it refuses calls outside a pass and repairs bad rectangles. EndPass logs and drops
 * the requests still armed, while the recorded commands stay readable until the next BeginPass.
 */
#include "Gui.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {

std::string_view KindName(DrawCommand::Kind kind) {
    switch (kind) {
        case DrawCommand::Kind::Box:
            return "box";
        case DrawCommand::Kind::Label:
            return "label";
        case DrawCommand::Kind::Button:
            return "button";
        case DrawCommand::Kind::Texture:
            return "texture";
    }
    return "element";
}

bool IsFinite(const engine::Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
           std::isfinite(r.height);
}

float FiniteOrZero(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

}  // namespace

void Gui::Box(engine::Rect rect, std::string_view text, const TextStyle& style) {
    Record(DrawCommand::Kind::Box, rect, text, style);
}

void Gui::Label(engine::Rect rect, std::string_view text, const TextStyle& style) {
    Record(DrawCommand::Kind::Label, rect, text, style);
}

bool Gui::Button(engine::Rect rect, std::string_view text, const TextStyle& style) {
    if (!Record(DrawCommand::Kind::Button, rect, text, style))
        return false;
    // Record has just appended this button, so back() is its entry, and the rectangle tested below
    // is the repaired one.
    DrawCommand& drawn = commands_.back();
    // A button that answers a request does not use up the pointer's press, which a later button
    // can still take.
    drawn.pressed = TakePendingPress(text) || TakePointerPress(drawn.rect);
    return drawn.pressed;
}

void Gui::DrawTexture(engine::Rect rect, std::string_view texture) {
    Record(DrawCommand::Kind::Texture, rect, texture, {});
}

void Gui::PressNext(std::string label) {
    requested_.push_back(std::move(label));
}

void Gui::BeginPass(const Pointer& pointer) {
    commands_.clear();
    // Leaves requested_ empty, so a PressNext made while drawing waits for the next pass.
    armed_ = std::exchange(requested_, {});
    pointer_ = pointer;
    pointerUsed_ = false;
    inPass_ = true;
}

void Gui::EndPass() {
    for (const std::string& label : armed_) {
        log_.Error(
            fmt::format("ui: no immediate-mode button \"{}\" was drawn; press dropped", label));
    }
    armed_.clear();
    inPass_ = false;
}

void Gui::Reset() {
    commands_.clear();
    requested_.clear();
    armed_.clear();
    pointer_ = {};
    pointerUsed_ = false;
    inPass_ = false;
    warnedBadRect_ = false;
}

bool Gui::Record(DrawCommand::Kind kind, engine::Rect rect, std::string_view text,
                 const TextStyle& style) {
    if (!inPass_) {
        log_.Error(fmt::format("ui: {} \"{}\" drawn outside a drawing pass; ignored",
                               KindName(kind), text));
        return false;
    }
    if (!IsFinite(rect)) {
        // A bar width computed from a zero maximum, say; drawn degenerate rather than wild.
        if (!warnedBadRect_) {
            log_.Error(
                fmt::format("ui: {} \"{}\" has a rectangle that is not a number; drawn "
                            "with 0 there (reported once)",
                            KindName(kind), text));
            warnedBadRect_ = true;
        }
        // Finite parts are kept: {10, NaN, 50, 20} becomes {10, 0, 50, 20}.
        rect = {FiniteOrZero(rect.x), FiniteOrZero(rect.y), FiniteOrZero(rect.width),
                FiniteOrZero(rect.height)};
    }
    commands_.push_back({kind, rect, std::string(text), style, false});
    return true;
}

bool Gui::TakePendingPress(std::string_view label) {
    const auto it = std::find(armed_.begin(), armed_.end(), label);
    if (it == armed_.end())
        return false;
    // Erases one entry, so a label requested twice can press two buttons that share it.
    armed_.erase(it);
    return true;
}

bool Gui::TakePointerPress(engine::Rect rect) {
    // The first button drawn under the pointer takes the press, as immediate-mode GUIs do.
    if (pointerUsed_ || !pointer_.pressed || !rect.Contains(pointer_.position))
        return false;
    pointerUsed_ = true;
    return true;
}

}  // namespace ui
