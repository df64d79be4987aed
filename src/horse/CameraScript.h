// Moves a camera (or any object) with respect to a point of interest: orbits it about the world
// up axis, or glides towards it until within a stopping distance.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace horse {

enum class CameraProperty { none = 0, Lerp = 1, RotateAround = 2 };

class CameraScript final : public engine::Component {
public:
    CameraProperty CamProperty = CameraProperty::none;
    engine::Handle<engine::GameObject> Target;
    float Speed = 0;  // orbit: degrees per second; glide: share of the way per second
    float StopDistance = 0;

    void Update() override;
};

}  // namespace horse
