#include "Primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace graphics {

using engine::Vec2;
using engine::Vec3;

namespace {

// Vertex streams collected while a shape is built, handed to a Mesh at the end.
struct Builder {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> indices;

    std::uint32_t Add(Vec3 p, Vec3 n, Vec2 t) {
        positions.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    // A quad facing `n`, spanning +-halfR along r and +-halfU along u. For a unit `u`
    // perpendicular to `n`, r = Cross(n, u) makes Cross(u, r) = n: clockwise seen from n.
    void Quad(Vec3 center, Vec3 n, Vec3 u, float halfR, float halfU) {
        const Vec3 r = Cross(n, u);
        const auto corner = [&](float s, float t) {
            return Add(center + r * (s * halfR) + u * (t * halfU), n, {(s + 1) / 2, (t + 1) / 2});
        };
        const std::uint32_t a = corner(-1, -1), b = corner(-1, 1), c = corner(1, 1),
                            d = corner(1, -1);
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    MeshRef Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(indices), 0);
        return mesh;
    }
};

float Magnitude(float v) {
    return std::isfinite(v) ? std::fabs(v) : 1.0f;
}
int Segments(int n) {
    return std::clamp(n, 3, Primitives::kMaxSegments);
}

// Unit circle in the xz plane; angle grows from +x towards +z.
Vec3 Around(int j, int segments) {
    const float phi = 2 * engine::kPi * static_cast<float>(j) / static_cast<float>(segments);
    return {std::cos(phi), 0, std::sin(phi)};
}

// A flat disc at height y facing up or down, as a fan around its centre.
void Cap(Builder& b, float radius, float y, bool up, int segments) {
    const Vec3 n{0, up ? 1.0f : -1.0f, 0};
    const std::uint32_t centre = b.Add({0, y, 0}, n, {0.5f, 0.5f});
    const std::uint32_t first = static_cast<std::uint32_t>(b.positions.size());
    for (int j = 0; j <= segments; ++j) {
        const Vec3 d = Around(j, segments);
        b.Add(Vec3{0, y, 0} + d * radius, n, {0.5f + d.x / 2, 0.5f + d.z / 2});
    }
    for (int j = 0; j < segments; ++j) {
        const std::uint32_t p = first + static_cast<std::uint32_t>(j);
        // Angle grows clockwise seen from below, so the upward cap takes the ring backwards.
        if (up) {
            b.Triangle(centre, p + 1, p);
        } else {
            b.Triangle(centre, p, p + 1);
        }
    }
}

// Joins two rings of `segments + 1` vertices each (the seam doubled for texture coordinates):
// `upper` starts the ring above, `lower` the one below. The angle grows along +z from +x,
// which seen from outside runs right, so the clockwise quads are (lower, upper, upper + 1)
// and (lower, upper + 1, lower + 1). At a pole the quad is one triangle, using pole vertex k
// (its own normal and texture coordinate) for segment k.
void Band(Builder& b, std::uint32_t upper, std::uint32_t lower, int segments, bool upperIsPole,
          bool lowerIsPole) {
    for (int j = 0; j < segments; ++j) {
        const auto k = static_cast<std::uint32_t>(j);
        if (upperIsPole) {
            b.Triangle(lower + k, upper + k, lower + k + 1);
        } else if (lowerIsPole) {
            b.Triangle(lower + k, upper + k, upper + k + 1);
        } else {
            b.Triangle(lower + k, upper + k, upper + k + 1);
            b.Triangle(lower + k, upper + k + 1, lower + k + 1);
        }
    }
}

// A latitude-longitude sphere of radius `r` (a magnitude) with `around` segments (clamped).
MeshRef BuildSphere(float r, int around) {
    const int rings = std::max(2, around / 2);
    Builder b;
    for (int i = 0; i <= rings; ++i) {
        const float theta = engine::kPi * static_cast<float>(i) / static_cast<float>(rings);
        for (int j = 0; j <= around; ++j) {
            const Vec3 d = Around(j, around) * std::sin(theta) + Vec3{0, std::cos(theta), 0};
            const Vec2 t{static_cast<float>(j) / static_cast<float>(around),
                         1 - static_cast<float>(i) / static_cast<float>(rings)};
            b.Add(d * r, d, t);
        }
    }
    const auto stride = static_cast<std::uint32_t>(around + 1);
    for (int i = 0; i < rings; ++i) {
        const auto upper = static_cast<std::uint32_t>(i) * stride;
        Band(b, upper, upper + stride, around, i == 0, i == rings - 1);
    }
    return b.Finish("Sphere");
}

}  // namespace

