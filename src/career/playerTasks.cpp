#include "playerTasks.h"

#include "game/SetShown.h"
#include "physics/Collider.h"

namespace career {

void playerTasks::Prompt(const engine::GameObject& body, bool near) {
    if (body.CompareTag("Food")) {
        game::SetShown(lastinfo, !near);
        game::SetShown(eatinfo, near);
        game::SetShown(eat_Btn, near);
    }
    if (body.CompareTag("Water"))
        game::SetShown(water, near);
}

void playerTasks::OnTriggerEnter(physics::Collider& other) {
    Prompt(other.gameObject(), true);
}

void playerTasks::OnTriggerExit(physics::Collider& other) {
    Prompt(other.gameObject(), false);
}

}  // namespace career
