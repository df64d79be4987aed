// A volume of the first career level: when the horse walks in, the joystick stops moving it
// and the camera-rotation hint shows in place of the joystick hint. It fires once.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "physics/TriggerReceiver.h"

namespace tutorial {

class lvl1tut_camrotate final : public engine::Component, public physics::TriggerReceiver {
public:
    engine::Handle<engine::GameObject> cam_move;
    engine::Handle<engine::GameObject> instruction;
    engine::Handle<engine::GameObject> joysticinstruction;

    void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace tutorial
