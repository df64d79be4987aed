/*
 * Turns a local radius into a world-space sphere: radius 0.5 under a scale of (1, 2, 3) gives a
 * world radius of 1.5.
 */
#include "SphereCollider.h"

#include <algorithm>

namespace physics {

void SphereCollider::SetRadius(float radius) {
    radius_ = CheckedLength(radius, radius_, "SphereCollider radius");
    ShapeChanged();
}

WorldShape SphereCollider::ComputeShape() const {
    const engine::Vec3 s = AbsoluteScale();
    return WorldShape::Sphere(transform().TransformPoint(center()),
                              radius_ * std::max({s.x, s.y, s.z}));
}

}  // namespace physics
