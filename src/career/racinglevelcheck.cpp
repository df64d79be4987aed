#include "racinglevelcheck.h"

#include "engine/Engine.h"
#include "flow/GUIFunctions.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "game/SetShown.h"
#include "physics/Collider.h"

namespace career {

namespace {

// An empty handle is skipped, which is what makes the extra opponents optional.
void Stop(const engine::Handle<animation::Animator>& runner) {
    if (animation::Animator* animator = runner.get())
        animator->SetBool("run", false);
}

}  // namespace

void racinglevelcheck::OnTriggerEnter(physics::Collider& other) {
    const engine::GameObject& runner = other.gameObject();
    const bool won = runner.CompareTag("Animal");
    if (decided_ || (!won && !runner.CompareTag("AI")))
        return;
    decided_ = true;
    Finish();
    StartCoroutine(OpenPopup(won));
    if (won) {
        game::SetShown(extraoff, false);
        game::SetShown(chechpoint, false);
    }
}

void racinglevelcheck::Finish() {
    Stop(ai_horseanima1);
    Stop(ai_horseanima2);
    Stop(ai_horseanima3);
    flow::Timer::StopLevelClock();
    flow::GUIFunctions::HideLevelHud();
    Stop(ai_horseanima);
    game::SetShown(maincam, false);
    if (flow::QuestManager* outcome = flow::QuestManager::instance->get()) {
        game::SetShown(outcome->successcam, true);
        game::SetShown(outcome->successcam2, true);
    }
}

engine::Routine racinglevelcheck::OpenPopup(bool won) {
    co_await engine::WaitForSeconds{kPopupDelay};
    // Looked up after the wait, not before it: if the HUD has gone by then, no popup opens.
    flow::GUIFunctions* gui = flow::GUIFunctions::Instance->get();
    if (!gui)
        co_return;
    if (won)
        gui->onSucesspopup();
    else
        gui->onFailpopup();
}

}  // namespace career
