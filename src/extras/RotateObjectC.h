// Spins its object steadily about the object's own axes: a prop, a coin, a marker.
#pragma once

#include "engine/Component.h"

namespace extras {

class RotateObjectC : public engine::Component {
public:
    // Degrees per second about the object's own x, y and z axes.
    float rotateX = 0;
    float rotateY = 5;
    float rotateZ = 0;

protected:
    void Update() override;

private:
    bool toldBadRate_ = false;
};

}  // namespace extras
