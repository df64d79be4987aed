// A delayed reveal of the guidance: 6 seconds (scaled time) after its object first shows, the
// next object and the run button appear, its own object hides and the HUD joystick moves the
// horse again, all in one frame. It acts once in its life.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace career {

class nextwait final : public engine::Component {
public:
    static constexpr float kDelay = 6;

    engine::Handle<engine::GameObject> nextobj;
    engine::Handle<engine::GameObject> runbtn;

protected:
    void Start() override;

private:
    engine::Routine Reveal();
};

}  // namespace career
