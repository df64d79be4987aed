// A level's trigger volume: a box standing on the ground, what the horse walks into to make
// something happen (a goal, a hint, a meal, a jump point). The same boxes, solid, are what it
// bumps into.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "physics/BoxCollider.h"

namespace content {

// A box collider's settings, written as a row:
//   AddBox(spot, {.size = {4, 2, 4}, .center = {0, 1, 0}, .trigger = true});
struct Box {
    engine::Vec3 size;
    engine::Vec3 center{};
    bool trigger = false;  // true: the horse walks through it and the box tells who entered
};

// A BoxCollider on `object` with the settings of `box`.
physics::BoxCollider& AddBox(engine::GameObject& object, const Box& box);

// A child of `parent` at the world `position`, `across` metres wide and deep and 2 m high.
engine::GameObject& AddTriggerVolume(engine::GameObject& parent, std::string name,
                                     engine::Vec3 position, float across, bool active = true);

}  // namespace content
