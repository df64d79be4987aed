// The one random generator of the game. Seedable so that playthroughs and tests repeat.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : gen_(seed) {}
    void Seed(std::uint32_t seed) { gen_.seed(seed); }

    // Integer in [min, max): the top is exclusive; returns min when the range is empty.
    int Range(int min, int max);
    // Float in [min, max]: both ends inclusive.
    float Range(float min, float max);
    // Float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 gen_;
};

}  // namespace engine