MeshRef Primitives::Box(Vec3 size) {
    const Vec3 h{Magnitude(size.x) / 2, Magnitude(size.y) / 2, Magnitude(size.z) / 2};
    Builder b;
    // Each face: outward normal, an up axis in the face, and the half sizes along r and u.
    b.Quad({h.x, 0, 0}, {1, 0, 0}, {0, 1, 0}, h.z, h.y);
    b.Quad({-h.x, 0, 0}, {-1, 0, 0}, {0, 1, 0}, h.z, h.y);
    b.Quad({0, 0, h.z}, {0, 0, 1}, {0, 1, 0}, h.x, h.y);
    b.Quad({0, 0, -h.z}, {0, 0, -1}, {0, 1, 0}, h.x, h.y);
    b.Quad({0, h.y, 0}, {0, 1, 0}, {0, 0, 1}, h.x, h.z);
    b.Quad({0, -h.y, 0}, {0, -1, 0}, {0, 0, 1}, h.x, h.z);
    return b.Finish("Box");
}

// Spheres already built and still in use, by radius and segment count: a template that
// makes one per object (a projectile fired many times a second) shares one mesh instead of
// building it again each time. Meshes are immutable, so a shared one is the same mesh.
MeshRef Primitives::Sphere(float radius, int segments) {
    const float r = Magnitude(radius);
    const int around = Segments(segments);
    static std::mutex guard;
    static std::map<std::pair<float, int>, std::weak_ptr<const Mesh>> built;
    static std::size_t sweepAt = 64;
    const std::lock_guard lock(guard);
    std::weak_ptr<const Mesh>& slot = built[{r, around}];
    if (MeshRef mesh = slot.lock())
        return mesh;
    MeshRef mesh = BuildSphere(r, around);
    slot = mesh;
    // Entries of meshes nobody holds go once the table has doubled, so it stays about as
    // large as what is in use without a sweep on every new sphere.
    if (built.size() >= sweepAt) {
        std::erase_if(built, [](const auto& entry) { return entry.second.expired(); });
        sweepAt = std::max<std::size_t>(64, built.size() * 2);
    }
    return mesh;
}

MeshRef Primitives::Cylinder(float radius, float height, int segments) {
    const float r = Magnitude(radius), h = Magnitude(height) / 2;
    const int around = Segments(segments);
    Builder b;
    const auto upper = static_cast<std::uint32_t>(b.positions.size());
    for (const float y : {h, -h}) {
        for (int j = 0; j <= around; ++j) {
            const Vec3 d = Around(j, around);
            b.Add(d * r + Vec3{0, y, 0}, d,
                  {static_cast<float>(j) / static_cast<float>(around), y > 0 ? 1.0f : 0.0f});
        }
    }
    Band(b, upper, upper + static_cast<std::uint32_t>(around + 1), around, false, false);
    Cap(b, r, h, true, around);
    Cap(b, r, -h, false, around);
    return b.Finish("Cylinder");
}

MeshRef Primitives::Cone(float radius, float height, int segments) {
    const float r = Magnitude(radius), h = Magnitude(height) / 2;
    const int around = Segments(segments);
    Builder b;
    // The slant normal at angle phi is (2h cos, r, 2h sin) up to length: perpendicular to the
    // line from the base rim (r cos, -h, r sin) to the apex (0, h, 0).
    const auto slant = [&](Vec3 d) { return (d * (2 * h) + Vec3{0, r, 0}).Normalized(); };
    const auto apex = static_cast<std::uint32_t>(b.positions.size());
    for (int j = 0; j < around; ++j) {
        // One apex per side triangle, normal halfway round it, so shading stays smooth.
        const float mid = static_cast<float>(j) + 0.5f;
        const Vec3 d{std::cos(2 * engine::kPi * mid / static_cast<float>(around)), 0,
                     std::sin(2 * engine::kPi * mid / static_cast<float>(around))};
        b.Add({0, h, 0}, slant(d), {mid / static_cast<float>(around), 1});
    }
    const auto rim = static_cast<std::uint32_t>(b.positions.size());
    for (int j = 0; j <= around; ++j) {
        const Vec3 d = Around(j, around);
        b.Add(d * r + Vec3{0, -h, 0}, slant(d),
              {static_cast<float>(j) / static_cast<float>(around), 0});
    }
    Band(b, apex, rim, around, true, false);
    Cap(b, r, -h, false, around);
    return b.Finish("Cone");
}

MeshRef Primitives::Plane(Vec2 size) {
    Builder b;
    b.Quad({}, {0, 1, 0}, {0, 0, 1}, Magnitude(size.x) / 2, Magnitude(size.y) / 2);
    return b.Finish("Plane");
}

}  // namespace graphics
