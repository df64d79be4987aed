/*
 * Builds the box's corners in its own axes and carries each into world space through the object's
 * transform.
 */
#include "NavBox.h"

#include <cmath>

namespace nav {

std::optional<std::array<engine::Vec3, 8>> NavBox::WorldCorners() const {
    const engine::Vec3 half{std::abs(size.x) / 2, std::abs(size.y) / 2, std::abs(size.z) / 2};
    std::array<engine::Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Index 5 has bits 0 and 2 set, so it is +x, -y, +z. The face table in NavInput relies on
        // this order.
        const engine::Vec3 local{center.x + ((i & 1) ? half.x : -half.x),
                                 center.y + ((i & 2) ? half.y : -half.y),
                                 center.z + ((i & 4) ? half.z : -half.z)};
        corners[static_cast<std::size_t>(i)] = transform().TransformPoint(local);
        if (!corners[static_cast<std::size_t>(i)].IsFinite())
            return std::nullopt;
    }
    return corners;
}

}  // namespace nav
