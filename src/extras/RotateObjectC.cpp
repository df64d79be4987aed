#include "RotateObjectC.h"

#include <fmt/format.h>

#include "engine/Engine.h"

namespace extras {

void RotateObjectC::Update() {
    const engine::Vec3 rate{rotateX, rotateY, rotateZ};
    if (!rate.IsFinite()) {
        // A broken setting would turn the whole transform into NaN; hold still instead.
        if (!toldBadRate_) {
            toldBadRate_ = true;
            log().Error(fmt::format("RotateObjectC on '{}': rotation rates must be numbers",
                                    gameObject().name()));
        }
        return;
    }
    transform().Rotate(rate * time().deltaTime(), true);
}

}  // namespace extras
