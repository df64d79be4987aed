// A chain of quest givers behind an earlier quest: until the player has finished quest
// `mustCompleteQuestId` it only plays `failConditionEv`; after that it hands out the quests of
// `passConditionClient` one after another. The player at it talks through the action button
// ("Checking").
#pragma once

#include <vector>

#include "QuestGiverVolume.h"

namespace freemode {

class CondtionMultiQuestClient final : public QuestGiverVolume {
public:
    int mustCompleteQuestId = 1;
    std::vector<engine::Handle<QuestClientEV>> passConditionClient =
        std::vector<engine::Handle<QuestClientEV>>(2);
    engine::Handle<kit::EventActivator> failConditionEv;
    int questStep = 0;

    CondtionMultiQuestClient() : QuestGiverVolume("Checking") {}

    void Checking();

protected:
    // The giver at the step; none (and no log line) for an empty chain.
    QuestClientEV* CurrentGiver() override;
    void Arrive(const engine::GameObject& who) override;
    void Talk() override { Checking(); }

private:
    engine::Handle<engine::GameObject> questData;  // the player's quest table, read at a check
};

}  // namespace freemode
