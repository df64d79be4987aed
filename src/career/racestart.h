// The start volume of a race: when the player's horse walks in, the HUD goes, the start
// countdown is shown (it sets the opponents running) and the volume switches itself off, so
// that it fires once.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "physics/TriggerReceiver.h"

namespace career {

class racestart final : public engine::Component, public physics::TriggerReceiver {
public:
    engine::Handle<engine::GameObject> countdown;  // hidden until the horse arrives

    void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace career
