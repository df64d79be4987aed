// The colours of the placeholder world and its sky and fog: plain materials until the real
// world brings its textures.
#pragma once

#include "graphics/Material.h"
#include "graphics/RenderSettings.h"

namespace content::world {

struct WorldLook {
    gfx::MaterialRef grass;
    gfx::MaterialRef rock;
    gfx::MaterialRef coat;      // the horse
    gfx::MaterialRef foalCoat;  // the foal, lighter
    gfx::MaterialRef hay;       // the feeding spot
    gfx::MaterialRef marker;    // what spins over it, and the foal's posts
    gfx::MaterialRef sky;

    // Fresh materials, one set per scene build.
    static WorldLook Make();
};

// A light blue sky, a soft linear haze from 40 m and a warm ambient light.
void ApplySkyAndFog(gfx::RenderSettings& settings, const WorldLook& look);

}  // namespace content::world
