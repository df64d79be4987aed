#include "horsesleep.h"

#include "flow/GUIFunctions.h"
#include "flow/LevelOutcome.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "physics/Collider.h"

namespace career {

void horsesleep::OnTriggerEnter(physics::Collider& other) {
    if (!other.gameObject().CompareTag("Animal") || a || !flow::OutcomeOpen())
        return;
    flow::Timer::StopLevelClock();
    a = true;
    if (ui::Image* fade = fadar.get())
        fade->gameObject().SetActive(true);
    if (animation::Animator* anim = horseanim.get())
        anim->Play(kSleepState);
    flow::GUIFunctions::HideLevelHud();
    if (flow::QuestManager* outcome = flow::QuestManager::instance->get())
        outcome->onsleepcomplete();
    gameObject().SetActive(false);
}

}  // namespace career
