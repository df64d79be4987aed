// Stats that grow with a character's level, from `minStatus` at level 1 to `maxStatus` at
// `maxLevel`, for enemies and pets whose templates give only the two ends.
#pragma once

#include "StatusParam.h"

namespace kit {
class Status;
}

namespace freemode {

// One stat at `level`: atMin × (maxLevel − level) / (maxLevel − 1) + atMax × (level − 1) /
// (maxLevel − 1), each quotient truncated on its own (so a middle level can fall a point below
// both ends). `maxLevel` must be at least 2.
int LevelScaledValue(int atMin, int atMax, int level, int maxLevel);

// The six stats at `level`. A `maxLevel` below 2 has no levels to spread over: the stats of
// the first level are returned.
StatusParam LevelScaledStats(const StatusParam& minStatus, const StatusParam& maxStatus, int level,
                             int maxLevel);

// Writes the stats of `level` into the status component: maxHealth to its maximum and its
// health, maxMana to its maximum and its mana. A `maxLevel` below 2 is logged (the first
// level's stats are written). The totals are not recomputed here.
void SetLevelScaledStats(kit::Status& status, const StatusParam& minStatus,
                         const StatusParam& maxStatus, int level, int maxLevel);

}  // namespace freemode
