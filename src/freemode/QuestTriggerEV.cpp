#include "QuestTriggerEV.h"

#include "QuestChain.h"

namespace freemode {

QuestClientEV* QuestTriggerEV::CurrentGiver() {
    return QuestChain(questClients, questStep, *this).Current();
}

void QuestTriggerEV::Arrive(const engine::GameObject& who) {
    QuestChain(questClients, questStep, *this).SkipFinished(who);
    QuestGiverVolume::Arrive(who);
}

void QuestTriggerEV::Talking() {
    if (MayTalk())
        QuestChain(questClients, questStep, *this).Talk(*player);
}

}  // namespace freemode
