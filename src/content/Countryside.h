// The countryside around the meadow where the levels play: rolling hills at the edges of the
// land, the farm (a house, a stable, a fenced pen, the yard's fence and its paths, trees), a
// jungle of tall dark trees east of the farm, a lake and its river south-west of it. It takes over
// the look of the scene's "Ground" and grows its collider to the whole land, so that the horse
// stands wherever it can walk; the walls at the foot of the hills keep it on the flat.
//
// What has a collider (buildings, fences, tree trunks, the walls) stands off the levels' play
// area around the origin and north of it; the paths and the water are only drawn.
#pragma once

#include "SceneBuild.h"
#include "WorldLook.h"
#include "engine/Engine.h"

namespace content {

// The lake south-west of the farm: a disc of water lying on the ground, which the horse wades.
struct CountryLake {
    static constexpr engine::Vec3 kCentre{-68, 0, -58};
    static constexpr float kRadius = 20;
    static constexpr float kSurface = 0.1f;  // the water's top, above the ground's
};

// Builds everything under one object "Countryside"; the scene's "Ground" is reshaped when the
// build wires its references, wherever in the build it was made.
void BuildCountryside(SceneBuild& build, const WorldLook& look);

}  // namespace content
