/*
 * Swaps the joystick hint for the camera hint when a collider tagged "Animal" enters, after
 * blocking both stick axes; objects that are not set are passed over.
 */
#include "lvl1tut_camrotate.h"

#include "engine/Engine.h"
#include "flow/GUIFunctions.h"
#include "physics/Collider.h"

namespace tutorial {

void lvl1tut_camrotate::OnTriggerEnter(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Animal"))
        return;
    if (flow::GUIFunctions* gui = flow::GUIFunctions::Instance->get()) {
        if (input::VirtualJoystick* stick = gui->joystickk.get()) {
            stick->blockHorizontal = true;
            stick->blockVertical = true;
        }
    }
    if (engine::GameObject* o = cam_move.get())
        o->SetActive(true);
    if (engine::GameObject* o = instruction.get())
        o->SetActive(true);
    if (engine::GameObject* o = joysticinstruction.get())
        o->SetActive(false);
    // Switching its own object off last keeps a later entry from repeating the swap.
    gameObject().SetActive(false);
}

}  // namespace tutorial
