#include "Contact.h"

#include <cmath>
#include <limits>

#include "Geometry.h"

namespace physics {

using engine::Dot;
using engine::Vec3;

namespace {

std::optional<Contact> RoundVsRound(const WorldShape& a, const WorldShape& b) {
    const SegmentPair p = ClosestBetweenSegments(a.segmentA, a.segmentB, b.segmentA, b.segmentB);
    const Vec3 between = p.onFirst - p.onSecond;
    const float reach = a.radius + b.radius;
    const float d2 = between.SqrLength();
    if (d2 > reach * reach)
        return std::nullopt;
    const float d = std::sqrt(d2);
    if (d > 1e-6f)
        return Contact{between / d, reach - d, between / d};
    // Cores cross: push sideways off b's core, or up when b is a point.
    const Vec3 core = b.segmentB - b.segmentA;
    const Vec3 n = core.SqrLength() > 1e-12f ? AnyPerpendicular(core) : Vec3::Up();
    return Contact{n, reach, n};
}

// The cheapest way out along one of the box's face normals for a segment (box space) with a
// radius that reaches inside the box.
Contact DeepRoundVsBox(Vec3 a, Vec3 b, float r, const WorldShape& box) {
    Contact best{Vec3::Up(), std::numeric_limits<float>::infinity(), Vec3::Up()};
    for (int i = 0; i < 3; ++i) {
        const float h = Axis(box.halfExtents, i);
        const float lo = std::min(Axis(a, i), Axis(b, i));
        const float hi = std::max(Axis(a, i), Axis(b, i));
        const float up = h - lo + r;    // push along +axis
        const float down = hi + h + r;  // push along -axis
        if (up < best.depth)
            best = {box.axes[i], up, box.axes[i]};
        if (down < best.depth)
            best = {-box.axes[i], down, -box.axes[i]};
    }
    return best;
}

// The most upward face of the box that the box-space point `q` lies on.
Vec3 TouchedFace(const WorldShape& box, Vec3 q, Vec3 fallback) {
    Vec3 best = fallback;
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        const float h = Axis(box.halfExtents, i);
        const float v = Axis(q, i);
        if (std::fabs(std::fabs(v) - h) > 1e-4f * (1.0f + h))
            continue;
        const Vec3 face = v > 0 ? box.axes[i] : -box.axes[i];
        if (!any || face.y > best.y)
            best = face;
        any = true;
    }
    return best;
}

std::optional<Contact> RoundVsBox(const WorldShape& round, const WorldShape& box) {
    const Vec3 a = box.ToBoxSpace(round.segmentA);
    const Vec3 b = box.ToBoxSpace(round.segmentB);
    const SegmentBoxNearest near = NearestOnSegmentToBox(a, b, box.halfExtents);
    if (near.sqrDistance > round.radius * round.radius)
        return std::nullopt;
    if (near.sqrDistance <= 1e-12f)
        return DeepRoundVsBox(a, b, round.radius, box);
    const Vec3 p = a + (b - a) * near.t;
    const Vec3 q = ClampToBox(p, box.halfExtents);
    const float d = std::sqrt(near.sqrDistance);
    const Vec3 local = (p - q) / d;
    const Vec3 n = box.axes[0] * local.x + box.axes[1] * local.y + box.axes[2] * local.z;
    return Contact{n, round.radius - d, TouchedFace(box, q, n)};
}

float ProjectedRadius(const WorldShape& box, Vec3 axis) {
    return box.halfExtents.x * std::fabs(Dot(box.axes[0], axis)) +
           box.halfExtents.y * std::fabs(Dot(box.axes[1], axis)) +
           box.halfExtents.z * std::fabs(Dot(box.axes[2], axis));
}

std::optional<Contact> BoxVsBox(const WorldShape& a, const WorldShape& b) {
    const Vec3 between = a.center - b.center;
    Contact best{Vec3::Up(), std::numeric_limits<float>::infinity(), Vec3::Up()};
    auto test = [&](Vec3 axis, float preference) {
        const float overlap =
            ProjectedRadius(a, axis) + ProjectedRadius(b, axis) - std::fabs(Dot(between, axis));
        if (overlap < 0.0f)
            return false;
        // Face axes win near-ties so that resting boxes get a clean face normal.
        if (overlap * preference < best.depth) {
            const Vec3 n = Dot(between, axis) < 0 ? -axis : axis;
            best = {n, overlap, n};
        }
        return true;
    };
    for (const Vec3& axis : a.axes) {
        if (!test(axis, 1.0f))
            return std::nullopt;
    }
    for (const Vec3& axis : b.axes) {
        if (!test(axis, 1.0f))
            return std::nullopt;
    }
    for (const Vec3& ea : a.axes) {
        for (const Vec3& eb : b.axes) {
            const Vec3 c = engine::Cross(ea, eb);
            const float len = c.Length();
            if (len < 1e-4f)
                continue;  // parallel edges: covered by the face axes
            if (!test(c / len, 1.05f))
                return std::nullopt;
        }
    }
    return best;
}

// b was the round one: its surface faces the way out.
Contact Flipped(Contact c) {
    return {-c.normal, c.depth, -c.normal};
}

}  // namespace

std::optional<Contact> FindContact(const WorldShape& a, const WorldShape& b) {
    if (a.IsRound() && b.IsRound())
        return RoundVsRound(a, b);
    if (a.IsRound())
        return RoundVsBox(a, b);
    if (b.IsRound()) {
        const auto c = RoundVsBox(b, a);
        return c ? std::optional<Contact>(Flipped(*c)) : std::nullopt;
    }
    return BoxVsBox(a, b);
}

}  // namespace physics
