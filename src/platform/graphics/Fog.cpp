/*
 * Computes visibility with one formula per mode, clamped to 0..1; a negative or NaN distance
 * counts as 0.
 */
#include "Fog.h"

#include <cmath>

namespace graphics {

float Fog::Visibility(float distance) const {
    if (!enabled)
        return 1;
    const float d = distance > 0 ? distance : 0;
    switch (mode) {
        case FogMode::Linear:
            // Decided before the ramp, which divides by end - start.
            if (end <= start)
                return d < start ? 1.0f : 0.0f;
            // With start 100 and end 300, a distance of 150 leaves 0.75.
            return engine::Clamp01((end - d) / (end - start));
        case FogMode::Exponential:
            return engine::Clamp01(std::exp(-density * d));
        case FogMode::ExponentialSquared: {
            const float k = density * d;
            return engine::Clamp01(std::exp(-k * k));
        }
    }
    return 1;
}

}  // namespace graphics
