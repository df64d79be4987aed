// Slot reuse for generation-checked tables: a freed slot is handed out again before the table
// grows, so tables stay dense.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Returns a free slot of a table of `size` rows, or `size` itself after calling `grow()` to add
// a row.
template <typename Grow>
std::uint32_t TakeSlot(std::vector<std::uint32_t>& freeSlots, std::size_t size, Grow grow) {
    if (!freeSlots.empty()) {
        const std::uint32_t slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }
    grow();
    return static_cast<std::uint32_t>(size);
}

}  // namespace engine
