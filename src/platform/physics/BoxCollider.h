// A box collider: `size` along the object's own axes, centred on `center`.
#pragma once

#include "Collider.h"

namespace physics {

class BoxCollider final : public Collider {
public:
    engine::Vec3 size() const { return size_; }
    // Negative sizes count by their magnitude; NaN is refused (both log).
    void SetSize(engine::Vec3 size);

protected:
    WorldShape ComputeShape() const override;

private:
    engine::Vec3 size_ = engine::Vec3::One();
};

}  // namespace physics
