// How a surface looks: a colour, a main texture and the shader that draws them. Materials
// are shared: every renderer holding the same MaterialRef shows a change at once (the coin
// shop swaps a coat texture on one material and the whole horse follows). Copy one
// (std::make_shared<Material>(*other)) for a look of its own.
#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"

namespace graphics {

struct Material {
    std::string name;
    engine::Color color{1, 1, 1, 1};
    // A texture by name, resolved by the front end; empty draws the colour alone.
    std::string mainTexture;
    // Empty: the renderer's default lit shader.
    std::string shader;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace graphics
