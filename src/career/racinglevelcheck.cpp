/*
 * Decides a race at its finish volume. OnTriggerEnter takes the first runner with a known tag,
 * sets `decided_` and lets Finish stop the scene at once. The popup is left to the OpenPopup
 * coroutine, which carries the result through the wait. The volume does not switch itself off,
 * because the coroutine belongs to it; `decided_` is what turns later runners away.
 */
#include "racinglevelcheck.h"

#include "engine/Engine.h"
#include "flow/GUIFunctions.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "physics/Collider.h"

namespace career {

namespace {

// An empty handle is skipped, which is what makes the extra opponents optional.
void Stop(const engine::Handle<animation::Animator>& runner) {
    if (animation::Animator* animator = runner.get())
        animator->SetBool("run", false);
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get())
        o->SetActive(shown);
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
        Show(extraoff, false);
        Show(chechpoint, false);
    }
}

void racinglevelcheck::Finish() {
    Stop(ai_horseanima1);
    Stop(ai_horseanima2);
    Stop(ai_horseanima3);
    if (flow::Timer* clock = flow::Timer::Insatnce->get())
        clock->timerIsRunning = false;
    if (flow::GUIFunctions* gui = flow::GUIFunctions::Instance->get())
        gui->onHideHud();
    Stop(ai_horseanima);
    Show(maincam, false);
    if (flow::QuestManager* outcome = flow::QuestManager::instance->get()) {
        Show(outcome->successcam, true);
        Show(outcome->successcam2, true);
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
