#include "PlaceholderGoal.h"

#include "engine/Engine.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "physics/Collider.h"

namespace content {

void PlaceholderGoal::OnTriggerEnter(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Animal"))
        return;
    log().Info(kReachedLine);
    if (flow::Timer* clock = flow::Timer::Insatnce->get())
        clock->timerIsRunning = false;
    if (flow::QuestManager* outcome = flow::QuestManager::instance->get())
        outcome->onsleepcomplete();
    gameObject().SetActive(false);
}

}  // namespace content
