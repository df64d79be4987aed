// The player's vital bars, drawn immediate-mode in the top-left corner: a frame, the health,
// mana and experience bars (each as long as its share of the total, `barMultiply` pixels per
// percent), the level number, and the health and mana as "value/total" texts.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "ui/TextStyle.h"

namespace combat {

class HealthBarC final : public engine::Component {
public:
    // Texture names of the frame and the bars.
    std::string maxHpBar;
    std::string hpBar;
    std::string mpBar;
    std::string expBar;
    engine::Vec2 maxHpBarPosition{20, 20};
    engine::Vec2 hpBarPosition{152, 48};
    engine::Vec2 mpBarPosition{152, 71};
    engine::Vec2 expBarPosition{152, 94};
    engine::Vec2 levelPosition{24, 86};
    int maxHpBarWidth = 310;
    int maxHpBarHeigh = 115;
    int barHeight = 19;
    int expBarHeight = 8;
    ui::TextStyle textStyle;                    // the level number
    ui::TextStyle hpTextStyle;                  // the health and mana texts
    float barMultiply = 1.6f;                   // pixels per percent of a bar's length
    engine::Handle<engine::GameObject> player;  // whose values are shown; default: tagged "Player"

    // The length of a bar showing `value` of `total`. Empty for a total of 0 (a character
    // without mana) and for a value below 0 (magic damage can leave health there).
    float BarWidth(int value, int total) const;

protected:
    void Awake() override;
    void OnGUI() override;

private:
    float hptext = 100;  // width of the health and mana texts
    bool warnedNoStatus_ = false;
};

}  // namespace combat
