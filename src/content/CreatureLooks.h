// The animals of the countryside as they are drawn: each figure with its paint, and what stays
// of a hunted one when it falls (the same figure on its side). The hunting levels and free
// mode's regions share them.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Template.h"
#include "graphics/Material.h"
#include "graphics/Mesh.h"

namespace content {

struct CreatureLook {
    std::vector<graphics::MaterialRef> paint;  // the fur, the details
    graphics::MeshRef figure;
    engine::TemplateRef remains;

    CreatureLook(graphics::MeshRef mesh, engine::Color fur, engine::Color detail);

    static CreatureLook Wolf();
    static CreatureLook Boar();
    static CreatureLook Fox();
    static CreatureLook Sheep();
};

}  // namespace content
