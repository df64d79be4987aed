#include "GainEXPC.h"

#include "engine/Engine.h"
#include "kit/Status.h"

namespace freemode {

void GainEXPC::Awake() {
    player = engine::Handle<engine::GameObject>(engine().FindWithTag("Player"));
    if (!player)
        return;
    if (auto* status = player->GetComponent<kit::Status>())
        status->gainEXP(expGain);
    else
        log().Error(player->name() + ": no status component to gain " + std::to_string(expGain) +
                    " experience");
}

}  // namespace freemode
