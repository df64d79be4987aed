// Moves its object back and forth along its own axes: at (moveX, moveY, moveZ) units per
// second, turning round every `duration` seconds (the first leg counts from the first frame).
#pragma once

#include "engine/Component.h"

namespace extras {

class UpDownObjectC final : public engine::Component {
public:
    float moveX = 0;
    float moveY = 5;
    float moveZ = 0;
    float duration = 1;

    void Update() override;

private:
    float wait_ = 0;
};

}  // namespace extras
