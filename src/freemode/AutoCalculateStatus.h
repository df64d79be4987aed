// Gives a character the stats of its level (its status component's `level`), spread between
// `minStatus` at level 1 and `maxStatus` at `maxLevel`: when first activated, and again on
// CalculateStatLv() (after a level change).
#pragma once

#include "StatusParam.h"
#include "engine/Component.h"

namespace freemode {

class AutoCalculateStatus final : public engine::Component {
public:
    int currentLv = 1;  // the level last computed for
    int maxLevel = 100;
    StatusParam minStatus;
    StatusParam maxStatus;

    void CalculateStatLv();

protected:
    void Awake() override;
};

}  // namespace freemode
