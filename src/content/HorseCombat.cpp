#include "HorseCombat.h"

#include <string>
#include <vector>

#include "MeshShape.h"
#include "SceneWidgets.h"
#include "TriggerVolume.h"
#include "combat/Status.h"
#include "engine/Engine.h"
#include "graphics/Primitives.h"
#include "horse/PlayerDeathModel.h"
#include "kit/AttackTrigger.h"

namespace content {

namespace {

// What is left of the horse: its body lying on the grass, in one of three poses that the saved
// "playercount" picks (PlayerDeathModel).
engine::TemplateRef FallenHorseTemplate(const graphics::MaterialRef& coat) {
    const graphics::MeshRef body = graphics::Primitives::Box({1.6f, 0.7f, 2.0f});
    return engine::MakeTemplate("FallenHorse", [=](engine::GameObject& root) {
        std::vector<engine::Handle<engine::GameObject>> models;
        constexpr float kRoll[] = {0, 90, -90};  // on its belly, on either side
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& pose = AddShapeChild(
                root, i == 0 ? "Body" : "Body" + std::to_string(i), {0, 0.35f, 0}, body, coat);
            pose.transform().SetLocalEulerAngles({0, 0, kRoll[i]});
            models.emplace_back(pose);
        }
        root.AddComponentWith<horse::PlayerDeathModel>(
            [&](horse::PlayerDeathModel& m) { m.models = models; });
    });
}

}  // namespace

void HorseCombat::AddStatus(engine::GameObject& horse, const WorldLook& look,
                            const std::function<void(combat::Status&)>& tune) {
    horse.AddComponentWith<combat::Status>([&](combat::Status& s) {
        s.maxHealth = kHealth;
        s.health = kHealth;
        s.atk = kKick;
        s.deathBody = FallenHorseTemplate(look.coat);
        if (tune)
            tune(s);
    });
}

void HorseCombat::AddKick(engine::GameObject& horse) {
    // Reaches from the horse's chest to a little over two metres ahead, a horse's width and more.
    engine::GameObject& volume = AddChild(horse, "attackVolume");
    volume.transform().SetLocalPosition({0, 1, 1.6f});
    AddBox(volume, {.size = {2.4f, 2, 2.6f}, .trigger = true});
    volume.AddComponent<kit::AttackTrigger>();
}

}  // namespace content
