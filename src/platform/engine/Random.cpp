#include "Random.h"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Own reduction instead of std::uniform_int_distribution, whose sequence differs between
    // standard libraries; seeds must replay the same everywhere.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    const std::uint64_t r = (static_cast<std::uint64_t>(gen_()) << 32) | gen_();
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float Random::Range(float min, float max) {
    if (max <= min)
        return min;
    // gen_() / max-value reaches 1.0 exactly, so the top is inclusive.
    const double t = static_cast<double>(gen_()) / static_cast<double>(std::mt19937::max());
    const float v = static_cast<float>(min + (max - min) * t);
    return v > max ? max : v;
}

}  // namespace engine
