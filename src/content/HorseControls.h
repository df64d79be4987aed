// The horse's touch controls on a HUD, the same in free mode and in the levels: the run and
// jump buttons (held), the sprint toggle, the camera pad and the tap-to-attack's bite picture.
// The movement joystick is the HUD's own.
#pragma once

#include "engine/GameObject.h"
#include "kit/BoolEvent.h"
#include "kit/CameraInputMapper.h"
#include "ui/Image.h"

namespace content {

struct HorseControls {
    engine::GameObject& run_btn;
    engine::GameObject& jump_btn;
    engine::GameObject& sprint_btn;
    kit::CameraInputMapper& cammove;
    ui::Image& biteImage;
};

// The buttons and the pad go under `controls`; the bite picture, full screen and hidden, under
// `overlay`. The sprint toggle raises `sprint`.
HorseControls AddHorseControls(engine::GameObject& controls, engine::GameObject& overlay,
                               const kit::BoolEventRef& sprint);

// Gives the camera the pad: its follow camera frames the pad's target when one is set, and a
// sideways drag orbits it around the horse.
void ConnectCameraPad(engine::GameObject& camera, kit::CameraInputMapper& pad);

}  // namespace content
