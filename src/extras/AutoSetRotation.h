// Sets its object's world angles once, when it starts.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace extras {

class AutoSetRotation final : public engine::Component {
public:
    engine::Vec3 rotationSet;  // degrees

    void Start() override;
};

}  // namespace extras
