// Headings on the ground, in degrees about the vertical: 0 along +z, 90 along +x (the way a
// yaw turns the forward axis). The walkers turn by them and the follow camera swings by them.
#pragma once

#include "engine/Math.h"

namespace kit {

// The heading of `direction` on the ground; 0 for a direction straight up or down.
float HeadingOf(engine::Vec3 direction);
// The shortest turn from heading `from` to heading `to`, in -180..180.
float HeadingDelta(float from, float to);

}  // namespace kit
