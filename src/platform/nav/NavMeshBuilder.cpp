/*
 * Turns the gathered triangles and solid volumes into a single-tile Detour mesh. BuildNavMesh runs
 * the helpers in a fixed order, each working on what the one before it left: settings in voxels,
 * open space, marked solids, polygons, and last the Detour data. Helpers signal failure with null
 * or false and BuildNavMesh logs it, while Recast's own error text arrives through BuildContext.
 * The Recast buffers sit in owning pointers and are freed on return; the finished Detour mesh
 * passes to NavMesh.
 */
#include "NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Log.h"

// The build, step by step (the usual Recast pipeline for one tile):
//   1. settings in voxels, the grid sized to the boxes
//   2. rasterize: surface faces flat enough are walkable, everything else is solid only
//   3. filter ledges, low ceilings and curbs; compact the open space
//   4. mark the inside of every box as not walkable, then keep the agent radius off walls
//   5. regions, contours, polygons with height detail
//   6. Detour data, the mesh and its query
namespace nav {

namespace {

// Must not be zero: Detour's default filter accepts a polygon only if it has at least one of the
// included flags.
constexpr unsigned short kWalkFlag = 1;

// Recast reports failures through its context; ours sends them to the log.
class BuildContext final : public rcContext {
public:
    // The base constructor's argument switches on logging and timers together, so the timers are
    // switched off again.
    explicit BuildContext(engine::Log& log) : rcContext(true), log_(log) { enableTimer(false); }

protected:
    // Only errors pass; Recast's warnings and progress messages are dropped. The text is taken by
    // its given length.
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR) {
            log_.Error(fmt::format("nav: mesh build: {}", std::string_view(msg, len)));
        }
    }

private:
    engine::Log& log_;
};

// The freeing function is part of the type, so an Owned pointer is made from the raw pointer
// alone. A failed allocation gives a null pointer, for which the deleter is not called.
template <typename T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

using Heightfield = Owned<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = Owned<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = Owned<rcContourSet, rcFreeContourSet>;
using PolyMesh = Owned<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = Owned<rcPolyMeshDetail, rcFreePolyMeshDetail>;

// Step 1. Voxel units; the cell size grows when the area would need too big a grid.
rcConfig MakeConfig(const NavSettings& s, const NavInput& input, engine::Log& log) {
    rcConfig cfg{};
    // Recast reads the first vertex without looking at the count, so the input must not be empty
    // here.
    rcCalcBounds(input.vertices().data(), static_cast<int>(input.vertices().size() / 3), cfg.bmin,
                 cfg.bmax);
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    // Flat faces at round heights (most scene boxes) would lie on a voxel boundary, which
    // rasterizing rounds up by a whole voxel; half a voxel lower they round up by half.
    cfg.bmin[1] -= cfg.ch / 2;
    const float extent = std::max(cfg.bmax[0] - cfg.bmin[0], cfg.bmax[2] - cfg.bmin[2]);
    // An area 900 wide at a cell size of 0.3 would need 3000 cells; with a limit of 2048 the size
    // becomes about 0.44. This has to come before the grid size and the radius in cells, which
    // both divide by it.
    if (extent / cfg.cs > static_cast<float>(s.maxGridSide)) {
        cfg.cs = extent / static_cast<float>(s.maxGridSide);
        log.Info(
            fmt::format("nav: the walkable area is {:.0f} m wide; cell size raised to {:.2f} m",
                        extent, cfg.cs));
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // In voxels; the slack keeps 0.4 / 0.1 from flooring to 3.
    auto up = [](float v) { return static_cast<int>(std::ceil(v - 1e-3f)); };
    auto down = [](float v) { return static_cast<int>(std::floor(v + 1e-3f)); };
    // Height and radius round up and climb rounds down, so the voxel agent is never less demanding
    // than the real one beyond the small slack. The defaults give 20 voxels of height, 4 of climb,
    // and 0.5 / 0.3 = 1.67, so 2 cells of radius.
    cfg.walkableHeight = up(s.agentHeight / cfg.ch);
    cfg.walkableClimb = down(s.agentMaxClimb / cfg.ch);
    cfg.walkableRadius = up(s.agentRadius / cfg.cs);
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = s.maxEdgeError;
    // Recast wants areas in cells, so sides of 8 and 20 become 64 and 400.
    cfg.minRegionArea = s.minRegionSide * s.minRegionSide;
    cfg.mergeRegionArea = s.mergeRegionSide * s.mergeRegionSide;
    // A polygon needs three corners, and Detour refuses data with more than its own maximum.
    cfg.maxVertsPerPoly = std::clamp(s.maxVertsPerPoly, 3, DT_VERTS_PER_POLYGON);
    // Zero turns off height sampling inside polygons. The default of 6 cells at 0.3 samples every
    // 1.8 units.
    cfg.detailSampleDist = s.detailSampleCells < 0.9f ? 0 : cfg.cs * s.detailSampleCells;
    cfg.detailSampleMaxError = cfg.ch * s.detailMaxErrorCells;
    return cfg;
}

// Step 2. Winding is not trusted: a face is walkable when either side is flat enough.
std::vector<unsigned char> TriangleAreas(const NavInput& input, float maxSlopeDeg) {
    // The upward part of a unit normal is the cosine of the slope: a limit of 45 degrees gives
    // 0.707, so a 30 degree face (0.866) passes and a 60 degree one (0.5) does not.
    const float minUp = std::cos(maxSlopeDeg * engine::kDeg2Rad);
    const auto& v = input.vertices();
    const auto& t = input.triangles();
    // Obstacle triangles keep the null area. They are still rasterized and so block space, but
    // give no floor.
    std::vector<unsigned char> areas(static_cast<std::size_t>(input.triangleCount()), RC_NULL_AREA);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (!input.surfaceTriangles()[i])
            continue;
        auto at = [&](std::size_t k) {
            const std::size_t b = static_cast<std::size_t>(t[i * 3 + k]) * 3;
            return engine::Vec3{v[b], v[b + 1], v[b + 2]};
        };
        const engine::Vec3 n = engine::Cross(at(1) - at(0), at(2) - at(0));
        const float len = n.Length();
        // The length test keeps a triangle without area from dividing by zero; it stays not
        // walkable. Taking the absolute value lets undersides pass too, and floors inside a solid
        // volume are cleared later by MarkSolids.
        if (len > 1e-9f && std::abs(n.y) / len >= minUp)
            areas[i] = RC_WALKABLE_AREA;
    }
    return areas;
}

