// One look of the horse and its rider grouped as data: coat, saddle, outfit and scarf textures,
// mane and tail materials. Nothing reads it yet; it names a look as a whole.
#pragma once

#include <string>

#include "graphics/Material.h"

namespace horse {

struct horsetexture {
    std::string bodytexture;
    std::string seat_text;
    std::string player_cloth_texture;
    std::string rumaltexture;
    graphics::MaterialRef tail_mat;
    graphics::MaterialRef Hair_mat;
};

}  // namespace horse
