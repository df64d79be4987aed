// A quest giver that first asks for an earlier quest: until the player has finished quest
// `mustCompleteQuestId` it only plays `failConditionEv`; after that it is `passConditionClient`.
// The player at it talks through the action button ("Checking").
#pragma once

#include "QuestClientEV.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "kit/EventActivator.h"
#include "physics/TriggerReceiver.h"

namespace freemode {

class CondtionQuestClient final : public engine::Component, public physics::TriggerReceiver {
public:
    int mustCompleteQuestId = 1;
    engine::Handle<QuestClientEV> passConditionClient;
    engine::Handle<kit::EventActivator> failConditionEv;

    CondtionQuestClient();

    void Checking();

    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;

private:
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::GameObject> questData;  // the player's quest table, read at a check
};

}  // namespace freemode
