#include "nextwait.h"

#include "engine/Engine.h"
#include "flow/GUIFunctions.h"
#include "game/SetShown.h"

namespace career {

void nextwait::Start() {
    StartCoroutine(Reveal());
}

engine::Routine nextwait::Reveal() {
    co_await engine::WaitForSeconds{kDelay};
    game::SetShown(nextobj, true);
    game::SetShown(runbtn, true);
    if (flow::GUIFunctions* gui = flow::GUIFunctions::Instance->get()) {
        if (input::VirtualJoystick* stick = gui->joystickk.get()) {
            stick->blockHorizontal = false;
            stick->blockVertical = false;
        }
    }
    // Last: the routine belongs to this object.
    gameObject().SetActive(false);
}

}  // namespace career
