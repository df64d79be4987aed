/*
 * Answers nearest-point and path questions on a finished mesh through one Detour query object.
 * Nearest does the actual lookup, and Closest and SamplePosition call it with boxes of their own;
 * FindPath first snaps both ends with Closest, then asks Detour for polygons and after that for
 * corners. A missing query object makes Nearest return nothing, which the other searches pass on
 * as an empty result.
 */
#include "NavMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nav {

namespace {

using engine::Vec3;

constexpr int kQueryNodes = 2048;
constexpr int kMaxPath = 256;

// Detour reads and writes points as three floats in a row.
static_assert(sizeof(Vec3) == 3 * sizeof(float));
const float* Ptr(const Vec3& v) {
    return &v.x;
}

}  // namespace

NavMesh::NavMesh(dtNavMesh* mesh, int polyCount, Vec3 boundsMin, Vec3 boundsMax)
    : mesh_(mesh),
      query_(dtAllocNavMeshQuery()),
      polyCount_(polyCount),
      boundsMin_(boundsMin),
      boundsMax_(boundsMax) {
    // On failure the query becomes null, which valid() reports, while the mesh stays owned and is
    // still freed by the destructor.
    if (query_ && dtStatusFailed(query_->init(mesh_, kQueryNodes))) {
        dtFreeNavMeshQuery(query_);
        query_ = nullptr;
    }
}

NavMesh::~NavMesh() {
    // The query points into the mesh, so it goes first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::optional<NavPoint> NavMesh::Nearest(Vec3 point, Vec3 halfExtents) const {
    if (!query_ || !point.IsFinite() || !halfExtents.IsFinite())
        return std::nullopt;
    NavPoint found;
    // Detour also reports success when the box holds no polygon, so the reference must be tested
    // as well as the status.
    if (dtStatusFailed(query_->findNearestPoly(Ptr(point), Ptr(halfExtents), &filter_, &found.poly,
                                               &found.position.x)) ||
        found.poly == 0) {
        return std::nullopt;
    }
    return found;
}

std::optional<NavPoint> NavMesh::Closest(Vec3 point) const {
    if (!point.IsFinite())
        return std::nullopt;
    // Most requests are near the ground, so the small boxes answer them cheaply; the last box
    // reaches every polygon from wherever the point is.
    const Vec3 centre = (boundsMin_ + boundsMax_) * 0.5f;
    const Vec3 half = (boundsMax_ - boundsMin_) * 0.5f;
    const Vec3 off = point - centre;
    // Per axis, distance to the centre plus half the size spans the whole mesh: for x bounds of
    // -50 to 50 and a point at 80, 80 + 50 + 1 = 131.
    const float reach =
        std::max({std::abs(off.x) + half.x, std::abs(off.y) + half.y, std::abs(off.z) + half.z}) +
        1.0f;
    const std::array<Vec3, 3> boxes{Vec3{2, 4, 2}, Vec3{16, 16, 16}, Vec3{reach, reach, reach}};
    for (const Vec3& box : boxes) {
        if (auto hit = Nearest(point, box))
            return hit;
    }
    return std::nullopt;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) const {
    if (!(maxDistance >= 0) || !std::isfinite(maxDistance))
        return std::nullopt;
    const auto hit = Nearest(point, Vec3{maxDistance, maxDistance, maxDistance});
    // The search box is a cube whose corners lie beyond the limit: with a limit of 2, a hit offset
    // by (2, 0, 2) is about 2.83 away and is refused.
    if (!hit || engine::Distance(hit->position, point) > maxDistance)
        return std::nullopt;
    return hit->position;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const auto start = Closest(from);
    const auto end = Closest(to);
    // Two hits also prove that query_ is set, so it is used below without a test.
    if (!start || !end)
        return {};
    std::array<dtPolyRef, kMaxPath> polys{};
    int polyCount = 0;
    if (dtStatusFailed(query_->findPath(start->poly, end->poly, Ptr(start->position),
                                        Ptr(end->position), &filter_, polys.data(), &polyCount,
                                        kMaxPath)) ||
        polyCount == 0) {
        return {};
    }
    // A partial path stops in the last polygon it reached, at the point nearest the goal.
    Vec3 goal = end->position;
    if (polys[static_cast<std::size_t>(polyCount - 1)] != end->poly) {
        query_->closestPointOnPoly(polys[static_cast<std::size_t>(polyCount - 1)],
                                   Ptr(end->position), &goal.x, nullptr);
    }
    std::array<Vec3, kMaxPath> corners{};
    int cornerCount = 0;
    if (dtStatusFailed(query_->findStraightPath(Ptr(start->position), Ptr(goal), polys.data(),
                                                polyCount, &corners[0].x, nullptr, nullptr,
                                                &cornerCount, kMaxPath))) {
        return {};
    }
    return {corners.begin(), corners.begin() + cornerCount};
}

}  // namespace nav
