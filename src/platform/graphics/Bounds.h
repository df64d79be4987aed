// An axis-aligned box: a mesh's extent in its own space.
#pragma once

#include <span>

#include "engine/Math.h"

namespace graphics {

struct Bounds {
    engine::Vec3 center;
    engine::Vec3 extents;  // half the size on each axis

    // The smallest box holding every point; an empty box at the origin for no points.
    static Bounds FromPoints(std::span<const engine::Vec3> points);

    engine::Vec3 min() const { return center - extents; }
    engine::Vec3 max() const { return center + extents; }
    engine::Vec3 size() const { return extents * 2.0f; }
    bool Contains(engine::Vec3 p) const;
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace graphics
