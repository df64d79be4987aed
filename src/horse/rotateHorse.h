// The turntable: spins a display model about its own up axis at a steady rate.
#pragma once

#include "engine/Component.h"

namespace horse {

class rotateHorse final : public engine::Component {
public:
    float speed = 0;  // degrees per second

    void Update() override;
};

}  // namespace horse
