// A cart with loose cargo: runwheel sets its four wheels spinning and frees its three pieces of
// cargo to fall and roll; runwheelstop stops the wheels (the cargo stays free). The scene
// decides what calls them.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace career {

class carwheel final : public engine::Component {
public:
    static constexpr std::size_t kWheels = 4;
    static constexpr std::size_t kCargo = 3;
    static constexpr float kSpin = 100;  // degrees per second about each wheel's own z axis

    std::vector<engine::Handle<engine::GameObject>> wheel;    // each with a RotateObjectC
    std::vector<engine::Handle<engine::GameObject>> barrail;  // each with a Rigidbody
    bool movewheel = false;

    void runwheel();
    void runwheelstop();

private:
    void SpinWheels(float rate);
};

}  // namespace career
