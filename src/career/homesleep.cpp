/*
 * One trigger handler ends the task for the horse: it stops the clock before it reports the
 * outcome, and switches its own volume off last.
 */
#include "homesleep.h"

#include "LevelCalls.h"
#include "flow/QuestManager.h"
#include "flow/SetShown.h"
#include "physics/Collider.h"

namespace career {

void homesleep::OnTriggerEnter(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Animal"))
        return;
    flow::SetShown(heartparticle, false);
    StopLevelClock();
    if (flow::QuestManager* outcome = flow::QuestManager::instance->get())
        outcome->ondestoycomplete();
    gameObject().SetActive(false);
}

}  // namespace career
