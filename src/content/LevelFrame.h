// The frame of a career or race level in the world scene: the level HUD with its popups and
// start panel, the level clock, the outcome controller, the career and race object groups with
// one level object per level of the level table, the rider and the cut-scene and success
// cameras. The world itself (ground, horse, follow camera) is built before it.
#pragma once

#include "WorldLook.h"
#include "engine/Engine.h"
#include "kit/BoolEvent.h"

namespace content {

struct LevelFrameWorld {
    engine::GameObject& horse;
    engine::GameObject& mainCamera;
    const WorldLook& look;
    kit::BoolEventRef sprint;  // the horse's sprint switch, raised by the HUD's sprint toggle
};

// `mode` is the saved mode number: it decides which object group starts shown.
void BuildLevelFrame(engine::Engine& engine, const LevelFrameWorld& world, int mode);

}  // namespace content
