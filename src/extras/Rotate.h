// A steady spin of 100 degrees per second about the vertical axis, from the angles the object
// had when it started.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace extras {

class Rotate final : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 100;

    void Start() override;
    void Update() override;

private:
    engine::Vec3 angles_;
};

}  // namespace extras
