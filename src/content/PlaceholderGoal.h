// Stands in for a level's task until the level's real task objects exist: when the horse walks
// into it, the level clock stops and the outcome controller hears of a won level (the sleep
// report: the success camera, then the success popup). It fires once.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "physics/TriggerReceiver.h"

namespace content {

class PlaceholderGoal final : public engine::Component, public physics::TriggerReceiver {
public:
    static constexpr std::string_view kReachedLine = "PlaceholderGoal: the horse reached the goal";

    void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace content
