/*
 * Builds the renderer's transform matrices and applies them to points and directions. The builders
 * start from the identity that a new Mat4 holds, so they write just the entries that differ. The
 * Multiply functions build on one another: the vector form, then the translation, then the divide
 * by w.
 */
#include "Mat4.h"

#include <cmath>

namespace graphics {

using engine::Quat;
using engine::Vec3;

Mat4 Mat4::Translation(Vec3 t) {
    Mat4 r;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

// Expects a unit quaternion: nothing here divides by its length, so any other length gives more
// than a pure rotation.
Mat4 Mat4::Rotation(Quat q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Mat4 r;
    r.At(0, 0) = 1 - 2 * (y * y + z * z);
    r.At(0, 1) = 2 * (x * y - w * z);
    r.At(0, 2) = 2 * (x * z + w * y);
    r.At(1, 0) = 2 * (x * y + w * z);
    r.At(1, 1) = 1 - 2 * (x * x + z * z);
    r.At(1, 2) = 2 * (y * z - w * x);
    r.At(2, 0) = 2 * (x * z - w * y);
    r.At(2, 1) = 2 * (y * z + w * x);
    r.At(2, 2) = 1 - 2 * (x * x + y * y);
    return r;
}

Mat4 Mat4::Scaling(Vec3 s) {
    Mat4 r;
    r.At(0, 0) = s.x;
    r.At(1, 1) = s.y;
    r.At(2, 2) = s.z;
    return r;
}

Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
    // Scale the rotation's columns and put the translation in the last one: no full products.
    Mat4 r = Rotation(q);
    const float scale[3] = {s.x, s.y, s.z};
    for (int c = 0; c < 3; ++c) {
        // Scale multiplies columns, not rows, because it applies before the rotation, along the
        // object's own axes.
        for (int row = 0; row < 3; ++row)
            r.At(row, c) *= scale[c];
    }
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

Mat4 Mat4::Perspective(float verticalFovDeg, float aspect, float nearPlane, float farPlane) {
    const float f = 1.0f / std::tan(verticalFovDeg * engine::kDeg2Rad * 0.5f);
    Mat4 r;
    r.At(0, 0) = f / aspect;
    r.At(1, 1) = f;
    // Near 1 and far 3 make these two entries 2 and -3. Depth 1 then gives (2 - 3) / 1 = -1, and
    // depth 3 gives (6 - 3) / 3 = 1.
    r.At(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    r.At(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    // Puts the view depth into w, so that the later divide shrinks distant things; the identity's
    // 1 in the corner has to be cleared for that.
    r.At(3, 2) = 1;
    r.At(3, 3) = 0;
    return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    const Vec3 v = MultiplyPoint3x4(p);
    const float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
    // A point whose w is almost zero has no finite projection and comes back undivided.
    return std::fabs(w) > 1e-12f ? v / w : v;
}

Vec3 Mat4::MultiplyPoint3x4(Vec3 p) const {
    return MultiplyVector(p) + Vec3{At(0, 3), At(1, 3), At(2, 3)};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int row = 0; row < 4; ++row) {
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a.At(row, k) * b.At(k, c);
            r.At(row, c) = sum;
        }
    }
    return r;
}

}  // namespace graphics
