#include "countdown.h"

#include <string>

#include "engine/Engine.h"
#include "flow/GUIFunctions.h"
#include "flow/Timer.h"

namespace career {

void countdown::Start() {
    ShowCount();
    StartCoroutine(CountDown(kFrom));
}

void countdown::ShowCount() {
    if (ui::Text* text = counttext.get())
        text->text = std::to_string(count);
}

engine::Routine countdown::CountDown(int from) {
    count = from;
    ShowCount();
    while (count > 0) {
        co_await engine::WaitForSeconds{1};
        --count;
        ShowCount();
    }
    Release();
}

void countdown::Release() {
    if (flow::Timer* clock = flow::Timer::Insatnce->get())
        clock->timerIsRunning = true;
    flow::GUIFunctions::ShowLevelHud();
    for (const auto* runner : {&aianim, &ai1, &ai2, &ai3}) {
        if (animation::Animator* animator = runner->get())
            animator->SetBool("run", true);
    }
    gameObject().SetActive(false);
}

}  // namespace career
