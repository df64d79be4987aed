// Free mode's feeding spot in the meadow (the levels' own meals are career::LevelMeal):
// when the horse walks into its trigger the horse eats — a fixed log line, a munching sound that
// outlives the spot, and the horse's eating state — once per entry.
#pragma once

#include <string_view>

#include "audio/AudioClip.h"
#include "engine/Component.h"
#include "physics/TriggerReceiver.h"

namespace horse {

class FoodSpot final : public engine::Component, public physics::TriggerReceiver {
public:
    static constexpr std::string_view kEatingLine = "FoodSpot: the horse is eating";

    audio::ClipRef eatSound;

    void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace horse
