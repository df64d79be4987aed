// Distance fog of a scene, as the renderer's shaders apply it.
#pragma once

#include "engine/Math.h"

namespace graphics {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct Fog {
    bool enabled = false;
    engine::Color color{0.5f, 0.5f, 0.5f, 1};
    FogMode mode = FogMode::ExponentialSquared;
    float start = 0;        // linear mode: fog begins here...
    float end = 300;        // ...and hides everything from here on
    float density = 0.01f;  // exponential modes

    // How much of a surface's own colour survives at `distance` from the camera, 0..1
    // (1 when fog is off). A linear fog whose end is not beyond its start is a hard edge there.
    float Visibility(float distance) const;
    bool operator==(const Fog&) const = default;
};

}  // namespace graphics
