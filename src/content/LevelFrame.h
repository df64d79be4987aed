// The frame of a career or race level in the world scene: the career and race object groups
// with one level object per level of the level table (its start points, its opening and its
// content) and their selectors, the cut-scene and success cameras, the rider, the outcome
// controller and the level HUD (LevelHud.h). The world itself (ground, horse, follow camera) is
// built in the same build; everything refers to it by path (WorldPaths.h).
#pragma once

#include "SceneBuild.h"
#include "WorldLook.h"
#include "kit/BoolEvent.h"

namespace content {

// `mode` is the saved mode number: it decides which object group starts shown. `sprint` is the
// horse's sprint switch, raised by the HUD's sprint toggle.
void BuildLevelFrame(SceneBuild& build, const WorldLook& look, const kit::BoolEventRef& sprint,
                     int mode);

}  // namespace content
