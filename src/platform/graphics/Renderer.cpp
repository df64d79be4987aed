/*
 * Reads and writes the material list by sub-mesh index, with slot 0 doubling as the renderer's
 * main material.
 */
#include "Renderer.h"

namespace graphics {

MaterialRef Renderer::material() const {
    return materials.empty() ? nullptr : materials.front();
}

void Renderer::SetMaterial(MaterialRef m) {
    // An empty list has no front to assign to, so the slot is appended.
    if (materials.empty()) {
        materials.push_back(std::move(m));
    } else {
        materials.front() = std::move(m);
    }
}

MaterialRef Renderer::MaterialFor(int subMesh) const {
    if (subMesh < 0 || static_cast<std::size_t>(subMesh) >= materials.size())
        return nullptr;
    return materials[static_cast<std::size_t>(subMesh)];
}

}  // namespace graphics
