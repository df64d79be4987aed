#include "FreeCharacter.h"

#include <memory>

#include "FreeGameOver.h"
#include "FreeHorse.h"
#include "FreeHud.h"
#include "WorldHorse.h"
#include "WorldPaths.h"
#include "combat/AreaSpawner.h"
#include "engine/Engine.h"
#include "extras/DontDestroyOnloadC.h"
#include "horse/CamMoveOrbit.h"
#include "horse/CameraScript.h"
#include "kit/FollowCamera.h"
#include "kit/Inventory.h"
#include "kit/QuestProgress.h"
#include "kit/SkillWindow.h"

namespace content {

namespace {

// The map's camera turns to the new horse and reads its HUD's camera pad (a retry's horse
// brings a new pad: the fallen one's went with its HUD). The follow camera's target is the
// placement's business (SpawnPlayerC, the retry).
void TakeOverCamera(SceneBuild& build, engine::GameObject& horse) {
    engine::GameObject* camera = build.engine().FindWithTag("MainCamera");
    if (!camera) {
        build.engine().log().Error(horse.name() + ": no main camera to follow the character");
        return;
    }
    if (auto* follow = camera->GetComponent<kit::FollowCamera>())
        build.Link(*follow, "inputMapper", follow->inputMapper, WorldPaths::kCameraPad);
    if (auto* orbit = camera->GetComponent<horse::CamMoveOrbit>())
        build.Link(*orbit, "pad", orbit->pad, WorldPaths::kCameraPad);
    if (auto* mover = camera->GetComponent<horse::CameraScript>())
        mover->Target = engine::Handle<engine::GameObject>(horse);
}

}  // namespace

engine::TemplateRef FreeCharacter::Template(const WorldLook& look,
                                            const engine::TemplateRef& figure) {
    auto self = std::make_shared<std::weak_ptr<const engine::Template>>();
    engine::TemplateRef character =
        engine::MakeTemplate("Horse", [look, figure, self](engine::GameObject& horse) {
            engine::Engine& engine = horse.engine();
            // The map is there to be named; so is what came along from an earlier copy.
            SceneBuild build(engine, engine.activeScene(), SceneBuild::Scope::WholeScene);
            const auto sprint = std::make_shared<kit::BoolEvent>();
            BuildWorldHorse(build, horse, look, figure, sprint, false);
            BuildFreeModeHud(build, sprint);
            Join(build, horse);
            TakeOverCamera(build, horse);
            build.Wire();
            FreeGameOver::Arm(horse, self->lock());
            horse.AddComponent<extras::DontDestroyOnloadC>();
        });
    *self = character;
    return character;
}

void FreeCharacter::Join(SceneBuild& build, engine::GameObject& character) {
    constexpr const char* kDatabase = "/Database";
    const auto link = [&]<typename T>(T* part, auto field, const char* name) {
        if (part)
            build.Link(*part, name, part->*field, kDatabase);
        else
            build.engine().log().Error(character.name() + ": no " + name + " reader to join");
    };
    link(character.GetComponent<kit::Inventory>(), &kit::Inventory::database, "database");
    link(character.GetComponent<kit::QuestProgress>(), &kit::QuestProgress::questDataBase,
         "questDataBase");
    link(character.GetComponent<kit::SkillWindow>(), &kit::SkillWindow::database, "database");
    if (!build.Names("/farmAnimals"))
        return;  // a map without the farm's regions
    auto* regions = character.GetComponent<combat::AreaSpawner>();
    if (!regions) {
        build.engine().log().Error(character.name() + ": no region switch to give the regions");
        return;
    }
    build.Link(*regions, "farmAnimals", regions->farmAnimals, "/farmAnimals");
    build.Link(*regions, "jungleAnimals", regions->jungleAnimals, "/jungleAnimals");
    build.Link(*regions, "jungle2Animals", regions->jungle2Animals, "/jungle2Animals");
    build.Link(*regions, "hillAnimals", regions->hillAnimals, "/hillAnimals");
    build.Link(*regions, "waterAnimals", regions->waterAnimals, "/waterAnimals");
}

}  // namespace content
