// The volume around the waiting mate: when the horse arrives the meeting shows (`am`), the HUD
// goes, the mate starts following and the home volume comes alive. It fires once. What `am`
// holds gives the HUD back (a delayed show of the HUD).
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "physics/TriggerReceiver.h"

namespace career {

class mateon final : public engine::Component, public physics::TriggerReceiver {
public:
    using Object = engine::Handle<engine::GameObject>;
    Object homecheck;  // the home volume (homesleep), hidden until the mate is met
    Object am;         // shown at the meeting

    void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace career
