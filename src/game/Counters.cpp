#include "Counters.h"

#include <fmt/format.h>

#include <functional>
#include <set>

#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Statics.h"

namespace game {

namespace {

// The keys whose add was cut short in this run: each is logged once.
engine::Static<std::set<std::string, std::less<>>> saturatedKeys;

}  // namespace

std::string SaturatedLine(std::string_view key, std::int32_t amount, std::int32_t kept) {
    return fmt::format("{} is at its {} value; adding {} keeps it at {}", key,
                       amount > 0 ? "largest" : "smallest", amount, kept);
}

std::int32_t AddToCounter(engine::PrefStore& prefs, engine::Log& log, std::string_view key,
                          std::int32_t amount) {
    const std::int32_t value = prefs.GetInt(key);
    const std::int32_t sum = AddSaturating(value, amount);
    prefs.SetInt(key, sum);
    if (std::int64_t{sum} - value != amount && saturatedKeys->insert(std::string(key)).second)
        log.Info(SaturatedLine(key, amount, sum));
    return sum;
}

}  // namespace game
