// Keeps a projectile from colliding with the free-mode player: a moment after its start (so the
// player is in place), physics ignores contacts between the player's collider and the
// projectile's.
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
