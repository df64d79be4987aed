#include "ProceduralTextures.h"

#include <array>

#include <fmt/format.h>

namespace frontend::desktop {

namespace {

// One row of the table. The name must match a material's texture name exactly, including case.
struct NamedLook {
    std::string_view name;
    ProceduralLook look;
};

// Accents shared by several rows: the thread of the saddles' seams and the spots of the red and
// blue scarves.
constexpr engine::Color kThread{0.86f, 0.80f, 0.64f, 1};
constexpr engine::Color kWhite{0.95f, 0.94f, 0.90f, 1};

// The shop's coats, saddles, outfits and scarves (content::HorseLooks), item by item.
const std::array<NamedLook, 16> kLooks{{
    {"coat_bay", {{0.46f, 0.25f, 0.12f, 1}, {}, TexturePattern::Plain, 1}},
    {"coat_black", {{0.07f, 0.065f, 0.06f, 1}, {}, TexturePattern::Plain, 1}},
    // Dapple grey: small pale dapples close together, about six a metre, over a mid grey, so
    // that the coat reads as one grey at a distance rather than as polka dots.
    {"coat_grey", {{0.52f, 0.53f, 0.55f, 1}, {0.74f, 0.74f, 0.75f, 1}, TexturePattern::Spots, 6}},
    {"coat_palomino", {{0.87f, 0.68f, 0.36f, 1}, {}, TexturePattern::Plain, 1}},
    {"saddle_brown", {{0.42f, 0.23f, 0.10f, 1}, kThread, TexturePattern::Stitching, 12}},
    {"saddle_black", {{0.09f, 0.08f, 0.08f, 1}, kThread, TexturePattern::Stitching, 12}},
    {"saddle_red", {{0.62f, 0.10f, 0.08f, 1}, kThread, TexturePattern::Stitching, 12}},
    {"saddle_blue", {{0.12f, 0.22f, 0.55f, 1}, kThread, TexturePattern::Stitching, 12}},
    {"outfit_denim",
     {{0.22f, 0.33f, 0.56f, 1}, {0.52f, 0.62f, 0.78f, 1}, TexturePattern::Weave, 40}},
    {"outfit_leather", {{0.36f, 0.21f, 0.11f, 1}, {}, TexturePattern::Plain, 1}},
    {"outfit_check",
     {{0.70f, 0.12f, 0.10f, 1}, {0.12f, 0.10f, 0.10f, 1}, TexturePattern::Checks, 8}},
    {"outfit_white", {{0.92f, 0.91f, 0.86f, 1}, {}, TexturePattern::Plain, 1}},
    {"scarf_red", {{0.78f, 0.12f, 0.12f, 1}, kWhite, TexturePattern::Spots, 25}},
    {"scarf_blue", {{0.14f, 0.26f, 0.66f, 1}, kWhite, TexturePattern::Spots, 25}},
    {"scarf_green", {{0.16f, 0.50f, 0.22f, 1}, {}, TexturePattern::Plain, 1}},
    {"scarf_yellow", {{0.92f, 0.78f, 0.18f, 1}, {}, TexturePattern::Plain, 1}},
}};

}  // namespace

// Returns a copy, so a caller may change the look without touching the table. A name listed twice
// would give its first row.
std::optional<ProceduralLook> FindProceduralLook(std::string_view name) {
    for (const NamedLook& entry : kLooks) {
        if (entry.name == name)
            return entry.look;
    }
    return std::nullopt;
}

ProceduralLook ProceduralTextures::For(const graphics::Material& material, engine::Log& log) {
    // The accent equals the base, so both colours of the fallback are the material's own.
    const ProceduralLook colourAlone{material.color, material.color, TexturePattern::Plain, 1};
    // Having no texture is normal, so this returns before the lookup and nothing is logged.
    if (material.mainTexture.empty())
        return colourAlone;
    std::optional<ProceduralLook> look = FindProceduralLook(material.mainTexture);
    if (!look) {
        // insert reports true only when the name is new, which keeps a material drawn every frame
        // from filling the log.
        if (reported_.insert(material.mainTexture).second)
            log.Info(
                fmt::format("desktop: no texture {}, drawing its colour", material.mainTexture));
        return colourAlone;
    }
    // The table's alpha is always 1, so the material's own is put back: a bay coat at alpha 0.5
    // keeps its brown and stays half transparent.
    look->base.a = material.color.a;
    return *look;
}

}  // namespace frontend::desktop
