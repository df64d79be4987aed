#include "QuestTriggerEV.h"

#include "QuestChain.h"
#include "TalkActivator.h"
#include "engine/Engine.h"
#include "kit/EventActivator.h"
#include "physics/Collider.h"

namespace freemode {

QuestTriggerEV::QuestTriggerEV() {
    Answer("Talking", [this] { Talking(); });
}

void QuestTriggerEV::OnTriggerEnter(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Player"))
        return;
    player = engine::Handle<engine::GameObject>(&other.gameObject());
    QuestChain(questClients, questStep, *this).Arrive(*player);
    OfferTalk(*player, gameObject(), "Talking");
}

void QuestTriggerEV::OnTriggerExit(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Player"))
        return;
    QuestChain(questClients, questStep, *this).Leave();
    WithdrawTalk(other.gameObject(), gameObject());
}

void QuestTriggerEV::Talking() {
    if (kit::EventActivator::onInteracting.get() || !player)
        return;
    QuestChain(questClients, questStep, *this).Talk(*player);
}

}  // namespace freemode
