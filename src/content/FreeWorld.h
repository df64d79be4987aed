// Free mode's open world on the countryside: the regions' zones (named as the region switch
// knows them), each region's group of animals, the spawn points that bring killed enemies back,
// the hazard patches that hurt whoever walks in, a ruined sheepfold in the hills with a wolf
// penned in it, and signposts along the ride there and on to the lake.
#pragma once

#include "SceneBuild.h"
#include "WorldLook.h"

namespace content {

void BuildFreeWorld(SceneBuild& build, const WorldLook& look);

}  // namespace content
