// Draws a character's mesh bent by its bones. `sharedMesh` is the rest pose; where the mesh
// carries bone weights and bind poses (Mesh.h) and `bones` names one object per bind pose, the
// front end draws the vertices where the bones carry them (Skin), on the CPU. Without bones it
// draws the rest pose through the renderer's own transform.
#pragma once

#include <vector>

#include "Mat4.h"
#include "Renderer.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace graphics {

class SkinnedMeshRenderer : public Renderer {
public:
    MeshRef sharedMesh;
    // In the order of the mesh's bind poses.
    std::vector<engine::Handle<engine::GameObject>> bones;

    MeshRef DrawnMesh() const override { return sharedMesh; }

    // Whether the mesh is skinned and every bone is there to pose it.
    bool CanSkin() const;
    // The mesh's vertices in world space as the bones hold them now; false (and `world` left
    // empty) when it cannot skin.
    bool Skin(std::vector<engine::Vec3>& world) const;
    // For each bone, its object-to-world matrix times its bind pose.
    std::vector<Mat4> SkinMatrices() const;
};

}  // namespace graphics
