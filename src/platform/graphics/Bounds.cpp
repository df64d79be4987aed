/*
 * Builds the box from the smallest and largest coordinate on each axis, and tests points by their
 * distance from the centre, faces included.
 */
#include "Bounds.h"

#include <algorithm>
#include <cmath>

namespace graphics {

using engine::Vec3;

Bounds Bounds::FromPoints(std::span<const Vec3> points) {
    if (points.empty())
        return {};
    Vec3 lo = points.front(), hi = points.front();
    for (const Vec3& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // Corners at 2 and 6 on an axis give centre 4 and half size 2.
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

bool Bounds::Contains(Vec3 p) const {
    const Vec3 d = p - center;
    return std::fabs(d.x) <= extents.x && std::fabs(d.y) <= extents.y &&
           std::fabs(d.z) <= extents.z;
}

}  // namespace graphics
