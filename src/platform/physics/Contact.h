// How two shapes touch: the direction to push the first out of the second and how far.
#pragma once

#include <optional>

#include "WorldShape.h"

namespace physics {

struct Contact {
    engine::Vec3 normal;  // unit; moving `a` along it by `depth` separates the shapes
    float depth = 0;      // 0 when they only touch
    // The outward normal of `b`'s surface where it is touched. It differs from `normal` at a
    // box's edge or corner: there it is the most upward of the faces that meet, so that a
    // character can tell the edge of a step (a flat top) from a steep slope.
    engine::Vec3 surface;
};

// The contact of `a` against `b`, or nothing when they are apart. Touching counts, as for the
// queries. Round shapes use exact closest points; boxes use the separating axes.
std::optional<Contact> FindContact(const WorldShape& a, const WorldShape& b);

inline bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    return FindContact(a, b).has_value();
}

}  // namespace physics
