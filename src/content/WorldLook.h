// The colours of the placeholder world and its sky and fog: plain materials until the real
// world brings its textures.
#pragma once

#include <string>

#include "graphics/Material.h"
#include "graphics/RenderSettings.h"

namespace content {

struct WorldLook {
    graphics::MaterialRef grass;
    graphics::MaterialRef rock;
    graphics::MaterialRef coat;      // the horse
    graphics::MaterialRef foalCoat;  // the foal, lighter
    graphics::MaterialRef hay;       // the feeding spot
    graphics::MaterialRef marker;    // what spins over it, and the foal's posts
    graphics::MaterialRef sky;
    // The countryside's water, its shores and its wood, which every map of it shares.
    graphics::MaterialRef water;
    graphics::MaterialRef sand;
    graphics::MaterialRef wood;    // fences, planks
    graphics::MaterialRef bark;    // broadleaf trunks
    graphics::MaterialRef leaves;  // broadleaf crowns

    // Fresh materials, one set per scene build.
    static WorldLook Make();
};

// A material of one colour, named for the logs and the tests.
graphics::MaterialRef PlainMaterial(std::string name, engine::Color color);

// A light blue sky, a soft linear haze from 40 m and a warm ambient light.
void ApplySkyAndFog(graphics::RenderSettings& settings, const WorldLook& look);

}  // namespace content
