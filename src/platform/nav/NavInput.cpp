#include "NavInput.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "NavObstacle.h"
#include "NavSurface.h"
#include "engine/Engine.h"

namespace nav {

namespace {

using engine::Vec3;

// The six faces of a box as corner indices in order around each face.
constexpr std::array<std::array<int, 4>, 6> kFaces{{
    {0, 2, 6, 4},  // -x
    {1, 3, 7, 5},  // +x
    {0, 1, 5, 4},  // -y
    {2, 3, 7, 6},  // +y
    {0, 1, 3, 2},  // -z
    {4, 5, 7, 6},  // +z
}};

float Cross2(Vec3 o, Vec3 a, Vec3 b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// Convex hull of the corners in the x-z plane (monotone chain); collinear points dropped.
std::vector<Vec3> Footprint(const NavInput::Corners& corners) {
    std::vector<Vec3> pts(corners.begin(), corners.end());
    std::sort(pts.begin(), pts.end(),
              [](Vec3 a, Vec3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    std::vector<Vec3> hull(2 * pts.size());
    std::size_t k = 0;
    for (const Vec3& p : pts) {
        while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross2(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

float MinY(const NavInput::Corners& corners) {
    float y = corners[0].y;
    for (const Vec3& c : corners)
        y = std::min(y, c.y);
    return y;
}

float MaxY(const NavInput::Corners& corners) {
    float y = corners[0].y;
    for (const Vec3& c : corners)
        y = std::max(y, c.y);
    return y;
}

// The lowest point of the face that looks most upwards: the top of a flat box, the low end
// of a ramp's top.
float LowestTop(const NavInput::Corners& corners) {
    Vec3 boxCentre{};
    for (const Vec3& c : corners)
        boxCentre += c * 0.125f;
    float bestUp = -2;
    float lowest = MaxY(corners);
    for (const auto& face : kFaces) {
        Vec3 centre{};
        float low = std::numeric_limits<float>::infinity();
        for (int i : face) {
            centre += corners[static_cast<std::size_t>(i)] * 0.25f;
            low = std::min(low, corners[static_cast<std::size_t>(i)].y);
        }
        const float up = (centre - boxCentre).Normalized().y;
        if (up > bestUp) {
            bestUp = up;
            lowest = low;
        }
    }
    return lowest;
}

template <typename Box>
void Gather(engine::Engine& engine, NavInput& input,
            void (NavInput::*add)(const NavInput::Corners&), const char* kind) {
    for (const Box* box : engine.FindObjectsOfType<Box>()) {
        if (!box->enabled())
            continue;
        if (const auto corners = box->WorldCorners()) {
            (input.*add)(*corners);
        } else {
            engine.log().Error(fmt::format("nav: {} on '{}' is not finite; left out of the mesh",
                                           kind, box->gameObject().name()));
        }
    }
}

}  // namespace

NavInput NavInput::FromScene(engine::Engine& engine) {
    NavInput input;
    Gather<NavSurface>(engine, input, &NavInput::AddSurface, "NavSurface");
    Gather<NavObstacle>(engine, input, &NavInput::AddObstacle, "NavObstacle");
    return input;
}

void NavInput::AddSurface(const Corners& corners) {
    AddFaces(corners, true);
    ++surfaces_;
    // A box thick enough to stand in must not offer its hollow inside (or the ground it
    // covers) as walkable space.
    solids_.push_back({SolidVolume::Kind::SurfaceInterior, Footprint(corners), MinY(corners),
                       LowestTop(corners)});
}

void NavInput::AddObstacle(const Corners& corners) {
    AddFaces(corners, false);
    solids_.push_back(
        {SolidVolume::Kind::Obstacle, Footprint(corners), MinY(corners), MaxY(corners)});
}

void NavInput::AddFaces(const Corners& corners, bool surface) {
    const int base = static_cast<int>(vertices_.size() / 3);
    for (const Vec3& c : corners)
        vertices_.insert(vertices_.end(), {c.x, c.y, c.z});
    for (const auto& f : kFaces) {
        // Winding does not matter: walkability is judged on the slope of either side.
        triangles_.insert(triangles_.end(), {base + f[0], base + f[1], base + f[2]});
        triangles_.insert(triangles_.end(), {base + f[0], base + f[2], base + f[3]});
        const unsigned char mark = surface ? 1 : 0;
        surfaceTriangles_.insert(surfaceTriangles_.end(), {mark, mark});
    }
}

}  // namespace nav
