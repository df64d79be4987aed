#include "QuestProgress.h"

#include <algorithm>
#include <string>

#include "QuestData.h"
#include "engine/Log.h"

namespace kit {

bool QuestProgress::KnownQuest(int id) const {
    if (id >= 1 && id < static_cast<int>(questProgress.size()))
        return true;
    log().Error(gameObject().name() + ": no quest " + std::to_string(id) +
                " in the progress table of " + std::to_string(questProgress.size()) +
                " entries (entry 0 stands for none)");
    return false;
}

bool QuestProgress::CheckQuestSlot(int id) const {
    return id != 0 && std::find(questSlot.begin(), questSlot.end(), id) != questSlot.end();
}

int QuestProgress::CheckQuestProgress(int id) const {
    if (!CheckQuestSlot(id) || !KnownQuest(id))
        return 0;
    return questProgress[static_cast<std::size_t>(id)];
}

bool QuestProgress::AddQuest(int id) {
    if (!KnownQuest(id) || CheckQuestSlot(id))
        return false;
    const auto free = std::find(questSlot.begin(), questSlot.end(), 0);
    if (free == questSlot.end())
        return true;
    *free = id;
    return false;
}

void QuestProgress::Clear(int id) {
    if (!KnownQuest(id))
        return;
    questProgress[static_cast<std::size_t>(id)] += 10;
    std::replace(questSlot.begin(), questSlot.end(), id, 0);
    SortQuest();
}

void QuestProgress::SortQuest() {
    std::stable_partition(questSlot.begin(), questSlot.end(), [](int id) { return id != 0; });
}

void QuestProgress::Progress(int id) {
    if (!CheckQuestSlot(id) || !KnownQuest(id))
        return;
    const QuestData* table = questDataBase ? questDataBase->GetComponent<QuestData>() : nullptr;
    if (!table) {
        log().Error(gameObject().name() + ": the quest progress has no quest table");
        return;
    }
    const QuestEntry* quest = table->FindQuest(id);
    if (!quest)
        return;
    int& progress = questProgress[static_cast<std::size_t>(id)];
    if (progress < quest->finishProgress)
        ++progress;
}

}  // namespace kit
