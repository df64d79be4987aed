// A capsule collider: a cylinder with round ends, `height` long end to end (never shorter
// than its diameter) along one of the object's own axes.
#pragma once

#include "Collider.h"

namespace physics {

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    CapsuleDirection direction() const { return direction_; }
    void SetDirection(CapsuleDirection direction);

protected:
    WorldShape ComputeShape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleDirection direction_ = CapsuleDirection::Y;
};

// The world capsule of an upright or tilted core: used by the capsule collider and the
// character controller alike.
WorldShape CapsuleAlong(engine::Vec3 center, engine::Vec3 unitAxis, float height, float radius);

}  // namespace physics
