// Removes its object `duration` seconds (scaled time) after it starts.
#pragma once

#include "engine/Component.h"

namespace extras {

class DestroyObjectC final : public engine::Component {
public:
    float duration = 1.5f;

    void Start() override;
};

}  // namespace extras
