#include "CondtionQuestClient.h"

#include "PlayEventFor.h"
#include "QuestConditions.h"
#include "TalkActivator.h"
#include "engine/Engine.h"
#include "kit/QuestProgress.h"
#include "physics/Collider.h"

namespace freemode {

CondtionQuestClient::CondtionQuestClient() {
    Answer("Checking", [this] { Checking(); });
}

void CondtionQuestClient::OnTriggerEnter(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Player"))
        return;
    player = engine::Handle<engine::GameObject>(&other.gameObject());
    if (passConditionClient)
        passConditionClient->enter = true;
    OfferTalk(*player, gameObject(), "Checking");
}

void CondtionQuestClient::OnTriggerExit(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Player"))
        return;
    if (passConditionClient)
        passConditionClient->enter = false;
    WithdrawTalk(other.gameObject(), gameObject());
}

void CondtionQuestClient::Checking() {
    if (kit::EventActivator::onInteracting.get() || !player)
        return;
    if (const auto* progress = player->GetComponent<kit::QuestProgress>())
        questData = progress->questDataBase;
    if (!QuestConditions::FinishedBy(*player, mustCompleteQuestId)) {
        if (passConditionClient)
            passConditionClient->enter = false;
        PlayEventFor(failConditionEv, player);
        return;
    }
    if (passConditionClient)
        passConditionClient->ActivateQuest(*player);
    else
        log().Error(gameObject().name() + ": CondtionQuestClient has no passConditionClient");
}

}  // namespace freemode
