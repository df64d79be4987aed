// A sprite drawn in the widget's rectangle, tinted by a colour (alpha included), and filled
// from 0 (nothing shown) to 1 (all shown) — the health bar and the loading bars use the fill.
#pragma once

#include <string>

#include "Widget.h"

namespace ui {

class Image final : public Widget {
public:
    Image() = default;
    explicit Image(std::string spriteName) : sprite(std::move(spriteName)) {}

    std::string sprite;
    engine::Color color{1, 1, 1, 1};
    // A panel's backdrop takes the presses that land on it, so that what lies behind an open
    // panel cannot be pressed through it. Other images let presses through.
    bool blocksPointer = false;

    bool takesPointer() const override { return blocksPointer; }

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1. A value that is not a number is logged and leaves the fill as it was.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1;
};

}  // namespace ui
