// Base of the box, sphere and capsule colliders and of the character controller: a shape on a
// game object, solid or a trigger. A collider takes part in physics while it is enabled and
// its object is active: it registers with the PhysicsWorld subsystem then and leaves it on
// deactivation, ending its trigger contacts (the other side gets its exit at once).
//
// A collider moves with the nearest Rigidbody on its object or a parent, with its character
// controller, or, without either, it is static. Moving a static collider through its
// transform is allowed; the world picks the move up at the next fixed step (or at once with
// PhysicsWorld::SyncTransforms); so is a new parent, after which it moves with the body
// above it there.
#pragma once

#include <cstdint>
#include <string_view>

#include "Aabb.h"
#include "WorldShape.h"
#include "engine/Component.h"

namespace physics {

class PhysicsWorld;
class Rigidbody;

class Collider : public engine::Component {
public:
    // Offset of the shape's centre in the object's own space (scaled and rotated with it).
    engine::Vec3 center() const { return center_; }
    void SetCenter(engine::Vec3 center);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The body that moves this collider (the nearest registered one on this object or a
    // parent), or nullptr for a static one.
    Rigidbody* attachedRigidbody() const;
    // True while the world knows this collider (enabled, active, a world exists).
    bool registered() const { return proxy_ >= 0; }

    // The shape as the transform places it now (not as of the last step).
    WorldShape worldShape() const { return ComputeShape(); }
    Aabb bounds() const { return ComputeShape().Bounds(); }
    engine::Vec3 ClosestPoint(engine::Vec3 point) const {
        return ComputeShape().ClosestPoint(point);
    }

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    virtual WorldShape ComputeShape() const = 0;
    // A setting of the shape changed: the world refreshes this collider now.
    void ShapeChanged();
    // Validates a length setting: NaN and infinity keep `current` (and log), a negative value
    // counts by its size (and logs).
    float CheckedLength(float value, float current, std::string_view what) const;
    // The transform's scale with every sign dropped. Kept with the pose it was read at (the
    // transform's change count, which a move of any parent bumps too), so the many shape
    // queries of one move do not walk the parents for it again.
    engine::Vec3 AbsoluteScale() const;

private:
    friend class PhysicsWorld;

    engine::Vec3 center_;
    bool isTrigger_ = false;
    std::int32_t proxy_ = -1;  // slot in the world while registered
    mutable engine::Vec3 scale_;
    mutable std::uint64_t scaleRead_ = ~std::uint64_t{0};  // no change count reads as this
};

}  // namespace physics
