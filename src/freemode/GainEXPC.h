// An experience reward: when it first shows, the character gains `expGain` experience.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace freemode {

class GainEXPC final : public engine::Component {
public:
    int expGain = 20;

protected:
    void Awake() override;

private:
    engine::Handle<engine::GameObject> player;
};

}  // namespace freemode
