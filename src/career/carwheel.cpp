/*
 * Works on the objects listed in `barrail` and `wheel`, skipping empty handles and objects without
 * the needed component. Starting and stopping share `SpinWheels`, differing only in the rate.
 */
#include "carwheel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "extras/RotateObjectC.h"
#include "physics/Rigidbody.h"

namespace career {

void carwheel::runwheel() {
    // The smaller bound keeps a short list from being overrun; entries beyond `kCargo` are
    // ignored.
    for (std::size_t i = 0; i < std::min(kCargo, barrail.size()); ++i) {
        if (engine::GameObject* cargo = barrail[i].get()) {
            if (auto* body = cargo->GetComponent<physics::Rigidbody>())
                body->SetConstraints(physics::RigidbodyConstraints::None);
        }
    }
    SpinWheels(kSpin);
}

void carwheel::runwheelstop() {
    SpinWheels(0);
}

void carwheel::SpinWheels(float rate) {
    for (std::size_t i = 0; i < std::min(kWheels, wheel.size()); ++i) {
        if (engine::GameObject* w = wheel[i].get()) {
            if (auto* spin = w->GetComponent<extras::RotateObjectC>())
                spin->rotateZ = rate;
        }
    }
}

}  // namespace career
