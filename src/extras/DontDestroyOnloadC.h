// Keeps its object across scene loads.
#pragma once

#include "engine/Component.h"

namespace extras {

class DontDestroyOnloadC final : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace extras
