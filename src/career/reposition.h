// On career level 5 only: 3 seconds (scaled time) after its object first shows, it moves that
// object 2 units along the world Z axis. Elsewhere it does nothing.
#pragma once

#include "engine/Component.h"

namespace career {

class reposition final : public engine::Component {
public:
    static constexpr int kLevel = 5;
    static constexpr float kDelay = 3;
    static constexpr float kShift = 2;

protected:
    void Start() override;

private:
    engine::Routine Shift();
};

}  // namespace career
