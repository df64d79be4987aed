// Holds the world 20 seconds of game time after its object is shown, and lets it go when the
// object is hidden. Hidden sooner, nothing is held: the wait stops with its object.
#pragma once

#include "engine/Component.h"

namespace career {

class TimeStoper final : public engine::Component {
public:
    static constexpr float kDelay = 20;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Freeze();
};

}  // namespace career
