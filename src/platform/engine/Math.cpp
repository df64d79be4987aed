#include "Math.h"

#include <algorithm>

namespace engine {

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 delta = to - from;
    const float dist = delta.Length();
    // Returning `to` itself avoids overshoot: from 0 towards 2 on one axis, maxStep 0.5 gives 0.5
    // and maxStep 3 gives 2.
    if (dist <= maxStep || dist < 1e-6f)
        return to;
    return from + delta / dist * maxStep;
}

Vec2 ClosestPointOnSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float span = ab.x * ab.x + ab.y * ab.y;
    const float t =
        span > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / span, 0.f, 1.f) : 0.f;
    return a + ab * t;
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    return (p - ClosestPointOnSegment(p, a, b)).Length();
}

float SegmentYaw(Vec2 from, Vec2 to) {
    return std::atan2(to.x - from.x, to.y - from.y) * 180 / kPi;
}

Quat Quat::AngleAxis(float deg, Vec3 axis) {
    const Vec3 n = axis.Normalized();
    const float half = deg * kDeg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    // The rightmost factor acts on a vector first.
    return AngleAxis(yDeg, Vec3::Up()) * AngleAxis(xDeg, Vec3::Right()) *
           AngleAxis(zDeg, Vec3::Forward());
}

Quat Quat::Normalized() const {
    const float len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len < 1e-9f)
        return Identity();
    return {x / len, y / len, z / len, w / len};
}

Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vec3 operator*(Quat q, Vec3 v) {
    const Vec3 u{q.x, q.y, q.z};
    // Needs a unit q. For 90 degrees about y and v = (0, 0, 1), t is about (1.414, 0, 0) and the
    // result (1, 0, 0).
    const Vec3 t = Cross(u, v) * 2.0f;
    return v + t * q.w + Cross(u, t);
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.Normalized();
    if (f.SqrLength() < 1e-12f)
        return Identity();
    Vec3 r = Cross(up, f).Normalized();
    // `forward` parallel to `up` leaves no sideways direction; looking straight up with the
    // default `up` gives r = (-1, 0, 0).
    if (r.SqrLength() < 1e-12f)
        r = Cross(Vec3::Forward(), f).Normalized();
    const Vec3 u = Cross(f, r);
    // Rotation matrix columns r, u, f to quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quat q;
    // The branch keeps the divisor s away from zero. A half turn about y has trace -1 and takes
    // the third branch: s = 4, y = 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

static float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0)
        d += 360.0f;
    // Rounding noise just below zero would otherwise read as a full turn.
    if (d >= 360.0f - 1e-4f)
        d = 0;
    return d;
}

Vec3 Quat::ToEuler() const {
    // Inverse of Euler(): q = Y * X * Z.
    const float sinX = Clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    float ex, ey, ez;
    // With x near 90 or -90 degrees, y and z turn about the same line, so z is set to 0 and y
    // carries both.
    if (std::fabs(sinX) > 0.9999f) {
        ex = std::copysign(kPi / 2, sinX);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quat Slerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    float cosTheta = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping one takes the shorter way round.
    if (cosTheta < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // sin(theta) nears zero here, so a renormalised linear blend replaces the division.
    if (cosTheta > 0.9995f) {
        return Quat{LerpF(a.x, b.x, t), LerpF(a.y, b.y, t), LerpF(a.z, b.z, t), LerpF(a.w, b.w, t)}
            .Normalized();
    }
    const float theta = std::acos(cosTheta);
    const float sa = std::sin((1 - t) * theta) / std::sin(theta);
    const float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

float Angle(Quat a, Quat b) {
    // Rounding can push the dot product past 1, where acos gives NaN.
    const float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

}  // namespace engine
