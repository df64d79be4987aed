/*
 * The handler sets `atachted` on the published mate, which lets its Update act, and shows the home
 * volume, which lets homesleep fire.
 */
#include "mateon.h"

#include "LevelCalls.h"
#include "flow/SetShown.h"
#include "mateattachdetach.h"
#include "physics/Collider.h"

namespace career {

void mateon::OnTriggerEnter(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Animal"))
        return;
    flow::SetShown(am, true);
    HideHud();
    // With no mate published, the rest of the meeting still runs.
    if (mateattachdetach* mate = mateattachdetach::instance->get())
        mate->atachted = true;
    flow::SetShown(homecheck, true);
    gameObject().SetActive(false);
}

}  // namespace career
