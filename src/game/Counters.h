// The save's counters that only grow: the coin balance ("TotalScore") and the highest open level
// of each mode ("SavedQuest", "SavedQuest1"). They are 32-bit ints, and a long-played or
// hand-edited save can sit at the top of the range, where one more grant would wrap the balance
// to a debt of two billion and a wrapped unlock would send the grid back to its first levels.
// Every writer that adds to one adds through here: the sum stops at the largest (or smallest)
// value instead, and the first add of a run that the bound cuts short logs one line for its key,
// so a saturated save shows up once in the log rather than with every grant.
//
//     game::GrantCoins(prefs(), log(), kCoins);
//     game::AddToCounter(prefs(), log(), game::Keys::SavedQuest, 1);
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "PrefKeys.h"

namespace engine {
class Log;
class PrefStore;
}  // namespace engine

namespace game {

// value + amount, held within the int range.
constexpr std::int32_t AddSaturating(std::int32_t value, std::int32_t amount) {
    const std::int64_t sum = std::int64_t{value} + amount;
    if (sum > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

// The line logged when the bound cuts an add short.
std::string SaturatedLine(std::string_view key, std::int32_t amount, std::int32_t kept);

// Adds `amount` to the int saved under `key` (absent reads 0), saturating; returns the new value.
std::int32_t AddToCounter(engine::PrefStore& prefs, engine::Log& log, std::string_view key,
                          std::int32_t amount);

// Adds `coins` to the coin balance; returns the new balance.
inline std::int32_t GrantCoins(engine::PrefStore& prefs, engine::Log& log, std::int32_t coins) {
    return AddToCounter(prefs, log, Keys::TotalScore, coins);
}

}  // namespace game
