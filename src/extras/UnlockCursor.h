// Unlocks and shows the cursor when it starts.
#pragma once

#include "engine/Component.h"

namespace extras {

class UnlockCursor final : public engine::Component {
public:
    void Start() override;
};

}  // namespace extras
