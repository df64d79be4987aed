// Turns the camera pad's drag into an orbit of the view around the horse: while a finger drags
// the pad sideways, the camera mover orbits at up to `orbitSpeed` degrees per second; let go,
// and it stays where it was turned to.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "horse/CameraScript.h"
#include "kit/CameraInputMapper.h"

namespace horse {

class CamMoveOrbit final : public engine::Component {
public:
    engine::Handle<kit::CameraInputMapper> pad;
    engine::Handle<horse::CameraScript> mover;
    float orbitSpeed = 120;

    void Update() override;
};

}  // namespace horse
