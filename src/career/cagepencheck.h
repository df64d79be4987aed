// The pen of the pen level: the horse that walks in once two kills have been counted ends the
// level (the clock stops, the outcome controller plays the destroy completion). Entered any
// earlier, or once the level is decided (after a time-out), it does nothing and stays armed.
#pragma once

#include "engine/Component.h"
#include "physics/TriggerReceiver.h"

namespace career {

class cagepencheck final : public engine::Component, public physics::TriggerReceiver {
public:
    static constexpr int kKillsNeeded = 2;

    void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace career
