#include "AutoCalculateStatus.h"

#include "LevelScaledStats.h"
#include "engine/Engine.h"
#include "kit/Status.h"

namespace freemode {

void AutoCalculateStatus::Awake() {
    CalculateStatLv();
}

void AutoCalculateStatus::CalculateStatLv() {
    kit::Status* status = gameObject().GetComponent<kit::Status>();
    if (!status) {
        log().Error(gameObject().name() + ": AutoCalculateStatus has no status component");
        return;
    }
    currentLv = status->level;
    SetLevelScaledStats(*status, minStatus, maxStatus, currentLv, maxLevel);
    status->CalculateStatus();
}

}  // namespace freemode
