// A 4x4 float matrix for the renderer: model, view and projection transforms.
// Storage is column-major (m[column * 4 + row]) so it uploads to OpenGL as is; vectors are
// columns, so `a * b` applies b first.
#pragma once

#include <array>

#include "engine/Math.h"

namespace graphics {

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Identity() { return {}; }
    static Mat4 Translation(engine::Vec3 t);
    static Mat4 Rotation(engine::Quat q);
    static Mat4 Scaling(engine::Vec3 s);
    // Translation * Rotation * Scaling: the object-to-world matrix of a transform.
    static Mat4 TRS(engine::Vec3 t, engine::Quat q, engine::Vec3 s);
    // Left-handed perspective: view space looks along +z; clip z maps near to -1 and far to +1
    // (OpenGL's depth range), clip w is the view-space depth.
    static Mat4 Perspective(float verticalFovDeg, float aspect, float nearPlane, float farPlane);

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }

    // Applies the full matrix and divides by w (a projected point).
    engine::Vec3 MultiplyPoint(engine::Vec3 p) const;
    // Applies rotation, scale and translation, ignoring the projective row.
    engine::Vec3 MultiplyPoint3x4(engine::Vec3 p) const;
    // Applies rotation and scale only (a direction).
    engine::Vec3 MultiplyVector(engine::Vec3 v) const;

    bool operator==(const Mat4&) const = default;
};

Mat4 operator*(const Mat4& a, const Mat4& b);

}  // namespace graphics
