// The materials' textures, drawn without image files: each texture name the scenes and the shop
// set on a material (graphics::Material::mainTexture) stands for a base colour and a pattern that
// the lit shader paints from the mesh's own coordinates, so the pattern sticks to a figure as it
// moves. A name the table does not know draws the material's colour, and is logged once.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/Math.h"
#include "graphics/Material.h"

namespace frontend::desktop {

// The lit shader's pattern numbers (SceneShaders.h): keep the two in step.
enum class TexturePattern {
    Plain = 0,      // the base colour alone
    Spots = 1,      // round patches of the accent: a grey's dapples, a bandana's dots
    Checks = 2,     // squares of base and accent, a checked shirt
    Weave = 3,      // fine diagonal ribs of the accent, a twill such as denim
    Stitching = 4,  // a band of the accent down the middle, dashed seams beside it
};

struct ProceduralLook {
    engine::Color base;    // replaces the material's colour (its alpha stays)
    engine::Color accent;  // the pattern's second colour
    TexturePattern pattern = TexturePattern::Plain;
    float cellsPerMetre = 1;  // how fine the pattern is on the mesh
};

// The look of a texture name; nullopt for a name the table does not know.
std::optional<ProceduralLook> FindProceduralLook(std::string_view name);

// Resolves materials for the renderer, remembering which unknown names it has reported.
class ProceduralTextures {
public:
    // What `material` draws: its texture's look, or its colour alone (plain) when it has no
    // texture or one of an unknown name, which is logged the first time it is seen.
    ProceduralLook For(const graphics::Material& material, engine::Log& log);

private:
    std::set<std::string, std::less<>> reported_;
};

}  // namespace frontend::desktop
