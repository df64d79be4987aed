/*
 * Finds nearest points and ray entries for points, segments, spheres and boxes centred on the
 * origin. Segments are solved for a parameter held between 0 and 1, and near-zero lengths are
 * caught before anything is divided by them. The box functions build on ClampToBox and know
 * nothing of rotation, so callers bring their points into box space first.
 */
#include "Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace physics {

using engine::Dot;
using engine::Vec3;

float ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float len2 = ab.SqrLength();
    if (len2 <= 1e-12f)
        return 0.0f;
    return engine::Clamp01(Dot(p - a, ab) / len2);
}

SegmentPair ClosestBetweenSegments(Vec3 p0, Vec3 p1, Vec3 q0, Vec3 q1) {
    const Vec3 d1 = p1 - p0;
    const Vec3 d2 = q1 - q0;
    const Vec3 r = p0 - q0;
    const float a = d1.SqrLength();
    const float e = d2.SqrLength();
    const float f = Dot(d2, r);
    constexpr float kTiny = 1e-12f;
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kTiny && e <= kTiny)
        return {p0, q0};
    if (a <= kTiny) {
        t = engine::Clamp01(f / e);
    } else {
        const float c = Dot(d1, r);
        if (e <= kTiny) {
            s = engine::Clamp01(-c / a);
        } else {
            const float b = Dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments: any s works; start from 0 and let the clamps settle it.
            s = denom > kTiny ? engine::Clamp01((b * f - c * e) / denom) : 0.0f;
            // The best t for the s just chosen. If it falls outside 0 to 1, t is held at that end
            // and s is solved again, since the old s was paired with a point off the second
            // segment.
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = engine::Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = engine::Clamp01((b - c) / a);
            }
        }
    }
    return {p0 + d1 * s, q0 + d2 * t};
}

Vec3 ClampToBox(Vec3 p, Vec3 half) {
    return {engine::Clamp(p.x, -half.x, half.x), engine::Clamp(p.y, -half.y, half.y),
            engine::Clamp(p.z, -half.z, half.z)};
}

float SqrDistanceToBox(Vec3 p, Vec3 half) {
    return (p - ClampToBox(p, half)).SqrLength();
}

SegmentBoxNearest NearestOnSegmentToBox(Vec3 a, Vec3 b, Vec3 half) {
    const Vec3 d = b - a;
    // Breakpoints: both ends and every crossing of a face plane inside the segment.
    std::array<float, 8> ts{};
    int n = 0;
    ts[n++] = 0.0f;
    ts[n++] = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float di = Axis(d, i);
        if (std::fabs(di) < 1e-12f)
            continue;
        for (const float bound : {-Axis(half, i), Axis(half, i)}) {
            const float t = (bound - Axis(a, i)) / di;
            if (t > 0.0f && t < 1.0f && n < static_cast<int>(ts.size()))
                ts[n++] = t;
        }
    }
    // At most eight values: insertion sort (std::sort trips a false bounds warning here).
    for (int i = 1; i < n; ++i) {
        for (int j = i; j > 0 && ts[j - 1] > ts[j]; --j)
            std::swap(ts[j - 1], ts[j]);
    }

    SegmentBoxNearest best{0.0f, SqrDistanceToBox(a, half)};
    auto consider = [&](float t) {
        const float d2 = SqrDistanceToBox(a + d * t, half);
        if (d2 < best.sqrDistance)
            best = {t, d2};
    };
    consider(1.0f);
    for (int k = 0; k + 1 < n; ++k) {
        const float t0 = ts[k];
        const float t1 = ts[k + 1];
        if (t1 - t0 <= 0.0f)
            continue;
        // No face plane is crossed within a piece, so its midpoint tells for the whole piece which
        // axes are outside and against which face.
        const Vec3 mid = a + d * ((t0 + t1) * 0.5f);
        // On this piece each axis is either inside its slab or held against one face.
        float qa = 0.0f;
        float qb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float m = Axis(mid, i);
            const float h = Axis(half, i);
            if (m >= -h && m <= h)
                continue;
            const float bound = m < -h ? -h : h;
            const float di = Axis(d, i);
            // Sums the squared distance as qa * t * t + qb * t plus a constant. With only x
            // outside, a.x = 5, d.x = -8 and half.x = 1 give qa = 64 and qb = -64, so the minimum
            // is at 64 / 128 = 0.5, where x reaches 1.
            qa += di * di;
            qb += 2.0f * di * (Axis(a, i) - bound);
        }
        consider(t0);
        if (qa > 1e-12f)
            consider(engine::Clamp(-qb / (2.0f * qa), t0, t1));
    }
    return best;
}

float RayEnterSphere(Vec3 origin, Vec3 dir, Vec3 center, float radius) {
    const Vec3 m = origin - center;
    const float c = m.SqrLength() - radius * radius;
    if (c < 0.0f)
        return -1.0f;  // starts inside
    const float b = Dot(m, dir);
    if (b > 0.0f)
        return -1.0f;  // outside and pointing away
    // The quadratic t * t + 2 * b * t + c = 0 relies on a unit direction. Aimed at a unit sphere
    // from 5 away, b = -5, c = 24 and disc = 1, so the entry is at 4.
    const float disc = b * b - c;
    if (disc < 0.0f)
        return -1.0f;
    return std::max(0.0f, -b - std::sqrt(disc));
}

Vec3 AnyPerpendicular(Vec3 v) {
    // Crossing with Right gives almost nothing when v runs nearly along x, so Up takes over there.
    const Vec3 other = std::fabs(v.x) < 0.9f * v.Length() ? Vec3::Right() : Vec3::Up();
    return engine::Cross(v, other).Normalized();
}

}  // namespace physics
