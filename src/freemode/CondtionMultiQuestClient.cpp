#include "CondtionMultiQuestClient.h"

#include "PlayEventFor.h"
#include "QuestChain.h"
#include "QuestConditions.h"
#include "TalkActivator.h"
#include "engine/Engine.h"
#include "kit/QuestProgress.h"
#include "physics/Collider.h"

namespace freemode {

CondtionMultiQuestClient::CondtionMultiQuestClient() {
    Answer("Checking", [this] { Checking(); });
}

void CondtionMultiQuestClient::OnTriggerEnter(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Player"))
        return;
    player = engine::Handle<engine::GameObject>(&other.gameObject());
    QuestChain(passConditionClient, questStep, *this).Arrive(*player);
    OfferTalk(*player, gameObject(), "Checking");
}

void CondtionMultiQuestClient::OnTriggerExit(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Player"))
        return;
    QuestChain(passConditionClient, questStep, *this).Leave();
    WithdrawTalk(other.gameObject(), gameObject());
}

void CondtionMultiQuestClient::Checking() {
    if (kit::EventActivator::onInteracting.get() || !player)
        return;
    if (const auto* progress = player->GetComponent<kit::QuestProgress>())
        questData = progress->questDataBase;
    QuestChain chain(passConditionClient, questStep, *this);
    if (!QuestConditions::FinishedBy(*player, mustCompleteQuestId)) {
        if (!passConditionClient.empty()) {
            if (QuestClientEV* giver = chain.Current())
                giver->enter = false;
        }
        PlayEventFor(failConditionEv, player);
        return;
    }
    chain.Talk(*player);
}

}  // namespace freemode
