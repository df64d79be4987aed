#include "Heading.h"

#include <cmath>
#include <numbers>

namespace kit {

float HeadingOf(engine::Vec3 direction) {
    if (direction.x == 0 && direction.z == 0)
        return 0;
    return std::atan2(direction.x, direction.z) * 180.0f / std::numbers::pi_v<float>;
}

float HeadingDelta(float from, float to) {
    const float turn = std::remainder(to - from, 360.0f);
    return turn == -180.0f ? 180.0f : turn;
}

}  // namespace kit
