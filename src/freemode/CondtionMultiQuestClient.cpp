#include "CondtionMultiQuestClient.h"

#include "QuestChain.h"

namespace freemode {

QuestClientEV* CondtionMultiQuestClient::CurrentGiver() {
    if (passConditionClient.empty())
        return nullptr;
    return QuestChain(passConditionClient, questStep, *this).Current();
}

void CondtionMultiQuestClient::Arrive(const engine::GameObject& who) {
    QuestChain(passConditionClient, questStep, *this).SkipFinished(who);
    QuestGiverVolume::Arrive(who);
}

void CondtionMultiQuestClient::Checking() {
    if (!MayTalk() || !PrerequisiteMet(mustCompleteQuestId, failConditionEv, questData))
        return;
    QuestChain(passConditionClient, questStep, *this).Talk(*player);
}

}  // namespace freemode
