// Simple meshes built in code, centred on the origin, one sub-mesh each, with outward
// normals and the clockwise front winding of Mesh.h. Round shapes have their axis along y.
//
// Sizes are taken by magnitude (a negative size builds the same shape, a non-finite one
// builds a unit shape); segment counts are clamped to 3..kMaxSegments.
#pragma once

#include "Mesh.h"
#include "engine/Math.h"

namespace graphics {

class Primitives {
public:
    static constexpr int kMaxSegments = 512;

    static MeshRef Box(engine::Vec3 size);
    // A latitude-longitude sphere: `segments` around, half as many (at least 2) pole to pole.
    static MeshRef Sphere(float radius, int segments = 24);
    static MeshRef Cylinder(float radius, float height, int segments = 24);
    // Base at y = -height / 2, apex at y = +height / 2.
    static MeshRef Cone(float radius, float height, int segments = 24);
    // A flat quad in the xz plane facing up (+y); size.x along x, size.y along z.
    static MeshRef Plane(engine::Vec2 size);
};

}  // namespace graphics
