// A pick-up: when the player's horse walks into it, it switches on what comes next (if set),
// plays its sound (which outlives it) and removes itself. Other bodies pass through unnoticed.
#pragma once

#include "audio/AudioClip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "physics/TriggerReceiver.h"

namespace extras {

class DestroyOnPlayerTrigger final : public engine::Component, public physics::TriggerReceiver {
public:
    audio::ClipRef Clip;
    engine::Handle<engine::GameObject> Next;

    void Start() override;
    void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace extras
