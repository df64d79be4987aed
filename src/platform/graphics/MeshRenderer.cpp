#include "MeshRenderer.h"

#include "MeshFilter.h"

namespace gfx {

MeshRef MeshRenderer::DrawnMesh() const {
    const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    return filter ? filter->mesh : nullptr;
}

}  // namespace gfx