// Steps 2-3.
CompactHeightfield Voxelize(BuildContext& ctx, const rcConfig& cfg, const NavInput& input,
                            float maxSlopeDeg) {
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch)) {
        return nullptr;
    }
    const std::vector<unsigned char> areas = TriangleAreas(input, maxSlopeDeg);
    // The last argument settles spans that merge: when their tops differ by no more than the
    // climb, the walkable area wins.
    if (!rcRasterizeTriangles(&ctx, input.vertices().data(),
                              static_cast<int>(input.vertices().size() / 3),
                              input.triangles().data(), areas.data(), input.triangleCount(), *solid,
                              cfg.walkableClimb)) {
        return nullptr;
    }
    // This filter can turn spans walkable, while the next two only clear them, so it runs first
    // and cannot bring back what they removed. A low obstacle may become walkable here, which
    // MarkSolids undoes.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    CompactHeightfield open(rcAllocCompactHeightfield());
    if (!open ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *open)) {
        return nullptr;
    }
    // Only the compact form is needed from here on; the solid heightfield is freed on return.
    return open;
}

// Step 4. Before the erosion, so that agents also keep their radius off obstacles.
void MarkSolids(BuildContext& ctx, const rcConfig& cfg, const NavInput& input,
                rcCompactHeightfield& open) {
    const float climb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
    std::vector<float> outline;
    for (const SolidVolume& volume : input.solids()) {
        if (volume.footprint.size() < 3)
            continue;
        // The floor of a span sits up to two voxels above the face it came from.
        const float bottom = volume.bottom - climb;
        // An obstacle is cleared past its top, a surface box only to one climb below it so that
        // its own floor survives. With a cell height of 0.1 and a climb of 0.4, an obstacle from 0
        // to 1 clears floors from -0.4 to 1.2, and a surface box from -1 to 0 clears -1.4 to -0.4.
        const float top = volume.kind == SolidVolume::Kind::Obstacle ? volume.top + 2 * cfg.ch
                                                                     : volume.top - climb;
        // True for a surface box without thickness, which has no inside to clear.
        if (top <= bottom)
            continue;
        outline.clear();
        for (const engine::Vec3& p : volume.footprint)
            outline.insert(outline.end(), {p.x, p.y, p.z});
        rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(volume.footprint.size()),
                             bottom, top, RC_NULL_AREA, open);
    }
    // Takes the radius off every border of the walkable area, open edges as well as walls. With
    // the defaults that is 2 cells, or 0.6.
    if (cfg.walkableRadius > 0)
        rcErodeWalkableArea(&ctx, cfg.walkableRadius, open);
}

