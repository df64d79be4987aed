#include "GlobalConditionC.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace freemode {

void GlobalConditionC::Awake() {
    if (checkFromStart)
        CheckCondition();
}

void GlobalConditionC::Update() {
    if (keepUpdate)
        CheckCondition();
}

bool GlobalConditionC::CheckCondition() {
    if (gone_)
        return false;
    if (eventId < 0 || eventId >= kEventVars) {
        log().Info(fmt::format("GlobalConditionC: {} reads no story variable {}",
                               gameObject().name(), eventId));
        return false;
    }
    if (eventVar->at(eventId) < conditionValue)
        return false;
    Act();
    if (destroyWhenPass) {
        gone_ = true;
        engine().Destroy(&gameObject());
    }
    return true;
}

void GlobalConditionC::Act() {
    engine::GameObject* target = targetObject.get();
    switch (eventAction) {
        case EvAction::Spawn: {
            if (!target) {
                log().Info(
                    fmt::format("GlobalConditionC: {} has nothing to spawn", gameObject().name()));
                return;
            }
            engine::GameObject* copy =
                engine().Instantiate(*target, transform().position(), transform().rotation());
            if (copy && !sendMsgTo.empty())
                copy->SendMessage(sendMsgTo, {}, false);
            return;
        }
        case EvAction::Enable:
            if (!target)
                return;
            target->SetActive(true);
            if (!sendMsgTo.empty())
                target->SendMessage(sendMsgTo);
            return;
        case EvAction::Delete:
            if (target)
                engine().Destroy(target);
            return;
        case EvAction::None:
            if (target && !sendMsgTo.empty())
                target->SendMessage(sendMsgTo);
            return;
    }
}

}  // namespace freemode
