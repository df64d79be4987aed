// A sphere collider; the radius scales with the largest axis of the object's scale.
#pragma once

#include "Collider.h"

namespace physics {

class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    // Negative radii count by their magnitude; NaN is refused (both log).
    void SetRadius(float radius);

protected:
    WorldShape ComputeShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace physics
