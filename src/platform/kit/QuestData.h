// The action-RPG kit's quest data table, on a database object: one entry per quest id (ids
// start at 1; 0 marks an empty slot of the quest log) with its text, how much progress finishes
// it and what handing it in pays.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "ui/Event.h"

namespace kit {

struct QuestEntry {
    std::string questName;
    std::string icon;  // texture
    std::string description;
    int finishProgress = 0;
    int rewardCash = 0;
    int rewardExp = 0;
    std::vector<int> rewardItemID;       // one usable item per entry
    std::vector<int> rewardEquipmentID;  // one piece of equipment per entry
};

class QuestData final : public engine::Component {
public:
    std::vector<QuestEntry> questData = std::vector<QuestEntry>(3);
    // After a quest's rewards were given: its id.
    ui::Event<int> onQuestCleared;

    // The entry of quest `id`, or nullptr with a log line.
    const QuestEntry* FindQuest(int id) const;
    // Grants quest `id`'s rewards to `player`: cash into its inventory, experience to its
    // status, each reward item and piece into its bag. A reward the bag has no room for is
    // lost, with a log line. False when there is no such quest or no player.
    bool QuestClear(int id, engine::GameObject* player);
};

}  // namespace kit
