/*
 * Flips the camera object from its own active flag, once per key press, so a change made elsewhere
 * is taken into account.
 */
#include "MinimapOnOffC.h"

#include "engine/Engine.h"
#include "input/Input.h"

namespace extras {

void MinimapOnOffC::Update() {
    if (!engine().Get<input::Input>().GetKeyDown("m"))
        return;
    if (engine::GameObject* cam = minimapCam.get())
        cam->SetActive(!cam->activeSelf());
}

}  // namespace extras
