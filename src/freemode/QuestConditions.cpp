#include "QuestConditions.h"

#include <string>

#include "engine/Engine.h"
#include "kit/QuestData.h"
#include "kit/QuestProgress.h"

namespace freemode {

bool QuestConditions::Ready(const kit::QuestProgress& progress, const kit::QuestData& table,
                            int quest) {
    const kit::QuestEntry* entry = table.FindQuest(quest);
    return entry && progress.CheckQuestProgress(quest) >= entry->finishProgress;
}

bool QuestConditions::Finished(const kit::QuestProgress& progress, const kit::QuestData& table,
                               int quest) {
    const kit::QuestEntry* entry = table.FindQuest(quest);
    if (!entry)
        return false;
    if (quest >= static_cast<int>(progress.questProgress.size())) {
        progress.gameObject().engine().log().Error(
            progress.gameObject().name() + ": no progress for quest " + std::to_string(quest));
        return false;
    }
    return progress.questProgress[static_cast<std::size_t>(quest)] >=
           entry->finishProgress + kFinishedMark;
}

bool QuestConditions::FinishedBy(const engine::GameObject& player, int quest) {
    const auto* progress = player.GetComponent<kit::QuestProgress>();
    const kit::QuestData* table = progress && progress->questDataBase
                                      ? progress->questDataBase->GetComponent<kit::QuestData>()
                                      : nullptr;
    if (!table) {
        player.engine().log().Error(
            player.name() + ": no quest progress with a quest table to tell whether quest " +
            std::to_string(quest) + " is finished");
        return false;
    }
    return Finished(*progress, *table, quest);
}

}  // namespace freemode
