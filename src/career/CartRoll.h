// What sets the race cart going: a volume on the course; the first runner through it (the
// horse or an opponent) starts the cart's wheels and frees its cargo, and the wheels stop
// `rollTime` seconds later. It fires once.
#pragma once

#include "career/carwheel.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "physics/TriggerReceiver.h"

namespace career {

class CartRoll final : public engine::Component, public physics::TriggerReceiver {
public:
    engine::Handle<career::carwheel> cart;
    float rollTime = 4;

    void OnTriggerEnter(physics::Collider& other) override;

private:
    engine::Routine Roll();
    bool rolled_ = false;
};

}  // namespace career
