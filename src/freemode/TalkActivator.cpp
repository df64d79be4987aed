#include "TalkActivator.h"

#include "kit/AttackTrigger.h"

namespace freemode {

void OfferTalk(engine::GameObject& player, engine::GameObject& giver, std::string message) {
    if (auto* attack = player.GetComponent<kit::AttackTrigger>())
        attack->GetActivator(giver, std::move(message), std::string(kTalkButton));
}

void WithdrawTalk(engine::GameObject& player, const engine::GameObject& giver) {
    if (auto* attack = player.GetComponent<kit::AttackTrigger>())
        attack->RemoveActivator(giver);
}

}  // namespace freemode
