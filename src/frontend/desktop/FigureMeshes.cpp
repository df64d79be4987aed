/*
 * Tells whether a transform sits in a root's subtree, and carries a bounding box's eight corners
 * through a matrix.
 */
#include "FigureMeshes.h"

namespace frontend::desktop {

bool IsBelow(const engine::Transform& t, const engine::Transform& root) {
    for (const engine::Transform* at = &t; at; at = at->parent()) {
        if (at == &root)
            return true;
    }
    return false;
}

std::array<engine::Vec3, 8> Corners(const graphics::Bounds& bounds, const graphics::Mat4& model) {
    const engine::Vec3 lo = bounds.min(), hi = bounds.max();
    std::array<engine::Vec3, 8> out;
    for (std::size_t corner = 0; corner < out.size(); ++corner) {
        // Corner 5 has bits 1 and 4 set, giving hi.x, lo.y, hi.z.
        out[corner] = model.MultiplyPoint3x4(
            {corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z});
    }
    return out;
}

}  // namespace frontend::desktop
