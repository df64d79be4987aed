#include "TutorialScript.h"

#include "animation/Animation.h"
#include "engine/Engine.h"
#include "game/PrefKeys.h"
#include "input/Input.h"

namespace tutorial {

void TutorialScript::Awake() {
    tutorialAccess = prefs().GetString(game::Keys::tutorialAccess);
}

void TutorialScript::Start() {
    if (tutorialAccess == kDone) {
        // The parts of the HUD it would reveal one by one are all there at once.
        Show(health);
        if (minimap)
            minimap->SetActive(true);
        Show(panel);
        Show(infoButton);
        log().Info("The guided tutorial was done on an earlier visit");
        return;
    }
    StartStep(0);
}

void TutorialScript::StartStep(int index) {
    step_ = index;
    held_ = false;
    switch (index) {
        case 0:
            StartCoroutine(WaitForWalk());
            break;
        case 1:
            StartCoroutine(WaitForMiniMap());
            break;
        case 2:
            StartCoroutine(WaitForNotifier());
            break;
        case 3:
            StartCoroutine(WaitForPanel());
            break;
        case 4:
            StartCoroutine(WaitForInfoButton());
            break;
        case 5:
            StartCoroutine(WaitForQuest());
            break;
        default:
            StartCoroutine(Quest0());
            break;
    }
}

void TutorialScript::Break() {
    if (auto* input = engine().TryGet<input::Input>())
        input->SetCursorLocked(false);
    if (TutorialBox)
        TutorialBox->gameObject().SetActive(true);
    else
        log().Error(gameObject().name() + ": TutorialScript has no tutorial box to show");
    time().SetTimeScale(0);
    held_ = true;
}

void TutorialScript::Run() {
    if (TutorialBox)
        TutorialBox->gameObject().SetActive(false);
    time().SetTimeScale(1);
    if (auto* input = engine().TryGet<input::Input>())
        input->SetCursorLocked(true);
    if (!held_ || step_ < 0)
        return;
    if (step_ + 1 < kSteps) {
        StartStep(step_ + 1);
    } else {
        held_ = false;
        prefs().SetString(game::Keys::tutorialAccess, kDone);
        log().Info("The guided tutorial is over");
    }
}

void TutorialScript::Show(const engine::Handle<ui::Image>& image) {
    if (image)
        image->gameObject().SetActive(true);
}

engine::Routine TutorialScript::RevealThenHold(float seconds, std::function<void()> reveal) {
    co_await engine::WaitForSeconds{seconds};
    if (reveal)
        reveal();
    Break();
}

engine::Routine TutorialScript::WaitForWalk() {
    co_await RevealThenHold(2, [this] { Show(health); });
}

engine::Routine TutorialScript::WaitForMiniMap() {
    co_await RevealThenHold(1, [this] {
        if (minimap)
            minimap->SetActive(true);
    });
}

engine::Routine TutorialScript::WaitForNotifier() {
    co_await engine::WaitForSeconds{1};
    // Closed until now: an empty bar tells the player nothing.
    Show(notifier);
    engine::GameObject* holder = notifier ? &notifier->gameObject() : nullptr;
    ui::Text* text = holder ? holder->GetComponentInChildren<ui::Text>() : nullptr;
    auto* clips = holder ? holder->GetComponentInChildren<animation::Animation>() : nullptr;
    if (text)
        text->text = std::string(kNotifierText);
    if (clips)
        clips->Play(kNotifierClip);
    if (!text || !clips)
        log().Error(gameObject().name() + ": the quest notifier lacks its text or its animation");
    co_await RevealThenHold(1, nullptr);
}

engine::Routine TutorialScript::WaitForPanel() {
    co_await RevealThenHold(1, [this] { Show(panel); });
}

engine::Routine TutorialScript::WaitForInfoButton() {
    co_await RevealThenHold(1, [this] { Show(infoButton); });
}

engine::Routine TutorialScript::WaitForQuest() {
    co_await RevealThenHold(0.5f, nullptr);
}

engine::Routine TutorialScript::Quest0() {
    co_await RevealThenHold(0.5f, nullptr);
}

}  // namespace tutorial
