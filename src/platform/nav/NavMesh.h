// A built navigation mesh and the queries on it: nearest points and paths. Owns the Detour
// mesh and one query object; everything here runs on the main thread.
#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace nav {

// A point on the mesh and the polygon it lies in.
struct NavPoint {
    dtPolyRef poly = 0;
    engine::Vec3 position;
};

class NavMesh {
public:
    // Takes a mesh that was initialised with its data; `polyCount` is for reports.
    NavMesh(dtNavMesh* mesh, int polyCount, engine::Vec3 boundsMin, engine::Vec3 boundsMax);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // False when the query object could not be made (then nothing is ever found).
    bool valid() const { return query_ != nullptr; }

    // Nearest point within a box of half extents around `point`.
    std::optional<NavPoint> Nearest(engine::Vec3 point, engine::Vec3 halfExtents) const;
    // Nearest point anywhere on the mesh, searched close first and then ever wider.
    std::optional<NavPoint> Closest(engine::Vec3 point) const;
    // Nearest point no farther than `maxDistance` (straight-line) from `point`.
    std::optional<engine::Vec3> SamplePosition(engine::Vec3 point, float maxDistance) const;
    // Corners of the shortest path between the points nearest `from` and `to`, both ends
    // included; empty without a path. Ends at the nearest reachable point when `to` is not.
    std::vector<engine::Vec3> FindPath(engine::Vec3 from, engine::Vec3 to) const;

    dtNavMesh& detour() const { return *mesh_; }
    dtNavMeshQuery& query() const { return *query_; }
    const dtQueryFilter& filter() const { return filter_; }
    int polyCount() const { return polyCount_; }
    engine::Vec3 boundsMin() const { return boundsMin_; }
    engine::Vec3 boundsMax() const { return boundsMax_; }

private:
    dtNavMesh* mesh_;
    dtNavMeshQuery* query_;
    dtQueryFilter filter_;
    int polyCount_;
    engine::Vec3 boundsMin_, boundsMax_;
};

}  // namespace nav
