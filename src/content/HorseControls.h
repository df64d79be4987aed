// The horse's touch controls on a HUD, the same in free mode and in the levels: the run and
// jump buttons (held), the sprint toggle, the camera pad "cammove" and the tap-to-attack's bite
// picture "biteImage". The movement joystick is the HUD's own. The camera and the horse find
// the pad and the picture by path (WorldPaths.h).
#pragma once

#include "SceneBuild.h"
#include "engine/GameObject.h"
#include "kit/BoolEvent.h"

namespace content {

// The buttons and the pad go under `controls`; the bite picture, full screen and hidden, under
// `overlay`. The sprint toggle raises `sprint`.
void AddHorseControls(SceneBuild& build, engine::GameObject& controls, engine::GameObject& overlay,
                      const kit::BoolEventRef& sprint);

}  // namespace content
