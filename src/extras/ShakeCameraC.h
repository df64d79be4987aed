// Shakes the view when it starts: placed on an effect, the effect's appearance jolts the main
// camera (when that camera follows the horse with the kit's follow camera).
#pragma once

#include "engine/Component.h"

namespace extras {

class ShakeCameraC final : public engine::Component {
public:
    float shakeValue = 0.3f;
    float shakeDuration = 0.3f;  // seconds

    void Start() override;
};

}  // namespace extras
