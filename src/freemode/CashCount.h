// Free mode's HUD count of the character's cash, beside a coin: what quests and sales bring
// shows as it comes.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "kit/Inventory.h"
#include "ui/Text.h"

namespace freemode {

class CashCount final : public engine::Component {
public:
    engine::Handle<kit::Inventory> bag;
    engine::Handle<ui::Text> text;

    void Update() override;

private:
    int shown_ = 0;
    bool showing_ = false;
};

}  // namespace freemode
