#include "ConditionActivateEvent.h"

#include <fmt/format.h>

#include "GlobalConditionC.h"
#include "engine/Log.h"
#include "kit/EventSetting.h"

namespace freemode {

ConditionActivateEvent::ConditionActivateEvent() {
    Answer("StartEvent", [this] { StartEvent(); });
}

int ConditionActivateEvent::ChooseStep(const std::vector<EventSetta>& steps, int value) {
    for (int i = static_cast<int>(steps.size()) - 1; i >= 1; --i) {
        if (steps[i].progress <= value)
            return i;
    }
    return 0;
}

void ConditionActivateEvent::StartEvent() {
    if (GlobalConditionC::freezeAll && notAtvIfFreeze)
        return;
    if (varId < 0 || varId >= kit::EventSetting::kGlobalInts) {
        log().Info(fmt::format("ConditionActivateEvent: {} reads no event variable {}",
                               gameObject().name(), varId));
        return;
    }
    if (eventStep.empty()) {
        log().Info(fmt::format("ConditionActivateEvent: {} has no events", gameObject().name()));
        return;
    }
    const int value = kit::EventSetting::globalInt->at(varId);
    const int chosen = ChooseStep(eventStep, value);
    log().Info(fmt::format("{} : Progress {}", chosen, value));
    kit::EventActivator* events = eventStep[chosen].events.get();
    if (!events) {
        log().Info(fmt::format("ConditionActivateEvent: {} has no event at step {}",
                               gameObject().name(), chosen));
        return;
    }
    events->ActivateEvent();
}

}  // namespace freemode
