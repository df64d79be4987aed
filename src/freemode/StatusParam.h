// A set of a character's stats, such as those it has at its first and at its last level.
#pragma once

namespace freemode {

struct StatusParam {
    int atk = 5;
    int def = 5;
    int matk = 5;
    int mdef = 5;
    int maxHealth = 100;
    int maxMana = 100;

    constexpr bool operator==(const StatusParam&) const = default;
};

}  // namespace freemode
