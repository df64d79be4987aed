// An axis-aligned box in world space: the bounds of a collider and the unit of broadphase tests.
#pragma once

#include <algorithm>

#include "engine/Math.h"

namespace physics {

struct Aabb {
    engine::Vec3 min;
    engine::Vec3 max;

    static Aabb Around(engine::Vec3 center, float radius) {
        const engine::Vec3 r{radius, radius, radius};
        return {center - r, center + r};
    }
    static Aabb Merge(const Aabb& a, const Aabb& b) {
        return {
            {std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y), std::min(a.min.z, b.min.z)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y), std::max(a.max.z, b.max.z)}};
    }

    engine::Vec3 center() const { return (min + max) * 0.5f; }
    engine::Vec3 extents() const { return (max - min) * 0.5f; }
    bool IsFinite() const { return min.IsFinite() && max.IsFinite(); }
    Aabb Expanded(float margin) const {
        const engine::Vec3 m{margin, margin, margin};
        return {min - m, max + m};
    }
    // Touching boxes overlap: every query in this layer counts the edge as inside.
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    constexpr bool operator==(const Aabb&) const = default;
};

}  // namespace physics
