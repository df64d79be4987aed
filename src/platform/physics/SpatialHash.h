// The broadphase: a uniform grid of cells, stored sparsely in a hash table, that maps each
// cell to the ids whose bounds reach into it. Cells are taller than wide by default: the
// world is a countryside, spread out far more than up, and a query then walks fewer cells. Queries
// visit only the cells they cover, so their cost follows the neighbourhood, not the number of ids.
// Ids covering too many cells (a ground plane) live on a short list that every query visits.
//
// [SECTION] cell coordinates and the flat cell table
// [SECTION] insert, update, remove
// [SECTION] box and ray walks (templates, below)
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "Aabb.h"

namespace physics {

class SpatialHash {
public:
    explicit SpatialHash(float cellSize = 4.0f, float cellHeight = 16.0f);

    float cellSize() const { return size_[0]; }
    float cellHeight() const { return size_[1]; }
    // Adds `id` (small, dense numbers) with finite bounds, or moves it to new bounds. Only a
    // change of the covered cells touches the table.
    void Place(std::uint32_t id, const Aabb& bounds);
    void Remove(std::uint32_t id);
    bool Contains(std::uint32_t id) const { return id < entries_.size() && entries_[id].placed; }
    std::size_t size() const { return placedCount_; }

    // Calls visit(id) once for every id whose cells meet `box` (a superset of the ids whose
    // bounds meet it).
    template <typename Visit>
    void ForEachNear(const Aabb& box, Visit&& visit) const;

    // Walks the cells the ray (unit direction) crosses from distance 0 to `maxDistance`, in
    // order, calling visit(id) once per id. After each cell, `done(exitDistance)` may end the
    // walk (a nearest-hit search ends once its best hit lies before the cell's exit).
    template <typename Visit, typename Done>
    void ForEachAlongRay(engine::Vec3 origin, engine::Vec3 dir, float maxDistance, Visit&& visit,
                         Done&& done) const;

private:
    // [SECTION] cell coordinates and the flat cell table
    struct CellRange {
        int x0 = 0, y0 = 0, z0 = 0, x1 = -1, y1 = -1, z1 = -1;
        std::int64_t Count() const {
            return std::int64_t(x1 - x0 + 1) * (y1 - y0 + 1) * (z1 - z0 + 1);
        }
        bool Empty() const { return x0 > x1 || y0 > y1 || z0 > z1; }
        bool operator==(const CellRange&) const = default;
    };
    static CellRange Intersect(const CellRange& a, const CellRange& b) {
        return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::max(a.z0, b.z0),
                std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::min(a.z1, b.z1)};
    }
    struct Entry {
        CellRange range;
        bool placed = false;
        bool large = false;
    };
    static constexpr int kCoordLimit = 1 << 19;  // cells per axis and side; beyond, clamped
    static constexpr std::int64_t kLargeCells = 512;
    static constexpr std::uint64_t kEmptyKey = ~std::uint64_t{0};
    static constexpr std::uint32_t kNoCell = ~std::uint32_t{0};

    int CellCoord(float v, int axis) const;
    CellRange RangeOf(const Aabb& box) const;
    static std::uint64_t Key(int x, int y, int z);
    std::uint32_t FindCell(std::uint64_t key) const;
    std::uint32_t FindOrAddCell(std::uint64_t key);
    void Grow();
    const std::vector<std::uint32_t>* CellAt(int x, int y, int z) const;

    void AddToCells(std::uint32_t id, const CellRange& r);
    void RemoveFromCells(std::uint32_t id, const CellRange& r);
    void Unplace(std::uint32_t id);

    // Each query marks the ids it visited, so that an id spanning several cells is seen once.
    bool FirstVisit(std::uint32_t id) const {
        if (stamps_[id] == epoch_)
            return false;
        stamps_[id] = epoch_;
        return true;
    }
    void NextEpoch() const;
    template <typename Visit>
    void VisitEveryPlaced(Visit& visit) const;
    template <typename Visit>
    void VisitLarge(Visit& visit) const;

    float size_[3];  // cell edge along x, y, z
    float inverse_[3];
    std::vector<std::uint64_t> keys_;   // open addressing, linear probing
    std::vector<std::uint32_t> slots_;  // cell index per key
    std::size_t usedKeys_ = 0;
    std::vector<std::vector<std::uint32_t>> cells_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> large_;
    std::size_t placedCount_ = 0;
    std::size_t gridCount_ = 0;  // placed and not large
    CellRange occupied_;         // grows only; reset when the grid empties
    mutable std::vector<std::uint32_t> stamps_;
    mutable std::uint32_t epoch_ = 0;
};

