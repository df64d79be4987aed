// How AddForce reads its vector, so that one call serves pushes, kicks and knock-backs: a force (N,
// over the step) or an acceleration (over the step), an impulse (N s) or a velocity change (at
// once).
#pragma once

namespace physics {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace physics
