// The walk-to autopilot: it holds the joystick towards its target in the camera's ground axes
// (graphics::GroundAxes) until the horse is near enough.
#pragma once

namespace frontend::headless {

// Closer than this on the ground, the horse has reached its target.
inline constexpr float kArrivalDistance = 2.0f;

}  // namespace frontend::headless
