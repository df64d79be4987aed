// The action-RPG kit's quest progress, on the player: the progress of every quest (indexed by
// quest id) and the quest log, a fixed number of slots each holding an accepted quest id or 0.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace kit {

class QuestProgress final : public engine::Component {
public:
    engine::Handle<engine::GameObject> questDataBase;  // carries the quest data table
    std::vector<int> questProgress = std::vector<int>(20);
    std::vector<int> questSlot = std::vector<int>(5);

    // The progress of quest `id` while it is in the log, else 0.
    int CheckQuestProgress(int id) const;
    // Whether quest `id` (not 0) is in the log.
    bool CheckQuestSlot(int id) const;
    // Puts quest `id` into the first empty slot. Mind the answer: true only when the log was
    // full and the quest could not go in; an accepted quest, or one already in the log (left
    // as it is), gives false.
    bool AddQuest(int id);
    // Hands quest `id` in: its progress rises by 10 (the finished mark) and it leaves the log.
    void Clear(int id);
    // Moves the quests of the log to its front, keeping their order.
    void SortQuest();
    // Counts one event towards quest `id` while it is in the log, never beyond its finish
    // progress.
    void Progress(int id);

private:
    bool KnownQuest(int id) const;
};

}  // namespace kit
