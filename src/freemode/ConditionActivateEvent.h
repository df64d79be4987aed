// Picks which event to play from an event variable (entry `varId` of the event settings'
// `globalInt`): on "StartEvent", the last of `eventStep` whose `progress` the variable has
// reached, searching down to the second; the first when none has. Does nothing while the
// world is held when `notAtvIfFreeze`.
#pragma once

#include <vector>

#include "EventSetta.h"
#include "engine/Component.h"

namespace freemode {

class ConditionActivateEvent final : public engine::Component {
public:
    int varId = 1;
    std::vector<EventSetta> eventStep = std::vector<EventSetta>(2);
    bool notAtvIfFreeze = false;

    ConditionActivateEvent();

    void StartEvent();

    // The index StartEvent plays for the variable's value `value` (0 for an empty list).
    static int ChooseStep(const std::vector<EventSetta>& steps, int value);
};

}  // namespace freemode
