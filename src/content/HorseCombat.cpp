#include "HorseCombat.h"

#include "MeshShape.h"
#include "SceneWidgets.h"
#include "combat/Status.h"
#include "engine/Engine.h"
#include "flow/GUIFunctions.h"
#include "graphics/Primitives.h"
#include "kit/AttackTrigger.h"
#include "physics/BoxCollider.h"
#include "ui/Button.h"

namespace content {

namespace {

// What is left of the horse: its body lying on the grass.
engine::TemplateRef FallenHorseTemplate(const graphics::MaterialRef& coat) {
    const graphics::MeshRef body = graphics::Primitives::Box({1.6f, 0.7f, 2.0f});
    return engine::MakeTemplate("FallenHorse", [=](engine::GameObject& root) {
        AddShapeChild(root, "Body", {0, 0.35f, 0}, body, coat);
    });
}

}  // namespace

void HorseCombat::AddStatus(engine::GameObject& horse, const WorldLook& look) {
    horse.AddComponentWith<combat::Status>([&](combat::Status& s) {
        s.maxHealth = kHealth;
        s.health = kHealth;
        s.atk = kKick;
        s.deathBody = FallenHorseTemplate(look.coat);
    });
}

void HorseCombat::AddKick(engine::GameObject& horse, flow::GUIFunctions& gui) {
    // Reaches from the horse's chest to a little over two metres ahead, a horse's width and more.
    engine::GameObject& volume = AddChild(horse, "attackVolume");
    volume.transform().SetLocalPosition({0, 1, 1.6f});
    auto& box = volume.AddComponent<physics::BoxCollider>();
    box.SetSize({2.4f, 2, 2.6f});
    box.SetIsTrigger(true);
    auto& kick = volume.AddComponent<kit::AttackTrigger>();
    engine::GameObject* button = gui.attack_btn.get();
    if (auto* press = button ? button->GetComponent<ui::Button>() : nullptr) {
        press->onClick.AddListener(ui::kNoOwner,
                                   [trigger = engine::Handle<kit::AttackTrigger>(kick)] {
                                       if (kit::AttackTrigger* t = trigger.get())
                                           t->Attack();
                                   });
    }
}

}  // namespace content
