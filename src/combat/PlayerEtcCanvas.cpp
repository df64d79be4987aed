#include "PlayerEtcCanvas.h"

#include "engine/Engine.h"
#include "kit/AttackTrigger.h"

namespace combat {

void PlayerEtcCanvas::Awake() {
    if (!player) {
        engine::GameObject& root = transform().root().gameObject();
        if (!root.GetComponent<kit::AttackTrigger>())
            return;
        player = engine::Handle<engine::GameObject>(root);
    }
    kit::AttackTrigger* trigger = player->GetComponent<kit::AttackTrigger>();
    if (trigger && activatorButton && activatorText && aimIcon) {
        trigger->canvas = {.activatorButton = activatorButton,
                           .activatorText = activatorText,
                           .aimIcon = aimIcon,
                           .useCanvas = true};
    }
}

}  // namespace combat
