// A checkpoint of free mode: the character walking in saves the game here, so that a retry
// after a game over starts from this point with the values the character had on arrival.
#pragma once

#include "engine/Component.h"
#include "physics/TriggerReceiver.h"

namespace freemode {

class CheckPointC final : public engine::Component, public physics::TriggerReceiver {
public:
    static constexpr std::string_view kSavedLine = "Checkpoint saved: ";

    void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace freemode
