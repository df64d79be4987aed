#include "cagepencheck.h"

#include "flow/LevelOutcome.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "physics/Collider.h"

namespace career {

void cagepencheck::OnTriggerEnter(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Animal") || !flow::OutcomeOpen())
        return;
    flow::QuestManager* outcome = flow::QuestManager::instance->get();
    if (!outcome || outcome->deathcounts < kKillsNeeded)
        return;
    flow::Timer::StopLevelClock();
    // Disarmed before the report: the pen fires once.
    gameObject().SetActive(false);
    outcome->ondestoycomplete();
}

}  // namespace career
