#include "LevelScaledStats.h"

#include <string>

#include "engine/Engine.h"
#include "kit/Status.h"

namespace freemode {

int LevelScaledValue(int atMin, int atMax, int level, int maxLevel) {
    // Wide products: a large stat times a level must not wrap.
    const long long span = maxLevel - 1;
    const long long low = static_cast<long long>(atMin) * (maxLevel - level) / span;
    const long long high = static_cast<long long>(atMax) * (level - 1) / span;
    return static_cast<int>(low + high);
}

StatusParam LevelScaledStats(const StatusParam& minStatus, const StatusParam& maxStatus, int level,
                             int maxLevel) {
    if (maxLevel < 2)
        return minStatus;
    auto at = [&](int StatusParam::*stat) {
        return LevelScaledValue(minStatus.*stat, maxStatus.*stat, level, maxLevel);
    };
    return {.atk = at(&StatusParam::atk),
            .def = at(&StatusParam::def),
            .matk = at(&StatusParam::matk),
            .mdef = at(&StatusParam::mdef),
            .maxHealth = at(&StatusParam::maxHealth),
            .maxMana = at(&StatusParam::maxMana)};
}

void SetLevelScaledStats(kit::Status& status, const StatusParam& minStatus,
                         const StatusParam& maxStatus, int level, int maxLevel) {
    if (maxLevel < 2) {
        status.log().Error(status.gameObject().name() + ": maxLevel " + std::to_string(maxLevel) +
                           " is below 2; taking the stats of level 1");
    }
    const StatusParam stats = LevelScaledStats(minStatus, maxStatus, level, maxLevel);
    status.atk = stats.atk;
    status.def = stats.def;
    status.matk = stats.matk;
    status.mdef = stats.mdef;
    status.maxHealth = stats.maxHealth;
    status.health = stats.maxHealth;
    status.maxMana = stats.maxMana;
    status.mana = stats.maxMana;
}

}  // namespace freemode
