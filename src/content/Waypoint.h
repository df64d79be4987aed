// A post that marks a point the foal walks to: seen in the world and found by name in scripts.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/Template.h"
#include "graphics/Material.h"

namespace content {

engine::TemplateRef WaypointTemplate(graphics::MaterialRef material);

// A copy called `name` standing on the ground at `groundPoint`.
engine::GameObject& PlaceWaypoint(engine::Engine& engine, const engine::TemplateRef& waypoint,
                                  std::string name, engine::Vec3 groundPoint);

}  // namespace content
