// A quest giver that first asks for an earlier quest: until the player has finished quest
// `mustCompleteQuestId` it only plays `failConditionEv`; after that it is `passConditionClient`.
// The player at it talks through the action button ("Checking").
#pragma once

#include "QuestGiverVolume.h"

namespace freemode {

class CondtionQuestClient final : public QuestGiverVolume {
public:
    int mustCompleteQuestId = 1;
    engine::Handle<QuestClientEV> passConditionClient;
    engine::Handle<kit::EventActivator> failConditionEv;

    CondtionQuestClient() : QuestGiverVolume("Checking") {}

    void Checking();

protected:
    // Its one giver: finished quests are not skipped on arrival.
    QuestClientEV* CurrentGiver() override { return passConditionClient.get(); }
    void Talk() override { Checking(); }

private:
    engine::Handle<engine::GameObject> questData;  // the player's quest table, read at a check
};

}  // namespace freemode
