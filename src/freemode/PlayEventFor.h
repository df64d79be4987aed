// Plays an event of the kit for a player: the event learns whom it plays for, then starts.
// An unset event (an optional line of dialogue) is skipped.
#pragma once

#include "engine/Handle.h"
#include "kit/EventActivator.h"

namespace freemode {

inline void PlayEventFor(const engine::Handle<kit::EventActivator>& event,
                         const engine::Handle<engine::GameObject>& player) {
    if (!event)
        return;
    event->player = player;
    event->ActivateEvent();
}

}  // namespace freemode
