/*
 * Builds world-space spheres, capsules and boxes and answers bounds, nearest-point, ray and
 * overlap queries on them. Round shapes share one path as a segment with a radius, a sphere being
 * a segment of zero length. Box queries first move into the box's own axes, where the box is
 * axis-aligned around the origin.
 */
#include "WorldShape.h"

#include <cmath>
#include <limits>

#include "Geometry.h"

namespace physics {

using engine::Dot;
using engine::Vec3;

namespace {

Aabb SegmentBounds(Vec3 a, Vec3 b, float r) {
    return Aabb::Merge(Aabb::Around(a, r), Aabb::Around(b, r));
}

// Entry into the round part of a capsule's body (the open cylinder), or negative.
float RayEnterCylinder(Vec3 origin, Vec3 dir, Vec3 a, Vec3 b, float r) {
    const Vec3 ba = b - a;
    const Vec3 oa = origin - a;
    const float baba = Dot(ba, ba);
    const float bard = Dot(ba, dir);
    const float baoa = Dot(ba, oa);
    // Solves qa*t*t + 2*qb*t + qc = 0 for the distance from the axis, scaled by baba so the axis
    // needs no normalising. This form needs a unit dir. With a (0,0,0), b (0,2,0), r 1, origin
    // (-3,1,0) and dir (1,0,0): qa 4, qb -12, qc 32, h 16, so t is 2.
    const float qa = baba - bard * bard;
    if (baba < 1e-12f || qa < 1e-12f)
        return -1.0f;  // no body, or running along the axis
    const float qb = baba * Dot(oa, dir) - baoa * bard;
    const float qc = baba * Dot(oa, oa) - baoa * baoa - r * r * baba;
    const float h = qb * qb - qa * qc;
    if (h < 0.0f)
        return -1.0f;
    const float t = (-qb - std::sqrt(h)) / qa;
    // Position along the axis, scaled by baba: 0 at a, baba at b. Hits past either end are left to
    // the end spheres.
    const float y = baoa + t * bard;
    return (t >= 0.0f && y > 0.0f && y < baba) ? t : -1.0f;
}

std::optional<ShapeHit> RaycastRound(const WorldShape& s, Vec3 origin, Vec3 dir, float maxDist) {
    const Vec3 onAxis =
        s.segmentA + (s.segmentB - s.segmentA) * ClosestOnSegment(origin, s.segmentA, s.segmentB);
    // Strict, so an origin exactly on the surface still goes on to the entry tests.
    if ((origin - onAxis).SqrLength() < s.radius * s.radius)
        return std::nullopt;
    float best = -1.0f;
    auto consider = [&best](float t) {
        if (t >= 0.0f && (best < 0.0f || t < best))
            best = t;
    };
    // From outside, the entry into a capsule is the nearest entry into its two end spheres or its
    // cylinder.
    consider(RayEnterSphere(origin, dir, s.segmentA, s.radius));
    if (s.kind == ShapeKind::Capsule) {
        consider(RayEnterSphere(origin, dir, s.segmentB, s.radius));
        consider(RayEnterCylinder(origin, dir, s.segmentA, s.segmentB, s.radius));
    }
    if (best < 0.0f || best > maxDist)
        return std::nullopt;
    const Vec3 point = origin + dir * best;
    const Vec3 core =
        s.segmentA + (s.segmentB - s.segmentA) * ClosestOnSegment(point, s.segmentA, s.segmentB);
    const Vec3 n = (point - core).Normalized();
    // With radius 0 the hit point can lie on the core, which gives no direction, so the normal
    // then faces back along the ray.
    return ShapeHit{best, n.SqrLength() > 0 ? n : -dir};
}

std::optional<ShapeHit> RaycastBox(const WorldShape& s, Vec3 origin, Vec3 dir, float maxDist) {
    const Vec3 o = s.ToBoxSpace(origin);
    const Vec3 d{Dot(dir, s.axes[0]), Dot(dir, s.axes[1]), Dot(dir, s.axes[2])};
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int nearAxis = -1;
    float nearSign = 0.0f;
    // Each axis limits the ray to the stretch between two parallel faces; the box is hit where the
    // three stretches overlap, from the latest entry to the earliest exit. With half extent 1,
    // origin x -3 and direction +x, that is 2 to 4.
    for (int i = 0; i < 3; ++i) {
        const float oi = Axis(o, i);
        const float di = Axis(d, i);
        const float hi = Axis(s.halfExtents, i);
        if (std::fabs(di) < 1e-12f) {
            if (oi < -hi || oi > hi)
                return std::nullopt;  // parallel and outside this slab
            continue;
        }
        float t1 = (-hi - oi) / di;
        float t2 = (hi - oi) / di;
        if (t1 > t2)
            std::swap(t1, t2);
        if (t1 > tNear) {
            tNear = t1;
            nearAxis = i;
            nearSign = di > 0 ? -1.0f : 1.0f;
        }
        tFar = std::min(tFar, t2);
    }
    // A negative tNear means the origin is inside the box or past it; nearAxis stays -1 when no
    // axis gave an entry.
    if (nearAxis < 0 || tNear > tFar || tNear < 0.0f || tNear > maxDist)
        return std::nullopt;
    return ShapeHit{tNear, s.axes[nearAxis] * nearSign};
}

}  // namespace

WorldShape WorldShape::Sphere(Vec3 c, float r) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    s.center = s.segmentA = s.segmentB = c;
    s.radius = r;
    return s;
}

