// One jump point of a jump course: when the horse passes, the next point (or the course's last
// object) shows and a sound plays where the point stood. It fires once.
#pragma once

#include "audio/AudioClip.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "physics/TriggerReceiver.h"

namespace career {

class jumpcheck final : public engine::Component, public physics::TriggerReceiver {
public:
    audio::ClipRef clip;
    engine::Handle<engine::GameObject> nextobj;

    void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace career
