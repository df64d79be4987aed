// Draws the mesh of the MeshFilter on its own object.
#pragma once

#include "Renderer.h"

namespace graphics {

class MeshRenderer : public Renderer {
public:
    MeshRef DrawnMesh() const override;
};

}  // namespace graphics
