// Locks and hides the cursor when it starts.
#pragma once

#include "engine/Component.h"

namespace extras {

class LockMouseC final : public engine::Component {
public:
    void Start() override;
};

}  // namespace extras
