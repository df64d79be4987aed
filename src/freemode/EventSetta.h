// One choice of a ConditionActivateEvent: the event it plays once the event variable has
// reached `progress`.
#pragma once

#include "engine/Handle.h"
#include "kit/EventActivator.h"

namespace freemode {

struct EventSetta {
    engine::Handle<kit::EventActivator> events;
    int progress = 0;
};

}  // namespace freemode
