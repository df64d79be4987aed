// The race courses: each race level's start volume with its countdown, its opponents on paths
// of their own, its finish volume, a checkpoint and a finish banner, and on some courses a cart
// that rolls when a runner passes; and career level 2's race against one wild horse, which the
// start panel's countdown releases.
#pragma once

#include "LevelContent.h"

namespace content {

// Race level `build.index` (0 to 5).
void BuildRaceCourse(const LevelBuild& build);

// Career level 2: the HUD's Countdown releases the wild horse.
void BuildCareerRace(const LevelBuild& build);

}  // namespace content
