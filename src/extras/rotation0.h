// Straightens its object (no world rotation) each time it is enabled.
#pragma once

#include "engine/Component.h"

namespace extras {

class rotation0 final : public engine::Component {
protected:
    void OnEnable() override;
};

}  // namespace extras
