// "FarShore": free mode's second map, across the lake from the farm, where the family's old
// friend lives. The character comes over from the farm through the teleporter on the lake's far
// bank and stands at the landing; a teleporter by the landing leads back to the farm's pier.
// Loaded without a character (a test, a direct load), its start makes one.
#include <memory>

#include "FarShore.h"
#include "FreeCharacter.h"
#include "FreeHorse.h"
#include "FreeTutorial.h"
#include "HorseFigure.h"
#include "MapDoors.h"
#include "SceneBuild.h"
#include "SceneBuilders.h"
#include "SceneMusic.h"
#include "WorldHorse.h"
#include "WorldLook.h"
#include "audio/Synth.h"
#include "engine/Engine.h"
#include "game/Scenes.h"
#include "graphics/RenderSettings.h"

namespace content {

namespace {

using engine::Vec3;

// The crossing lands at the south end of the shore, by the teleporter home.
constexpr Vec3 kStart{0, 0.05f, 0};
constexpr Vec3 kToTheFarm{0, 0, -40};
constexpr Vec3 kLanding{0, 0.05f, -27};

}  // namespace

void BuildFarShoreScene(engine::Engine& engine) {
    SceneBuild build(engine, game::Scenes::kFarShore);
    const WorldLook look = WorldLook::Make();
    ApplySkyAndFog(engine.Get<graphics::RenderSettings>(), look);
    const engine::TemplateRef figure = HorseFigureTemplate();
    // First: the rest of the map wakes to find the character.
    engine::GameObject* arrived = engine.FindWithTag("Player");
    MapDoors::PlaceStart(engine, kStart, 0, FreeCharacter::Template(look, figure));
    FarShore::BuildWorld(build, look);
    FreeHorse::BuildDatabase(build, look, figure);
    FarShore::BuildStory(build, look, figure);
    // The farm's tutorial is done by now: its canvas brings the HUD's frame, "Map" and "?".
    BuildFreeTutorial(build);
    AddSceneMusic(engine, audio::Synth(engine.log()).Tone("ShoreHum", 196, 2, 0.15f));
    BuildWorldCamera(build, false);
    MapDoors::PlaceTeleporter(engine, look, "ToTheFarm", kToTheFarm, game::Scenes::kMainScene,
                              MapDoors::kLakePier);
    // Facing up the shore, away from the teleporter.
    MapDoors::PlaceArrival(engine, MapDoors::kFerryLanding, kLanding, 0);
    if (arrived)
        FreeCharacter::Join(build, *arrived);
    build.Wire();
}

}  // namespace content
