// The animals of the countryside as they are drawn: each figure with its paint, and what stays
// of a hunted one when it falls (the same figure on its side, still). The hunting levels and
// free mode's regions share them.
#pragma once

#include <vector>

#include "CreatureFigures.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Template.h"
#include "graphics/Material.h"
#include "graphics/Mesh.h"

namespace content {

struct CreatureLook {
    std::vector<graphics::MaterialRef> paint;  // the fur, the details
    CreatureFigure body;                       // its bones, skin and gaits
    graphics::MeshRef figure;  // the skin as it stands, for a figure that stays still
    engine::TemplateRef remains;

    CreatureLook(CreatureFigure made, engine::Color fur, engine::Color detail);

    // The moving figure, "Figure", as a child of `owner` (AttachCreatureFigure).
    engine::GameObject& Attach(engine::GameObject& owner) const;

    static CreatureLook Wolf();
    static CreatureLook Boar();
    static CreatureLook Fox();
    static CreatureLook Sheep();
};

}  // namespace content
