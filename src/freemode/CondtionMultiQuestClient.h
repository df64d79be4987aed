// A chain of quest givers behind an earlier quest: until the player has finished quest
// `mustCompleteQuestId` it only plays `failConditionEv`; after that it hands out the quests of
// `passConditionClient` one after another. The player at it talks through the action button
// ("Checking").
#pragma once

#include <vector>

#include "QuestClientEV.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "kit/EventActivator.h"
#include "physics/TriggerReceiver.h"

namespace freemode {

class CondtionMultiQuestClient final : public engine::Component, public physics::TriggerReceiver {
public:
    int mustCompleteQuestId = 1;
    std::vector<engine::Handle<QuestClientEV>> passConditionClient =
        std::vector<engine::Handle<QuestClientEV>>(2);
    engine::Handle<kit::EventActivator> failConditionEv;
    int questStep = 0;

    CondtionMultiQuestClient();

    void Checking();

    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;

private:
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::GameObject> questData;  // the player's quest table, read at a check
};

}  // namespace freemode
