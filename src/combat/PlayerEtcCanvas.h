// The free-mode character's own canvas (a child of the character): when it first comes on, it
// hands its elements to the character's kit parts that drive them: the action button, its prompt
// and the aim mark to the attack trigger; the stamina bar to the input controller; the enemy's
// health bar to the enemy health display.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace combat {

class PlayerEtcCanvas final : public engine::Component {
public:
    engine::Handle<engine::GameObject> staminaBorder;
    engine::Handle<ui::Image> staminaBar;
    engine::Handle<engine::GameObject> activatorButton;
    engine::Handle<ui::Text> activatorText;
    engine::Handle<engine::GameObject> aimIcon;
    engine::Handle<engine::GameObject> monHpBorder;
    engine::Handle<ui::Image> monHpBar;
    engine::Handle<ui::Text> enemyName;
    engine::Handle<engine::GameObject> player;  // the root of this canvas when unset

protected:
    void Awake() override;
};

}  // namespace combat
