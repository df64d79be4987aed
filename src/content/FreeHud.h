// Free mode's HUD: the vital bars and the level in the top-left corner (clear of both banners'
// places), the minimap in its frame at the top right, the joystick and the horse's controls,
// the attack and skill buttons, the bag's shortcuts, the walked distance, Home and the pause.
// The horse's own canvas (FreeHorse.h) adds the stamina bar, the action button and the
// enemy's bar.
#pragma once

#include "SceneBuild.h"
#include "kit/BoolEvent.h"

namespace content {

// The sprint toggle raises `sprint`.
void BuildFreeModeHud(SceneBuild& build, const kit::BoolEventRef& sprint);

}  // namespace content
