// The sprint toggle on the HUD: each press switches the horse's sprint on or off through the
// animal controller's shared sprint event, and the button shows the state by its sprite and a
// slightly larger size. It starts off each time its scene loads.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "kit/BoolEvent.h"

namespace horse {

class SprintButtonBehaviour final : public engine::Component {
public:
    static constexpr float kPressedGrowth = 1.15f;

    kit::BoolEventRef EventToInvoke;
    std::string normalSprite;
    std::string pressedSprite;
    engine::Vec3 normalScale;
    engine::Vec3 pressedScale;
    bool state = false;

    void OnPressedDown();

protected:
    void Awake() override;
};

}  // namespace horse
