#include "homesleep.h"

#include "flow/LevelOutcome.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "game/SetShown.h"
#include "physics/Collider.h"

namespace career {

void homesleep::OnTriggerEnter(physics::Collider& other) {
    // A decided level (the time-out, say) is not won by walking home afterwards.
    if (!other.gameObject().CompareTag("Animal") || !flow::OutcomeOpen())
        return;
    game::SetShown(heartparticle, false);
    flow::Timer::StopLevelClock();
    if (flow::QuestManager* outcome = flow::QuestManager::instance->get())
        outcome->ondestoycomplete();
    gameObject().SetActive(false);
}

}  // namespace career
