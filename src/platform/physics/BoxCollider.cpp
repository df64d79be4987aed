/*
 * Keeps a checked size per axis and turns it into a world box whose half extents are half the size
 * times the absolute scale: size 2 at scale 3 reaches 3 each way.
 */
#include "BoxCollider.h"

namespace physics {

void BoxCollider::SetSize(engine::Vec3 size) {
    size_ = {CheckedLength(size.x, size_.x, "BoxCollider size.x"),
             CheckedLength(size.y, size_.y, "BoxCollider size.y"),
             CheckedLength(size.z, size_.z, "BoxCollider size.z")};
    ShapeChanged();
}

WorldShape BoxCollider::ComputeShape() const {
    const engine::Transform& t = transform();
    return WorldShape::Box(t.TransformPoint(center()), t.rotation(),
                           engine::Scale(size_, AbsoluteScale()) * 0.5f);
}

}  // namespace physics
