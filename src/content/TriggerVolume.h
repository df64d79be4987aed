// A level's trigger volume: a box standing on the ground, what the horse walks into to make
// something happen (a goal, a hint, a meal, a jump point).
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace content {

// A child of `parent` at the world `position`, `across` metres wide and deep and 2 m high.
engine::GameObject& AddTriggerVolume(engine::GameObject& parent, std::string name,
                                     engine::Vec3 position, float across, bool active = true);

}  // namespace content
