// The one random generator of the game. Seedable so that playthroughs and tests repeat.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : seed_(seed), gen_(seed) {}
    void Seed(std::uint32_t seed) {
        seed_ = seed;
        gen_.seed(seed);
    }
    // Back to the start of the last seed's sequence, as a new process would begin.
    void Reset() { gen_.seed(seed_); }

    // Integer in [min, max): the top is exclusive; returns min when the range is empty.
    int Range(int min, int max);
    // Float in [min, max]: both ends inclusive.
    float Range(float min, float max);
    // Float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::uint32_t seed_;
    std::mt19937 gen_;
};

}  // namespace engine
