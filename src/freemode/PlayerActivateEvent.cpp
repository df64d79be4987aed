#include "PlayerActivateEvent.h"

#include <fmt/format.h>

#include "GlobalConditionC.h"
#include "app/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "input/Input.h"
#include "physics/PhysicsWorld.h"
#include "ui/Ui.h"

namespace freemode {

std::string PlayerActivateEvent::Prompt(std::string_view key) {
    return fmt::format("[{}] Check", key);
}

engine::Rect PlayerActivateEvent::PromptRect(int screenWidth, int screenHeight) {
    return {static_cast<float>(screenWidth / 2 - 50), static_cast<float>(screenHeight - 65), 100,
            50};
}

void PlayerActivateEvent::Awake() {
    if (!player)
        player = engine::Handle<engine::GameObject>(transform().root().gameObject());
}

void PlayerActivateEvent::Update() {
    if (GlobalConditionC::freezeAll)
        return;
    const auto* input = engine().TryGet<input::Input>();
    if (input && input->GetKeyDown(triggerKey)) {
        if (engine::GameObject* checked = Checked())
            Activate(*checked);
    }
    showUi_ = Checked() != nullptr;
}

engine::GameObject* PlayerActivateEvent::Checked() const {
    const auto* world = engine().TryGet<physics::PhysicsWorld>();
    if (!world)
        return nullptr;
    const auto hit = world->Raycast({transform().position(), transform().forward()}, checkDistance);
    engine::GameObject* object = hit ? hit->gameObject.get() : nullptr;
    return object && object->CompareTag(kTriggerTag) ? object : nullptr;
}

void PlayerActivateEvent::Activate(engine::GameObject& checked) {
    auto* activator = checked.GetComponent<kit::EventActivator>();
    if (!activator) {
        log().Info(fmt::format("PlayerActivateEvent: {} has no event activator", checked.name()));
        return;
    }
    activator->player = player;
    activator->ActivateTrigger();
}

void PlayerActivateEvent::OnGUI() {
    if (!showUi_ || GlobalConditionC::freezeAll)
        return;
    auto* widgets = engine().TryGet<ui::Ui>();
    if (!widgets)
        return;
    const auto* application = engine().TryGet<app::Application>();
    const app::Resolution screen =
        application ? application->screen() : app::Application::kDefaultScreen;
    widgets->gui().Label(PromptRect(screen.width, screen.height), Prompt(triggerKey), textStyle);
}

}  // namespace freemode