WorldShape WorldShape::Capsule(Vec3 a, Vec3 b, float r) {
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    s.center = (a + b) * 0.5f;
    s.segmentA = a;
    s.segmentB = b;
    s.radius = r;
    return s;
}

WorldShape WorldShape::Box(Vec3 c, engine::Quat rotation, Vec3 half) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    // A box keeps its segment at the centre, so Translate and IsFinite can treat the three kinds
    // alike.
    s.center = s.segmentA = s.segmentB = c;
    s.axes[0] = rotation * Vec3::Right();
    s.axes[1] = rotation * Vec3::Up();
    s.axes[2] = rotation * Vec3::Forward();
    s.halfExtents = half;
    return s;
}

bool WorldShape::IsFinite() const {
    return center.IsFinite() && segmentA.IsFinite() && segmentB.IsFinite() &&
           std::isfinite(radius) && halfExtents.IsFinite() && axes[0].IsFinite() &&
           axes[1].IsFinite() && axes[2].IsFinite();
}

Aabb WorldShape::Bounds() const {
    if (IsRound())
        return SegmentBounds(segmentA, segmentB, radius);
    // Sums how far each half extent reaches along each world axis: with half extents of 1, a box
    // turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 in x.
    const Vec3 e{std::fabs(axes[0].x) * halfExtents.x + std::fabs(axes[1].x) * halfExtents.y +
                     std::fabs(axes[2].x) * halfExtents.z,
                 std::fabs(axes[0].y) * halfExtents.x + std::fabs(axes[1].y) * halfExtents.y +
                     std::fabs(axes[2].y) * halfExtents.z,
                 std::fabs(axes[0].z) * halfExtents.x + std::fabs(axes[1].z) * halfExtents.y +
                     std::fabs(axes[2].z) * halfExtents.z};
    return {center - e, center + e};
}

void WorldShape::Translate(Vec3 delta) {
    center += delta;
    segmentA += delta;
    segmentB += delta;
}

Vec3 WorldShape::ToBoxSpace(Vec3 world) const {
    const Vec3 r = world - center;
    return {Dot(r, axes[0]), Dot(r, axes[1]), Dot(r, axes[2])};
}

Vec3 WorldShape::FromBoxSpace(Vec3 local) const {
    return center + axes[0] * local.x + axes[1] * local.y + axes[2] * local.z;
}

Vec3 WorldShape::ClosestPoint(Vec3 p) const {
    if (kind == ShapeKind::Box)
        return FromBoxSpace(ClampToBox(ToBoxSpace(p), halfExtents));
    const Vec3 core = segmentA + (segmentB - segmentA) * ClosestOnSegment(p, segmentA, segmentB);
    const Vec3 out = p - core;
    const float len2 = out.SqrLength();
    // Also covers p on the core itself, where the division below would be by zero.
    if (len2 <= radius * radius)
        return p;
    return core + out * (radius / std::sqrt(len2));
}

std::optional<ShapeHit> WorldShape::Raycast(Vec3 origin, Vec3 dir, float maxDistance) const {
    return kind == ShapeKind::Box ? RaycastBox(*this, origin, dir, maxDistance)
                                  : RaycastRound(*this, origin, dir, maxDistance);
}

bool WorldShape::OverlapsSphere(Vec3 point, float r) const {
    if (kind == ShapeKind::Box)
        return SqrDistanceToBox(ToBoxSpace(point), halfExtents) <= r * r;
    const Vec3 core =
        segmentA + (segmentB - segmentA) * ClosestOnSegment(point, segmentA, segmentB);
    const float reach = r + radius;
    return (point - core).SqrLength() <= reach * reach;
}

}  // namespace physics