// Step 5.
bool Polygonize(BuildContext& ctx, const rcConfig& cfg, rcCompactHeightfield& open,
                rcPolyMesh& polys, rcPolyMeshDetail& detail) {
    // The regions are grown from the distance field, so it must be built first. The border size is
    // 0 because a single tile has no neighbours to match.
    if (!rcBuildDistanceField(&ctx, open) ||
        !rcBuildRegions(&ctx, open, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        return false;
    }
    ContourSet contours(rcAllocContourSet());
    // The flag makes the edge length limit split edges along walls, not those between regions.
    if (!contours || !rcBuildContours(&ctx, open, cfg.maxSimplificationError, cfg.maxEdgeLen,
                                      *contours, RC_CONTOUR_TESS_WALL_EDGES)) {
        return false;
    }
    if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, polys))
        return false;
    // No polygons is not a failure here: BuildNavMesh tests the count itself and gives that case
    // its own message.
    if (polys.npolys == 0)
        return true;
    return rcBuildPolyMeshDetail(&ctx, polys, open, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                 detail);
}

// Step 6.
dtNavMesh* MakeDetourMesh(const rcConfig& cfg, const NavSettings& s, rcPolyMesh& polys,
                          const rcPolyMeshDetail& detail) {
    // Recast leaves the flags for the caller to fill, and without them no query would find a
    // polygon.
    for (int i = 0; i < polys.npolys; ++i) {
        polys.flags[i] = polys.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    }
    // These are plain pointers into the two meshes. Detour copies what it needs into a new block,
    // so the Recast buffers may be freed afterwards.
    dtNavMeshCreateParams params{};
    params.verts = polys.verts;
    params.vertCount = polys.nverts;
    params.polys = polys.polys;
    params.polyAreas = polys.areas;
    params.polyFlags = polys.flags;
    params.polyCount = polys.npolys;
    params.nvp = polys.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // The agent's size goes in as world units, unlike the voxel values in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, polys.bmin);
    rcVcopy(params.bmax, polys.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The tree lets box searches, such as the one for the nearest polygon, skip most of the tile.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
        return nullptr;
    dtNavMesh* mesh = dtAllocNavMesh();
    // With this flag the mesh owns the data once init succeeds and frees it with itself. After a
    // failure the data still belongs to this function, so both are released here.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        return nullptr;
    }
    return mesh;
}

// Keeps out values that would divide by zero or give a senseless grid; NaN fails every comparison
// used. The slope must stay below 90 degrees, where the cosine reaches zero and vertical faces
// would count as floor.
bool SettingsUsable(const NavSettings& s) {
    auto positive = [](float v) { return std::isfinite(v) && v > 0; };
    return positive(s.cellSize) && positive(s.cellHeight) && positive(s.agentHeight) &&
           std::isfinite(s.agentRadius) && s.agentRadius >= 0 && std::isfinite(s.agentMaxClimb) &&
           s.agentMaxClimb >= 0 && s.agentMaxSlope >= 0 && s.agentMaxSlope < 90 &&
           s.maxGridSide > 0;
}

}  // namespace

std::unique_ptr<NavMesh> BuildNavMesh(const NavInput& input, const NavSettings& settings,
                                      engine::Log& log) {
    if (!input.hasSurface())
        return nullptr;
    if (!SettingsUsable(settings)) {
        log.Error("nav: navigation settings out of range; the defaults are used");
        // Calls itself once at most, since the default settings pass the check.
        return BuildNavMesh(input, NavSettings{}, log);
    }
    BuildContext ctx(log);
    const rcConfig cfg = MakeConfig(settings, input, log);
    CompactHeightfield open = Voxelize(ctx, cfg, input, settings.agentMaxSlope);
    if (!open) {
        log.Error("nav: the navigation mesh could not be built");
        return nullptr;
    }
    MarkSolids(ctx, cfg, input, *open);
    PolyMesh polys(rcAllocPolyMesh());
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    if (!polys || !detail || !Polygonize(ctx, cfg, *open, *polys, *detail)) {
        log.Error("nav: the navigation mesh could not be built");
        return nullptr;
    }
    // Has to come before MakeDetourMesh: Detour refuses to create data without polygons, and the
    // log would then show only the general failure.
    if (polys->npolys == 0) {
        log.Error("nav: the walkable surfaces leave no room for an agent; no navigation mesh");
        return nullptr;
    }
    dtNavMesh* mesh = MakeDetourMesh(cfg, settings, *polys, *detail);
    if (!mesh) {
        log.Error("nav: the navigation mesh could not be built");
        return nullptr;
    }
    // NavMesh takes over the Detour mesh here. Its query object may still have failed, so the
    // caller has to test valid(), as NavWorld::Rebuild does.
    return std::make_unique<NavMesh>(mesh, polys->npolys,
                                     engine::Vec3{cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]},
                                     engine::Vec3{cfg.bmax[0], cfg.bmax[1], cfg.bmax[2]});
}

}  // namespace nav
