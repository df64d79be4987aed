// A rock the horse walks around and the navigation mesh leaves out: a unit box with its
// collider, its navigation obstacle and its mesh, scaled to size where it is placed.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/Template.h"
#include "graphics/Material.h"

namespace content {

engine::TemplateRef ObstacleTemplate(graphics::MaterialRef material);

// A copy called `name` of size `size`, standing on the ground at `groundPoint`, turned by
// `yaw` degrees.
engine::GameObject& PlaceObstacle(engine::Engine& engine, const engine::TemplateRef& obstacle,
                                  std::string name, engine::Vec3 groundPoint, engine::Vec3 size,
                                  float yaw = 0);

}  // namespace content
