#include "CondtionQuestClient.h"

#include "engine/Engine.h"

namespace freemode {

void CondtionQuestClient::Checking() {
    if (!MayTalk() || !PrerequisiteMet(mustCompleteQuestId, failConditionEv, questData))
        return;
    if (passConditionClient)
        passConditionClient->ActivateQuest(*player);
    else
        log().Error(gameObject().name() + ": CondtionQuestClient has no passConditionClient");
}

}  // namespace freemode
