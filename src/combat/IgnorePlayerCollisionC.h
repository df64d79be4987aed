// Keeps a projectile from colliding with the free-mode player (`GlobalConditionC::mainPlayer`):
// 0.2 s after its start, physics ignores contacts between the player's collider and the
// projectile's. Without a main player then, nothing changes.
#pragma once

#include "engine/Component.h"

namespace combat {

class IgnorePlayerCollisionC final : public engine::Component {
public:
    static constexpr float kDelay = 0.2f;  // seconds after the start

protected:
    void Start() override;

private:
    engine::Routine IgnoreAfterDelay();
};

}  // namespace combat
