/*
 * Enter and exit share Prompt and differ only in `near`, so leaving a body reverses what entering
 * it showed.
 */
#include "playerTasks.h"

#include "flow/SetShown.h"
#include "physics/Collider.h"

namespace career {

void playerTasks::Prompt(const engine::GameObject& body, bool near) {
    if (body.CompareTag("Food")) {
        // The earlier hint takes the opposite state, so it comes back when the horse leaves the
        // food.
        flow::SetShown(lastinfo, !near);
        flow::SetShown(eatinfo, near);
        flow::SetShown(eat_Btn, near);
    }
    if (body.CompareTag("Water"))
        flow::SetShown(water, near);
}

void playerTasks::OnTriggerEnter(physics::Collider& other) {
    Prompt(other.gameObject(), true);
}

void playerTasks::OnTriggerExit(physics::Collider& other) {
    Prompt(other.gameObject(), false);
}

}  // namespace career
