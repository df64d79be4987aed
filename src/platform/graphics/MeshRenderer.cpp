/*
 * Fetches the mesh from the object's MeshFilter on each call, null without a filter.
 */
#include "MeshRenderer.h"

#include "MeshFilter.h"

namespace graphics {

MeshRef MeshRenderer::DrawnMesh() const {
    const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    return filter ? filter->mesh : nullptr;
}

}  // namespace graphics
