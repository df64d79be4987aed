// A reward icon that spins about its own z axis at `speed` degrees per second of game time.
#pragma once

#include "engine/Component.h"

namespace rewards {

class RewardScript final : public engine::Component {
public:
    float speed = 0;

protected:
    void Update() override;
};

}  // namespace rewards
