// The world-space shape of a collider: a sphere, a capsule (a segment with a radius) or an
// oriented box, with the exact tests the queries need. Colliders compute it from their
// transform; the world keeps one per registered collider.
#pragma once

#include <cstdint>
#include <optional>

#include "Aabb.h"
#include "engine/Math.h"

namespace physics {

enum class ShapeKind : std::uint8_t { Sphere, Capsule, Box };

struct ShapeHit {
    float distance;
    engine::Vec3 normal;
};

struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    engine::Vec3 center;
    float radius = 0;                 // sphere and capsule
    engine::Vec3 segmentA, segmentB;  // capsule core; both equal `center` for a sphere
    engine::Vec3 axes[3] = {engine::Vec3::Right(), engine::Vec3::Up(), engine::Vec3::Forward()};
    engine::Vec3 halfExtents;  // box, along `axes`

    static WorldShape Sphere(engine::Vec3 center, float radius);
    static WorldShape Capsule(engine::Vec3 a, engine::Vec3 b, float radius);
    static WorldShape Box(engine::Vec3 center, engine::Quat rotation, engine::Vec3 halfExtents);

    bool IsRound() const { return kind != ShapeKind::Box; }
    bool IsFinite() const;
    Aabb Bounds() const;
    void Translate(engine::Vec3 delta);

    engine::Vec3 ToBoxSpace(engine::Vec3 world) const;
    engine::Vec3 FromBoxSpace(engine::Vec3 local) const;

    // The nearest point of the solid shape: `p` itself when inside.
    engine::Vec3 ClosestPoint(engine::Vec3 p) const;
    // Where a ray (unit direction) enters the shape within `maxDistance`. A ray that starts
    // inside misses (a ray cast from within the horse's own collider must not hit the horse);
    // one that starts on the surface and points in hits at distance 0.
    std::optional<ShapeHit> Raycast(engine::Vec3 origin, engine::Vec3 dir, float maxDistance) const;
    // True when some point of the shape is within `radius` of `point`; the edge counts.
    bool OverlapsSphere(engine::Vec3 point, float radius) const;
};

}  // namespace physics
