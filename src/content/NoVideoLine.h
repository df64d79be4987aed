// The notice of the screens that ask for rewarded videos (the shop, the level's success popup,
// the free-mode offer): "novideoNotice" with its hidden line "novideoLine", shown by the ad
// layer for 2 seconds when a requested video cannot come (ads::NoVideoNotice).
#pragma once

#include "engine/Engine.h"

namespace content {

// Under `canvas`, after the panels the line must show over.
void AddNoVideoNotice(engine::GameObject& canvas);

}  // namespace content
