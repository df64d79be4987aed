#include "QuestData.h"

#include <string>

#include "Inventory.h"
#include "Status.h"
#include "engine/Log.h"

namespace kit {

const QuestEntry* QuestData::FindQuest(int id) const {
    if (id >= 1 && id < static_cast<int>(questData.size()))
        return &questData[static_cast<std::size_t>(id)];
    log().Error(gameObject().name() + ": no quest " + std::to_string(id) +
                " in the quest table of " + std::to_string(questData.size()) +
                " entries (entry 0 stands for none)");
    return nullptr;
}

bool QuestData::QuestClear(int id, engine::GameObject* player) {
    const QuestEntry* quest = FindQuest(id);
    if (!quest)
        return false;
    if (!player) {
        log().Error(gameObject().name() + ": quest " + std::to_string(id) +
                    " cleared without a player; no rewards given");
        return false;
    }
    const std::string who = player->name() + ": ";
    if (Status* status = player->GetComponent<Status>())
        status->gainEXP(quest->rewardExp);
    else if (quest->rewardExp > 0)
        log().Error(who + "no status component for the experience of quest " + quest->questName);

    Inventory* inventory = player->GetComponent<Inventory>();
    if (!inventory) {
        if (quest->rewardCash != 0 || !quest->rewardItemID.empty() ||
            !quest->rewardEquipmentID.empty())
            log().Error(who + "no inventory for the rewards of quest " + quest->questName);
        onQuestCleared.Invoke(id);
        return true;
    }
    inventory->cash += quest->rewardCash;
    for (const int item : quest->rewardItemID) {
        if (!inventory->AddItem(item, 1))
            log().Error(who + "no room for reward item " + std::to_string(item) + " of quest " +
                        quest->questName);
    }
    for (const int piece : quest->rewardEquipmentID) {
        if (!inventory->AddEquipment(piece))
            log().Error(who + "no room for reward equipment " + std::to_string(piece) +
                        " of quest " + quest->questName);
    }
    onQuestCleared.Invoke(id);
    return true;
}

}  // namespace kit
