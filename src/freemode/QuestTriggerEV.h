// A character who hands out a chain of quests, one after another (`questClients`, each a
// driven giver). The player at it talks through the action button ("Talking").
#pragma once

#include <vector>

#include "QuestGiverVolume.h"

namespace freemode {

class QuestTriggerEV final : public QuestGiverVolume {
public:
    std::vector<engine::Handle<QuestClientEV>> questClients =
        std::vector<engine::Handle<QuestClientEV>>(2);
    int questStep = 0;

    QuestTriggerEV() : QuestGiverVolume("Talking") {}

    void Talking();

protected:
    QuestClientEV* CurrentGiver() override;
    void Arrive(const engine::GameObject& who) override;
    void Talk() override { Talking(); }
};

}  // namespace freemode
