// What the quest givers ask of a quest: whether it is in the player's log, ready to hand in
// (its progress has reached the quest's finish progress F) or finished. Handing a quest in
// raises its progress by 10, so a progress of at least F + 9 is the finished mark it keeps
// until it is reset.
#pragma once

#include "engine/GameObject.h"

namespace kit {
class QuestData;
class QuestProgress;
}  // namespace kit

namespace freemode {

struct QuestConditions {
    static constexpr int kFinishedMark = 9;  // above the finish progress

    // The progress of `quest` in the log reaches its finish progress.
    static bool Ready(const kit::QuestProgress& progress, const kit::QuestData& table, int quest);
    // The progress of `quest` (in the log or not) carries the finished mark.
    static bool Finished(const kit::QuestProgress& progress, const kit::QuestData& table,
                         int quest);
    // Finished, read from the player's own progress and the table its `questDataBase` carries;
    // a player without them is logged and counts as not finished.
    static bool FinishedBy(const engine::GameObject& player, int quest);
};

}  // namespace freemode
