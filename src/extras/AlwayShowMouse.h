// Every frame: a locked cursor is unlocked and shown again.
#pragma once

#include "engine/Component.h"

namespace extras {

class AlwayShowMouse final : public engine::Component {
public:
    void Update() override;
};

}  // namespace extras
