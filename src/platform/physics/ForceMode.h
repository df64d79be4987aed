// How AddForce reads its vector, as engines do: a force (N, over the step) or an
// acceleration (over the step), an impulse (N s) or a velocity change (at once).
#pragma once

namespace physics {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace physics
