#include "HealthBarC.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "kit/Status.h"
#include "ui/Ui.h"

namespace combat {

namespace {

engine::Rect At(engine::Vec2 position, float width, float height) {
    return {position.x, position.y, width, height};
}

std::string OutOf(int value, int total) {
    return std::to_string(value) + "/" + std::to_string(total);
}

}  // namespace

void HealthBarC::Awake() {
    if (!player) {
        if (engine::GameObject* tagged = engine().FindWithTag("Player"))
            player = engine::Handle<engine::GameObject>(*tagged);
    }
    hptext = barMultiply * 100;
}

float HealthBarC::BarWidth(int value, int total) const {
    if (total == 0)
        return 0;
    const float percent = static_cast<float>(value) * 100.0f / static_cast<float>(total);
    return barMultiply * std::max(0.0f, percent);
}

void HealthBarC::OnGUI() {
    auto* widgets = engine().TryGet<ui::Ui>();
    if (!player || !widgets)
        return;
    const auto* status = player->GetComponent<kit::Status>();
    if (!status) {
        if (!warnedNoStatus_)
            log().Error("HealthBarC: " + player->name() + " has no status to show");
        warnedNoStatus_ = true;
        return;
    }
    ui::Gui& gui = widgets->gui();
    const auto bar = static_cast<float>(barHeight);
    gui.DrawTexture(
        At(maxHpBarPosition, static_cast<float>(maxHpBarWidth), static_cast<float>(maxHpBarHeigh)),
        maxHpBar);
    gui.DrawTexture(At(hpBarPosition, BarWidth(status->health, status->totalMaxHealth), bar),
                    hpBar);
    gui.DrawTexture(At(mpBarPosition, BarWidth(status->mana, status->totalMaxMana), bar), mpBar);
    gui.DrawTexture(
        At(expBarPosition, BarWidth(status->exp, status->maxExp), static_cast<float>(expBarHeight)),
        expBar);
    gui.Label(At(levelPosition, 50, 50), std::to_string(status->level), textStyle);
    gui.Label(At(hpBarPosition, hptext, bar), OutOf(status->health, status->totalMaxHealth),
              hpTextStyle);
    gui.Label(At(mpBarPosition, hptext, bar), OutOf(status->mana, status->totalMaxMana),
              hpTextStyle);
}

}  // namespace combat
