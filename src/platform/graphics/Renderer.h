// What makes an object visible: a mesh (from the concrete renderer) drawn with one material
// per sub-mesh. The renderer walks every enabled Renderer on an active object each frame.
#pragma once

#include <cstdint>
#include <vector>

#include "Material.h"
#include "Mesh.h"
#include "engine/Component.h"

namespace graphics {

class Renderer : public engine::Component {
public:
    // One per sub-mesh, in sub-mesh order.
    std::vector<MaterialRef> materials;
    // The frame (engine::Time::frameCount) a front end last gathered it to draw; 0: never. Work
    // that only shows (a gait rig posing bones) can rest while it is not drawn.
    std::uint64_t drawnFrame = 0;

    // The first material, or nullptr.
    MaterialRef material() const;
    // Makes `m` the first material, keeping the others.
    void SetMaterial(MaterialRef m);
    // The material of sub-mesh `subMesh`; nullptr where there is none, which the front end
    // draws with its fallback look.
    MaterialRef MaterialFor(int subMesh) const;

    // The mesh this renderer draws this frame; nullptr when it has none.
    virtual MeshRef DrawnMesh() const = 0;
};

}  // namespace graphics
