// The sleeping place: when the horse walks in, the clock stops, the screen fades, the horse lies
// down, the HUD goes and the outcome controller hears of the sleep. It fires once: `a` keeps a
// second entry in the same step from firing again before the volume is switched off. A decided
// level (after a time-out) is not won by walking in.
#pragma once

#include "animation/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "physics/TriggerReceiver.h"
#include "ui/Image.h"

namespace career {

class horsesleep final : public engine::Component, public physics::TriggerReceiver {
public:
    static constexpr const char* kSleepState = "H_Death01";

    engine::Handle<animation::Animator> horseanim;
    engine::Handle<ui::Image> fadar;  // the full-screen fade
    bool a = false;                   // already fired

    void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace career
