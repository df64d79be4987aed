// Turning an object about a point: the orbit of the follow and action cameras and of the
// camera mover. Both its place and its facing turn, so a camera looking at the point still does.
#pragma once

#include "engine/Math.h"
#include "engine/Transform.h"

namespace kit {

void RotateAround(engine::Transform& transform, engine::Vec3 point, engine::Vec3 axis,
                  float degrees);

}  // namespace kit
