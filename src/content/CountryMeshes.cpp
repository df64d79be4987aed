/*
 * Builds low-poly meshes as plain vertex streams plus one index list per sub-mesh. MeshBatch bakes
 * placed copies of existing meshes into shared streams, and its Build copies these into a mesh.
 * GableRoof and HeightField generate their shapes instead, passing corners and a rough outward
 * direction to a FlatBuilder that settles winding and normals, then calling its Finish once at the
 * end.
 */
#include "CountryMeshes.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace content {

using engine::Vec2;
using engine::Vec3;

namespace {

// One negative factor would mirror a shape and reverse its winding, so signs are dropped.
Vec3 Magnitudes(Vec3 s) {
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

// Vertex streams with one flat triangle at a time, its corners ordered so that its front faces
// away from `inside` (clockwise seen from the front, as Mesh.h asks).
struct FlatBuilder {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<std::vector<std::uint32_t>> triangles;

    // `outward` need only lie on the correct side of the face: if the cross product points against
    // it, swapping two corners reverses the winding and the normal is negated to match. Corners
    // are never shared between triangles, so each face keeps its own normal and shades flat.
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward, std::size_t subMesh = 0) {
        Vec3 n = Cross(b - a, c - a);
        if (Dot(n, outward) < 0) {
            std::swap(b, c);
            n = -n;
        }
        n = n.Normalized();
        if (triangles.size() <= subMesh)
            triangles.resize(subMesh + 1);
        for (const Vec3 p : {a, b, c}) {
            triangles[subMesh].push_back(static_cast<std::uint32_t>(positions.size()));
            positions.push_back(p);
            normals.push_back(n);
            uv.push_back({p.x, p.z});
        }
    }
    // Corners go round the edge in either direction, since each half is oriented on its own; the
    // split runs from a to c.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, std::size_t subMesh = 0) {
        Triangle(a, b, c, outward, subMesh);
        Triangle(a, c, d, outward, subMesh);
    }
    // Moves the streams out, so the builder is spent afterwards.
    graphics::MeshRef Finish(std::string name) {
        auto mesh = std::make_shared<graphics::Mesh>(std::move(name));
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uv));
        for (std::size_t i = 0; i < triangles.size(); ++i)
            mesh->SetTriangles(std::move(triangles[i]), static_cast<int>(i));
        return mesh;
    }
};

}  // namespace

void MeshBatch::Add(const graphics::Mesh& mesh, Vec3 position, float yawDegrees, Vec3 scale,
                    int subMesh) {
    const Vec3 s = Magnitudes(scale);
    const engine::Quat turn = engine::Quat::Euler(0, yawDegrees, 0);
    // Taken before any vertex is appended: it shifts the copy's indices past the vertices already
    // in the batch.
    const auto base = static_cast<std::uint32_t>(positions_.size());
    const auto& vertices = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uv = mesh.uv();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 v = vertices[i];
        positions_.push_back(position + turn * Vec3{v.x * s.x, v.y * s.y, v.z * s.z});
        // Normals follow the inverse scale, so that a stretched box keeps square faces square.
        const Vec3 n = i < normals.size() ? normals[i] : Vec3::Up();
        // For example, normal (0.71, 0.71, 0) under scale (2, 1, 1) becomes (0.35, 0.71, 0), about
        // (0.45, 0.89, 0) once normalized. A zero scale gives 0 rather than a division by zero.
        const Vec3 inverse{s.x > 0 ? n.x / s.x : 0, s.y > 0 ? n.y / s.y : 0,
                           s.z > 0 ? n.z / s.z : 0};
        normals_.push_back((turn * inverse).Normalized());
        uv_.push_back(i < uv.size() ? uv[i] : Vec2{});
    }
    const auto target = static_cast<std::size_t>(std::max(subMesh, 0));
    if (triangles_.size() <= target)
        triangles_.resize(target + 1);
    for (int m = 0; m < mesh.subMeshCount(); ++m) {
        for (const std::uint32_t index : mesh.GetTriangles(m))
            triangles_[target].push_back(base + index);
    }
}

