#include "homesleep.h"

#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "game/SetShown.h"
#include "physics/Collider.h"

namespace career {

void homesleep::OnTriggerEnter(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Animal"))
        return;
    game::SetShown(heartparticle, false);
    flow::Timer::StopLevelClock();
    if (flow::QuestManager* outcome = flow::QuestManager::instance->get())
        outcome->ondestoycomplete();
    gameObject().SetActive(false);
}

}  // namespace career
