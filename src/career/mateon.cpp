#include "mateon.h"

#include "flow/GUIFunctions.h"
#include "game/SetShown.h"
#include "mateattachdetach.h"
#include "physics/Collider.h"

namespace career {

void mateon::OnTriggerEnter(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Animal"))
        return;
    game::SetShown(am, true);
    flow::GUIFunctions::HideLevelHud();
    if (mateattachdetach* mate = mateattachdetach::instance->get())
        mate->atachted = true;
    game::SetShown(homecheck, true);
    gameObject().SetActive(false);
}

}  // namespace career
