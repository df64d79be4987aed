/*
 * Builds world capsules from a height, a radius and an axis; setters check their input before they
 * report a changed shape.
 */
#include "CapsuleCollider.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace physics {

WorldShape CapsuleAlong(engine::Vec3 center, engine::Vec3 unitAxis, float height, float radius) {
    // The height includes the round ends, so the core is shorter by a radius at each end: height 2
    // and radius 0.5 give 0.5. A height below the diameter gives 0, a sphere.
    const float half = std::max(0.0f, height * 0.5f - radius);
    return WorldShape::Capsule(center - unitAxis * half, center + unitAxis * half, radius);
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = CheckedLength(radius, radius_, "CapsuleCollider radius");
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = CheckedLength(height, height_, "CapsuleCollider height");
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    const int axis = static_cast<int>(direction);
    // The value later indexes three-element arrays in ComputeShape, so one cast from outside the
    // enum must not be stored.
    if (axis < 0 || axis > 2) {
        log().Error(fmt::format("CapsuleCollider on '{}': direction {} is not 0, 1 or 2; kept",
                                gameObject().name(), axis));
        return;
    }
    direction_ = direction;
    ShapeChanged();
}

WorldShape CapsuleCollider::ComputeShape() const {
    const engine::Transform& t = transform();
    const engine::Vec3 s = AbsoluteScale();
    const float scales[3] = {s.x, s.y, s.z};
    const engine::Vec3 axes[3] = {engine::Vec3::Right(), engine::Vec3::Up(),
                                  engine::Vec3::Forward()};
    const int along = static_cast<int>(direction_);
    // The other two axes, wrapping round: along = 2 takes 0 and 1. The larger scale wins because
    // the cross-section stays a circle.
    const float across = std::max(scales[(along + 1) % 3], scales[(along + 2) % 3]);
    return CapsuleAlong(t.TransformPoint(center()), t.rotation() * axes[along],
                        height_ * scales[along], radius_ * across);
}

}  // namespace physics
