// The home volume of the mate task, live once the mate is met: when the horse walks in, the
// hearts over the home go, the clock stops and the outcome controller hears of the homecoming.
// It fires once, and only while the level is undecided: after a time-out it does nothing.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "physics/TriggerReceiver.h"

namespace career {

class homesleep final : public engine::Component, public physics::TriggerReceiver {
public:
    engine::Handle<engine::GameObject> heartparticle;

    void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace career
