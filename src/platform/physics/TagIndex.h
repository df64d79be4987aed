// The physics world's colliders by their object's tag, so that a query for a few tags (an
// enemy looking for the characters) reads those colliders only, not the crowd round it.
// Ids are the world's proxy ids; each is under one tag at most. A list's order is not kept
// (removal swaps the last id in): the world sorts what a query finds by enable order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace physics {

class TagIndex {
public:
    // Puts `id` under `tag` (taking it from the tag it was under, if any).
    void Add(std::uint32_t id, const std::string& tag);
    // Takes `id` out; nothing when it is not in.
    void Remove(std::uint32_t id);
    void Clear();
    // The ids under `tag`, in no order; empty for a tag nobody has.
    const std::vector<std::uint32_t>& Of(std::string_view tag) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    struct Slot {
        std::vector<std::uint32_t>* list = nullptr;  // map values stay put when it grows
        std::uint32_t at = 0;
    };

    std::unordered_map<std::string, std::vector<std::uint32_t>, Hash, std::equal_to<>> lists_;
    std::vector<Slot> slots_;  // by id
};

}  // namespace physics
