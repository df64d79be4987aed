// The steering of walk-to: which way to hold the joystick so that the horse heads for a
// target. Controls move the horse relative to the view (stick up: away from the camera), so
// the direction to the target is expressed in the camera's ground axes.
#pragma once

#include "engine/Math.h"

namespace frontend::headless {

// Closer than this on the ground, the horse has reached its target.
inline constexpr float kArrivalDistance = 2.0f;

// Distance on the ground plane: heights are ignored, the horse cannot climb to a lamp.
float GroundDistance(engine::Vec3 a, engine::Vec3 b);

// The stick position (each axis -1..1, length 1, or 0 when already there) that moves a
// view-relative controller from `from` towards `to`, for a view looking along `viewForward`
// with `viewUp` as its up. A view looking straight down steers by its up instead.
engine::Vec2 SteerTowards(engine::Vec3 from, engine::Vec3 to, engine::Vec3 viewForward,
                          engine::Vec3 viewUp);

}  // namespace frontend::headless
