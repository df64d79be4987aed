// Draws a character's mesh. There is no skinning here: `sharedMesh` is the rest pose, and the
// animation layer's current state is what a front end poses it with.
#pragma once

#include "Renderer.h"

namespace graphics {

class SkinnedMeshRenderer : public Renderer {
public:
    MeshRef sharedMesh;

    MeshRef DrawnMesh() const override { return sharedMesh; }
};

}  // namespace graphics
