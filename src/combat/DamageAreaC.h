// A hazard zone of the world: a trigger volume that deals `damage` physical damage to the player
// each time the player walks in; standing inside deals no more. The player's status decides what
// the hit does (defence, guards).
#pragma once

#include "engine/Component.h"
#include "physics/TriggerReceiver.h"

namespace combat {

class DamageAreaC final : public engine::Component, public physics::TriggerReceiver {
public:
    int damage = 50;

    void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace combat
