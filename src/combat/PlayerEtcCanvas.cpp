#include "PlayerEtcCanvas.h"

#include "engine/Engine.h"
#include "kit/AttackTrigger.h"
#include "kit/EnemyHealthDisplay.h"
#include "kit/PlayerInputController.h"

namespace combat {

void PlayerEtcCanvas::Awake() {
    if (!player) {
        engine::GameObject& root = transform().root().gameObject();
        if (!root.GetComponent<kit::AttackTrigger>())
            return;
        player = engine::Handle<engine::GameObject>(root);
    }
    auto* input = player->GetComponent<kit::PlayerInputController>();
    if (input && staminaBorder && staminaBar) {
        input->staminaBorder = staminaBorder;
        input->staminaBar = staminaBar;
        input->useCanvas = true;
    }
    kit::AttackTrigger* trigger = player->GetComponent<kit::AttackTrigger>();
    if (trigger && activatorButton && activatorText && aimIcon) {
        trigger->canvas = {.activatorButton = activatorButton,
                           .activatorText = activatorText,
                           .aimIcon = aimIcon,
                           .useCanvas = true};
    }
    auto* enemyBar = player->GetComponent<kit::EnemyHealthDisplay>();
    if (enemyBar && monHpBorder && monHpBar && enemyName) {
        enemyBar->border = monHpBorder;
        enemyBar->hpBar = monHpBar;
        enemyBar->enemyName = enemyName;
        enemyBar->useCanvas = true;
    }
}

}  // namespace combat
