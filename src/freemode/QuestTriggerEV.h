// A character who hands out a chain of quests, one after another (`questClients`, each a
// driven giver). The player at it talks through the action button ("Talking").
#pragma once

#include <vector>

#include "QuestClientEV.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "physics/TriggerReceiver.h"

namespace freemode {

class QuestTriggerEV final : public engine::Component, public physics::TriggerReceiver {
public:
    std::vector<engine::Handle<QuestClientEV>> questClients =
        std::vector<engine::Handle<QuestClientEV>>(2);
    int questStep = 0;

    QuestTriggerEV();

    void Talking();

    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;

private:
    engine::Handle<engine::GameObject> player;
};

}  // namespace freemode
