// The props of the destroy levels: ten breakable props (TriangleExplosion) in a winding row
// ahead of the horse, fences on career level 5, boxes on level 6, two-coloured crates on
// level 8. The HUD's destroy counter shows how many are down.
#pragma once

#include "LevelContent.h"

namespace content {

// Career level `build.index` (5, 6 or 8; any other gets the boxes).
void BuildBreakableProps(const LevelBuild& build);

}  // namespace content
