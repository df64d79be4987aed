#include "FreeGameOver.h"

#include "TriggerVolume.h"
#include "combat/Status.h"
#include "extras/hideUnhideOnEnableDisable.h"
#include "freemode/CheckPointC.h"
#include "freemode/GameOverC.h"

namespace content {

namespace {

using engine::Vec3;

// Where the horse starts (so a game over before any other checkpoint retries there) and in the
// yard between the stable and the house.
constexpr Vec3 kCheckPoints[] = {{0, 0, 0}, {-26, 0, 18}};

}  // namespace

void FreeGameOver::Arm(engine::GameObject& horse, const engine::TemplateRef& character) {
    auto* status = horse.GetComponent<combat::Status>();
    if (!status || !status->deathBody) {
        horse.engine().log().Error(horse.name() +
                                   ": no status with a death body to end in a game over");
        return;
    }
    // What it leaves where it fell, with the game-over box on it: the retry removes both.
    status->deathBody = engine::MakeTemplate(
        status->deathBody->name, [fallen = status->deathBody, character](engine::GameObject& root) {
            fallen->build(root);
            // The HUD (with its weather) and the minimap were wired to the horse that fell: they go
            // with it, and the retry's horse brings its own.
            engine::Engine& engine = root.engine();
            for (const char* wired : {"/Canvas", "/Weather", "/MinimapCamera"}) {
                if (engine::GameObject* gone = engine.Find(wired))
                    engine.Destroy(gone);
            }
            // The map's own screens (the story's and the tutorial's) step aside for the box
            // until the retry takes the body away.
            root.AddComponentWith<extras::hideUnhideOnEnableDisable>([&](auto& h) {
                for (const char* screen : {"/StoryCanvas", "/TutorialCanvas"}) {
                    if (engine::GameObject* shown = engine.Find(screen))
                        h.objects.emplace_back(*shown);
                }
            });
            root.AddComponentWith<freemode::GameOverC>([&](freemode::GameOverC& g) {
                g.player = character;
                g.useLegacyUi = true;
            });
        });
}

void FreeGameOver::BuildCheckPoints(engine::Engine& engine) {
    for (const Vec3 at : kCheckPoints) {
        engine::GameObject& point = engine.CreateObject("CheckPoint");
        point.transform().SetPosition(at);
        AddBox(point, {.size = {4, 2, 4}, .center = {0, 1, 0}, .trigger = true});
        point.AddComponent<freemode::CheckPointC>();
    }
}

}  // namespace content
