/*
 * Keeps ids in the grid cells their bounds cover, so that queries can look up neighbours by cell.
 * Place turns bounds into a cell range and files the id either in those cells or, when there are
 * too many, on the large list; Unplace undoes exactly that from the range stored in the entry.
 * Cells are found through a hash table of packed coordinates, and a cell once created keeps its
 * key and index even when it empties.
 */
#include "SpatialHash.h"

#include <cassert>

namespace physics {

namespace {

float Sane(float size, float fallback) {
    return std::isfinite(size) && size > 0.01f ? size : fallback;
}

}  // namespace

SpatialHash::SpatialHash(float cellSize, float cellHeight) {
    const float width = Sane(cellSize, 4.0f);
    const float height = Sane(cellHeight, width);
    size_[0] = size_[2] = width;
    size_[1] = height;
    for (int i = 0; i < 3; ++i)
        inverse_[i] = 1.0f / size_[i];
    keys_.assign(256, kEmptyKey);
    slots_.assign(256, kNoCell);
}

// [SECTION] cell coordinates and the flat cell table ------------------------------------------

int SpatialHash::CellCoord(float v, int axis) const {
    // Floor, not truncation, keeps cells the same width across zero: with 4 m cells, -0.5 falls in
    // cell -1 and 0.5 in cell 0.
    const float c = std::floor(v * inverse_[axis]);
    if (!(c > -kCoordLimit))
        return -kCoordLimit;  // also NaN, which callers keep out
    if (c >= kCoordLimit - 1)
        return kCoordLimit - 1;
    return static_cast<int>(c);
}

SpatialHash::CellRange SpatialHash::RangeOf(const Aabb& box) const {
    return {CellCoord(box.min.x, 0), CellCoord(box.min.y, 1), CellCoord(box.min.z, 2),
            CellCoord(box.max.x, 0), CellCoord(box.max.y, 1), CellCoord(box.max.z, 2)};
}

std::uint64_t SpatialHash::Key(int x, int y, int z) {
    // The offset makes clamped coordinates run from 0 to 2^20 - 1, so each fits its 21-bit field
    // without touching its neighbour, and no key can equal kEmptyKey.
    const auto field = [](int v) { return static_cast<std::uint64_t>(v + kCoordLimit); };
    return (field(x) << 42) | (field(y) << 21) | field(z);
}

namespace {

std::size_t Mix(std::uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ULL;
    k ^= k >> 33;
    return static_cast<std::size_t>(k);
}

}  // namespace

std::uint32_t SpatialHash::FindCell(std::uint64_t key) const {
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
        if (keys_[i] == key)
            return slots_[i];
        if (keys_[i] == kEmptyKey)
            return kNoCell;
    }
}

std::uint32_t SpatialHash::FindOrAddCell(std::uint64_t key) {
    // Keeps the table at most half full, so probing in FindCell always reaches an empty key and
    // ends. With 256 slots, adding a 129th key doubles it; the size must stay a power of two for
    // the mask.
    if ((usedKeys_ + 1) * 2 > keys_.size())
        Grow();
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
        if (keys_[i] == key)
            return slots_[i];
        if (keys_[i] == kEmptyKey) {
            keys_[i] = key;
            slots_[i] = static_cast<std::uint32_t>(cells_.size());
            cells_.emplace_back();
            ++usedKeys_;
            return slots_[i];
        }
    }
}

void SpatialHash::Grow() {
    std::vector<std::uint64_t> oldKeys(keys_.size() * 2, kEmptyKey);
    std::vector<std::uint32_t> oldSlots(slots_.size() * 2, kNoCell);
    oldKeys.swap(keys_);
    oldSlots.swap(slots_);
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t k = 0; k < oldKeys.size(); ++k) {
        if (oldKeys[k] == kEmptyKey)
            continue;
        std::size_t i = Mix(oldKeys[k]) & mask;
        while (keys_[i] != kEmptyKey)
            i = (i + 1) & mask;
        keys_[i] = oldKeys[k];
        // Only the key moves; the cell index it leads to stays valid.
        slots_[i] = oldSlots[k];
    }
}

const std::vector<std::uint32_t>* SpatialHash::CellAt(int x, int y, int z) const {
    const std::uint32_t index = FindCell(Key(x, y, z));
    if (index == kNoCell || cells_[index].empty())
        return nullptr;
    return &cells_[index];
}

// [SECTION] insert, update, remove -------------------------------------------------------------

void SpatialHash::AddToCells(std::uint32_t id, const CellRange& r) {
    for (int x = r.x0; x <= r.x1; ++x) {
        for (int y = r.y0; y <= r.y1; ++y) {
            for (int z = r.z0; z <= r.z1; ++z)
                cells_[FindOrAddCell(Key(x, y, z))].push_back(id);
        }
    }
}

void SpatialHash::RemoveFromCells(std::uint32_t id, const CellRange& r) {
    for (int x = r.x0; x <= r.x1; ++x) {
        for (int y = r.y0; y <= r.y1; ++y) {
            for (int z = r.z0; z <= r.z1; ++z) {
                const std::uint32_t index = FindCell(Key(x, y, z));
                if (index == kNoCell)
                    continue;
                auto& cell = cells_[index];
                // Order within a cell does not matter, so the last id fills the gap instead of
                // shifting the rest.
                const auto it = std::find(cell.begin(), cell.end(), id);
                if (it == cell.end())
                    continue;
                *it = cell.back();
                cell.pop_back();
            }
        }
    }
}

void SpatialHash::Place(std::uint32_t id, const Aabb& bounds) {
    assert(bounds.IsFinite() && "SpatialHash::Place needs finite bounds");
    if (id >= entries_.size()) {
        entries_.resize(id + 1);
        stamps_.resize(id + 1, 0);
    }
    Entry& e = entries_[id];
    const CellRange r = RangeOf(bounds);
    // With cells 4 m wide, a thin floor from 0 to 100 m on x and z covers 26 * 26 = 676 cells,
    // above the limit of 512, so it goes on the large list.
    const bool large = r.Count() > kLargeCells;
    if (e.placed && !e.large && !large && e.range == r)
        return;
    // Must come before the entry is overwritten, since removal needs the old range and the old
    // large flag.
    Unplace(id);
    e.placed = true;
    e.large = large;
    e.range = r;
    ++placedCount_;
    if (large) {
        large_.push_back(id);
        return;
    }
    AddToCells(id, r);
    occupied_ =
        gridCount_ == 0 ? r : CellRange{std::min(occupied_.x0, r.x0), std::min(occupied_.y0, r.y0),
                                        std::min(occupied_.z0, r.z0), std::max(occupied_.x1, r.x1),
                                        std::max(occupied_.y1, r.y1), std::max(occupied_.z1, r.z1)};
    ++gridCount_;
}

void SpatialHash::Unplace(std::uint32_t id) {
    Entry& e = entries_[id];
    if (!e.placed)
        return;
    if (e.large) {
        large_.erase(std::find(large_.begin(), large_.end(), id));
    } else {
        RemoveFromCells(id, e.range);
        if (--gridCount_ == 0)
            occupied_ = {};
    }
    e.placed = false;
    --placedCount_;
}

void SpatialHash::Remove(std::uint32_t id) {
    if (id < entries_.size())
        Unplace(id);
}

void SpatialHash::NextEpoch() const {
    // Raising the epoch makes all stamps stale at once, without clearing them. On wrap-around they
    // are cleared and counting restarts at 1, because 0 means never visited. The stamps are
    // shared, so a query must finish before another begins on the same hash.
    if (++epoch_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        epoch_ = 1;
    }
}

}  // namespace physics