// [SECTION] box and ray walks ----------------------------------------------------------------

template <typename Visit>
void SpatialHash::VisitLarge(Visit& visit) const {
    for (const std::uint32_t id : large_) {
        if (FirstVisit(id))
            visit(id);
    }
}

template <typename Visit>
void SpatialHash::VisitEveryPlaced(Visit& visit) const {
    for (std::uint32_t id = 0; id < entries_.size(); ++id) {
        if (entries_[id].placed && FirstVisit(id))
            visit(id);
    }
}

template <typename Visit>
void SpatialHash::ForEachNear(const Aabb& box, Visit&& visit) const {
    NextEpoch();
    VisitLarge(visit);
    if (gridCount_ == 0)
        return;
    const CellRange r = Intersect(RangeOf(box), occupied_);
    if (r.Empty())
        return;
    // A huge query costs no more than looking at everything.
    if (r.Count() > static_cast<std::int64_t>(gridCount_) * 2) {
        VisitEveryPlaced(visit);
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x) {
        for (int y = r.y0; y <= r.y1; ++y) {
            for (int z = r.z0; z <= r.z1; ++z) {
                const std::vector<std::uint32_t>* cell = CellAt(x, y, z);
                if (!cell)
                    continue;
                for (const std::uint32_t id : *cell) {
                    if (FirstVisit(id))
                        visit(id);
                }
            }
        }
    }
}

template <typename Visit, typename Done>
void SpatialHash::ForEachAlongRay(engine::Vec3 origin, engine::Vec3 dir, float maxDistance,
                                  Visit&& visit, Done&& done) const {
    NextEpoch();
    VisitLarge(visit);
    if (gridCount_ == 0)
        return;
    // Clip the ray to the occupied cells; an endless ray ends there.
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    const int lo[3] = {occupied_.x0, occupied_.y0, occupied_.z0};
    const int hi[3] = {occupied_.x1, occupied_.y1, occupied_.z1};
    float t0 = 0.0f;
    float t1 = maxDistance;
    for (int i = 0; i < 3; ++i) {
        const float minW = static_cast<float>(lo[i]) * size_[i];
        const float maxW = static_cast<float>(hi[i] + 1) * size_[i];
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < minW || o[i] > maxW)
                return;
            continue;
        }
        float a = (minW - o[i]) / d[i];
        float b = (maxW - o[i]) / d[i];
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    if (!(t0 <= t1))
        return;

    int cell[3];
    int step[3];
    float tNext[3];
    float tDelta[3];
    std::int64_t walk = 1;
    for (int i = 0; i < 3; ++i) {
        cell[i] = std::clamp(CellCoord(o[i] + d[i] * t0, i), lo[i], hi[i]);
        const int last = std::clamp(CellCoord(o[i] + d[i] * t1, i), lo[i], hi[i]);
        walk += std::abs(last - cell[i]);
        if (std::fabs(d[i]) < 1e-12f) {
            step[i] = 0;
            tNext[i] = tDelta[i] = std::numeric_limits<float>::infinity();
            continue;
        }
        step[i] = d[i] > 0 ? 1 : -1;
        const float boundary = static_cast<float>(cell[i] + (step[i] > 0 ? 1 : 0)) * size_[i];
        tNext[i] = (boundary - o[i]) / d[i];
        tDelta[i] = size_[i] / std::fabs(d[i]);
    }
    // A long walk through a sparse grid costs no more than looking at everything.
    if (walk > static_cast<std::int64_t>(gridCount_) * 2) {
        VisitEveryPlaced(visit);
        return;
    }
    for (std::int64_t n = 0; n < walk + 2; ++n) {
        if (const std::vector<std::uint32_t>* ids = CellAt(cell[0], cell[1], cell[2])) {
            for (const std::uint32_t id : *ids) {
                if (FirstVisit(id))
                    visit(id);
            }
        }
        const int axis =
            tNext[0] < tNext[1] ? (tNext[0] < tNext[2] ? 0 : 2) : (tNext[1] < tNext[2] ? 1 : 2);
        const float exit = tNext[axis];
        if (exit > t1 || done(exit))
            return;
        cell[axis] += step[axis];
        if (cell[axis] < lo[axis] || cell[axis] > hi[axis])
            return;
        tNext[axis] += tDelta[axis];
    }
}

}  // namespace physics