graphics::MeshRef MeshBatch::Build(std::string name) const {
    auto mesh = std::make_shared<graphics::Mesh>(std::move(name));
    mesh->SetVertices(positions_);
    mesh->SetNormals(normals_);
    mesh->SetUV(uv_);
    for (std::size_t i = 0; i < triangles_.size(); ++i)
        mesh->SetTriangles(triangles_[i], static_cast<int>(i));
    return mesh;
}

graphics::MeshRef GableRoof(Vec3 size) {
    const Vec3 s = Magnitudes(size);
    const float w = s.x / 2, h = s.y / 2, l = s.z / 2;
    const Vec3 leftBack{-w, -h, -l}, leftFront{-w, -h, l};
    const Vec3 rightBack{w, -h, -l}, rightFront{w, -h, l};
    const Vec3 ridgeBack{0, h, -l}, ridgeFront{0, h, l};
    // The prism's centroid lies a third of the way up from its eaves: inside every face.
    const Vec3 inside{0, -h / 3, 0};
    FlatBuilder b;
    const auto quad = [&](Vec3 p, Vec3 q, Vec3 r, Vec3 t) {
        // The face's centre minus the inner point serves as the outward hint: for size (8, 2.8,
        // 10) the left slope gets about (-2, 0.47, 0), up and to the left.
        b.Quad(p, q, r, t, (p + q + r + t) / 4 - inside);
    };
    const auto triangle = [&](Vec3 p, Vec3 q, Vec3 r) {
        b.Triangle(p, q, r, (p + q + r) / 3 - inside);
    };
    quad(leftBack, leftFront, ridgeFront, ridgeBack);
    quad(rightBack, rightFront, ridgeFront, ridgeBack);
    quad(leftBack, rightBack, rightFront, leftFront);
    triangle(leftFront, rightFront, ridgeFront);
    triangle(leftBack, rightBack, ridgeBack);
    return b.Finish("GableRoof");
}

graphics::MeshRef HeightField(const HeightFieldShape& shape) {
    // The upper limit bounds the mesh at about 6.3 million vertices, six per cell.
    const int cells = std::clamp(shape.cells, 1, 1024);
    const int regions = std::max(shape.regions, 1);
    const float size = std::fabs(shape.size);
    const float step = size / static_cast<float>(cells);
    const auto height = [&](float x, float z) { return shape.height ? shape.height(x, z) : 0; };
    // Indices run from 0 to `cells` inclusive: size 360 with 60 cells steps by 6, from -180 to
    // 180. Neighbouring quads compute a common corner from the same indices, so no cracks open
    // between them.
    const auto corner = [&](int i, int j) {
        const float x = -size / 2 + step * static_cast<float>(i);
        const float z = -size / 2 + step * static_cast<float>(j);
        return Vec3{x, height(x, z), z};
    };
    const auto region = [&](Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 m = (a + b + c) / 3;
        const int r = shape.region ? shape.region(m.x, m.z) : 0;
        return static_cast<std::size_t>(std::clamp(r, 0, regions - 1));
    };
    FlatBuilder b;
    const Vec3 up = Vec3::Up();
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            const Vec3 p = corner(i, j), q = corner(i + 1, j), r = corner(i + 1, j + 1),
                       t = corner(i, j + 1);
            b.Triangle(p, q, r, up, region(p, q, r));
            b.Triangle(p, r, t, up, region(p, r, t));
        }
    }
    // Regions that no triangle fell into still get an empty sub-mesh, so the list reaches
    // `regions` entries even if only the first few were used.
    if (b.triangles.size() < static_cast<std::size_t>(regions))
        b.triangles.resize(static_cast<std::size_t>(regions));
    return b.Finish("HeightField");
}

}  // namespace content
