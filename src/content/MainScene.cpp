// The world, for all three modes: the countryside (farm, hills, jungle, water) around the
// levels' meadow, with a few rocks, the horse on the HUD controls with a camera behind it. In
// career and race mode the level frame stands on it (LevelFrame.h), and only the chosen level's
// objects play beside that shared world. Free mode has props of its own: a feeding spot with a
// spinning marker, a ball to tap-to-attack, a foal pacing around a rock, a bobbing pick-up that
// chimes and vanishes when the horse touches it; there the horse is the character
// (FreeCharacter.h: made by the map's start, or come from the far shore with its HUD) in the
// open world (FreeWorld.h), and a teleporter across the lake leads to the far shore
// (FarShoreScene.cpp).
// Built in two phases: every piece first, then the references between them by path
// (WorldPaths.h), so no builder depends on which was built before it.
#include <memory>
#include <string>

#include "Countryside.h"
#include "FerryRaft.h"
#include "FreeCharacter.h"
#include "FreeGameOver.h"
#include "FreeHorse.h"
#include "FreeStory.h"
#include "FreeTutorial.h"
#include "FreeWorld.h"
#include "HorseFigure.h"
#include "LevelFrame.h"
#include "MapDoors.h"
#include "MeshShape.h"
#include "Obstacle.h"
#include "SceneBuild.h"
#include "SceneBuilders.h"
#include "SceneMusic.h"
#include "SceneWidgets.h"
#include "TriggerVolume.h"
#include "Waypoint.h"
#include "WorldHorse.h"
#include "WorldLook.h"
#include "WorldPaths.h"
#include "animation/Animation.h"
#include "audio/AudioSource.h"
#include "audio/Synth.h"
#include "combat/Status.h"
#include "engine/Engine.h"
#include "extras/DestroyObjectC.h"
#include "extras/DestroyOnPlayerTrigger.h"
#include "extras/Rotate.h"
#include "extras/RotateObjectC.h"
#include "extras/ShakeCameraC.h"
#include "extras/UpDownObjectC.h"
#include "freemode/FoalPatrol.h"
#include "game/Mode.h"
#include "game/Scenes.h"
#include "graphics/Primitives.h"
#include "horse/FoodSpot.h"
#include "nav/NavMeshAgent.h"
#include "nav/NavSurface.h"
#include "physics/CharacterController.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace content {

namespace {

using engine::Vec3;

// The layout, in metres; the ground's top is y = 0. The horse's first walks (straight ahead,
// and over to the food) cross open grass; the foal's points lie on either side of a rock.
constexpr Vec3 kGroundSize{80, 1, 80};
constexpr Vec3 kFoodSpot{10, 0, 10};
constexpr Vec3 kFoalStart{-9, 0, 4};
constexpr Vec3 kFoalPointA{-10, 0, 15};
constexpr Vec3 kFoalPointB{-10, 0, 5};
// In view of the camera at the start, off the horse's first walks and the foal's path.
constexpr Vec3 kBallStart{-4, 0.5f, 6};
constexpr float kBallRadius = 0.5f;
// Behind the start, off the walks to the food and the foal's path: the horse meets it by
// turning round.
constexpr Vec3 kPickUpStart{0, 1, -7};

struct RockPlace {
    const char* name;
    Vec3 groundPoint;
    Vec3 size;
    float yaw;
};
constexpr RockPlace kRocks[] = {
    {"FoalRock", {-10, 0, 10}, {5, 2, 1.5f}, 0},
    {"Rock", {8, 0, -6}, {3, 2, 3}, 30},
    {"LongRock", {-6, 0, -12}, {6, 1.5f, 2}, -15},
};

// Free mode's enemies and pets walk the whole flat inside the walls.
constexpr Vec3 kFreeWalkable{200, 1, 200};

void BuildGround(engine::Engine& engine, const WorldLook& look, bool inLevel) {
    engine::GameObject& ground = engine.CreateObject("Ground");
    ground.transform().SetPosition({0, -kGroundSize.y / 2, 0});
    AddBox(ground, {.size = kGroundSize});
    ground.AddComponentWith<nav::NavSurface>(
        [&](nav::NavSurface& n) { n.size = inLevel ? kGroundSize : kFreeWalkable; });
    AddMeshShape(ground, graphics::Primitives::Box(kGroundSize), look.grass);
}

void BuildRocks(engine::Engine& engine, const WorldLook& look) {
    const engine::TemplateRef rock = ObstacleTemplate(look.rock);
    for (const RockPlace& place : kRocks)
        PlaceObstacle(engine, rock, place.name, place.groundPoint, place.size, place.yaw);
}

void BuildFoodSpot(engine::Engine& engine, const WorldLook& look) {
    engine::GameObject& spot = engine.CreateObject("FoodSpot");
    spot.SetTag("Food");
    spot.transform().SetPosition(kFoodSpot);
    AddBox(spot, {.size = {4, 2, 4}, .center = {0, 1, 0}, .trigger = true});
    spot.AddComponentWith<horse::FoodSpot>([&](horse::FoodSpot& f) {
        f.eatSound = audio::Synth(engine.log()).NoiseBurst("Munch", 0.35f, 0.4f, 7);
    });
    AddShapeChild(spot, "Hay", {0, 0.3f, 0}, graphics::Primitives::Cylinder(1.2f, 0.6f), look.hay);

    // Upside down, so that it points at the food; it spins about its own (now downward) axis.
    engine::GameObject& marker = AddShapeChild(spot, "SpinningMarker", {0, 3, 0},
                                               graphics::Primitives::Cone(0.4f, 0.8f), look.marker);
    marker.transform().SetLocalEulerAngles({180, 0, 0});
    marker.AddComponentWith<extras::RotateObjectC>(
        [](extras::RotateObjectC& r) { r.rotateY = 90; });
}

void BuildFoal(engine::Engine& engine, const WorldLook& look,
               const engine::TemplateRef& /*grown*/) {
    const engine::TemplateRef waypoint = WaypointTemplate(look.marker);
    engine::GameObject& pointA = PlaceWaypoint(engine, waypoint, "FoalPointA", kFoalPointA);
    engine::GameObject& pointB = PlaceWaypoint(engine, waypoint, "FoalPointB", kFoalPointB);

    engine::GameObject& foal = engine.CreateObject("Foal");
    foal.SetTag("Ally");
    foal.transform().SetPosition(kFoalStart);
    // One of the herd: the whinny heals it, and the enemies go for it too.
    foal.AddComponentWith<physics::CharacterController>([](physics::CharacterController& c) {
        c.SetRadius(0.4f);
        c.SetHeight(1.3f);
        c.SetCenter({0, 0.65f, 0});
    });
    foal.AddComponentWith<combat::Status>([](combat::Status& s) {
        s.maxHealth = 80;
        s.health = 80;
    });
    foal.AddComponentWith<nav::NavMeshAgent>([](nav::NavMeshAgent& agent) {
        agent.SetSpeed(2.5f);
        agent.SetRadius(0.4f);
        agent.SetHeight(1.3f);
    });
    foal.AddComponentWith<freemode::FoalPatrol>([&](freemode::FoalPatrol& patrol) {
        patrol.points = {engine::Handle<engine::GameObject>(pointA),
                         engine::Handle<engine::GameObject>(pointB)};
    });
    AttachHorseFigure(foal, FoalFigureTemplate(), 0.6f, look.foalCoat);
}

// A ball to tap: the horse charges at it and bites it.
void BuildBall(engine::Engine& engine, const WorldLook& look) {
    engine::GameObject& ball = engine.CreateObject("Ball");
    ball.SetTag("Target");
    ball.transform().SetPosition(kBallStart);
    ball.AddComponentWith<physics::SphereCollider>(
        [](physics::SphereCollider& s) { s.SetRadius(kBallRadius); });
    ball.AddComponentWith<physics::Rigidbody>([](physics::Rigidbody& r) { r.SetMass(2); });
    ball.AddComponentWith<animation::Animation>(
        [](animation::Animation& a) { a.SetPlayAutomatically(false); },
        std::vector<animation::AnimationClip>{{"Wobble", 0.5f}});
    AddMeshShape(ball, graphics::Primitives::Sphere(kBallRadius), look.marker);
}

// Free mode's pick-up: it spins and bobs over the grass; the horse's touch makes it chime and
// vanish, and a shine comes on that jolts the camera and clears itself away.
void BuildPickUp(engine::Engine& engine, const WorldLook& look) {
    engine::GameObject& shine = engine.CreateObject("PickUpShine");
    shine.transform().SetPosition(kPickUpStart);
    shine.AddComponent<extras::ShakeCameraC>();
    shine.AddComponent<extras::DestroyObjectC>();
    AddMeshShape(shine, graphics::Primitives::Sphere(1.2f), look.marker);
    shine.SetActive(false);

    engine::GameObject& pickUp = engine.CreateObject("PickUp");
    pickUp.transform().SetPosition(kPickUpStart);
    pickUp.AddComponentWith<physics::SphereCollider>(
        [](physics::SphereCollider& s) { s.SetRadius(0.8f); });
    pickUp.AddComponent<extras::Rotate>();
    pickUp.AddComponentWith<extras::UpDownObjectC>(
        [](extras::UpDownObjectC& bob) { bob.moveY = 0.4f; });
    pickUp.AddComponentWith<extras::DestroyOnPlayerTrigger>([&](extras::DestroyOnPlayerTrigger& d) {
        d.Clip = audio::Synth(engine.log()).Tone("Chime", 880, 0.4f, 0.3f);
        d.Next = engine::Handle<engine::GameObject>(shine);
    });
    AddMeshShape(pickUp, graphics::Primitives::Box({0.6f, 0.6f, 0.6f}), look.hay);
}

// Across the lake from the farm's west track: the teleporter to the far shore on its far
// bank, and the pier where a horse coming back from there stands.
constexpr Vec3 kToFarShore{-76, 0, -80};
constexpr Vec3 kLakePier{-60, 0, -32};

void BuildLakeCrossing(engine::Engine& engine, const WorldLook& look) {
    MapDoors::PlaceTeleporter(engine, look, "ToFarShore", kToFarShore, game::Scenes::kFarShore,
                              MapDoors::kFerryLanding);
    // Facing the farm, away from the water.
    MapDoors::PlaceArrival(engine, MapDoors::kLakePier, kLakePier, 45);
}

}  // namespace

void BuildMainScene(engine::Engine& engine) {
    SceneBuild build(engine, game::Scenes::kMainScene);
    const WorldLook look = WorldLook::Make();
    ApplySkyAndFog(engine.Get<graphics::RenderSettings>(), look);
    // Career and race levels stand on the level frame; any other mode is free mode.
    const game::Mode mode = game::ReadMode(engine.prefs());
    const bool level = mode == game::Mode::Career || mode == game::Mode::Race;
    const engine::TemplateRef figure = HorseFigureTemplate();
    // Free mode's character is made by the map's start, or came with its HUD and camera from
    // the far shore. The start comes first: the rest of the map wakes to find the character.
    engine::GameObject* arrived = level ? nullptr : engine.FindWithTag("Player");
    if (!level)
        MapDoors::PlaceStart(engine, kHorseStart, 0, FreeCharacter::Template(look, figure));
    BuildGround(engine, look, level);
    BuildCountryside(build, look);
    BuildRocks(engine, look);
    // The meadow's music: a soft hum.
    AddSceneMusic(engine, audio::Synth(engine.log()).Tone("MeadowHum", 220, 2, 0.15f));

    const auto sprint = std::make_shared<kit::BoolEvent>();
    if (level)
        BuildWorldHorse(build, engine.CreateObject("Horse"), look, figure, sprint, true);
    BuildWorldCamera(build, level);
    if (level) {
        // A level's own food and targets are its task; free mode's would win or stall it.
        BuildLevelFrame(build, look, sprint, mode);
    } else {
        BuildFoodSpot(engine, look);
        BuildBall(engine, look);
        BuildFoal(engine, look, figure);
        BuildPickUp(engine, look);
        BuildFreeWorld(build, look);
        FreeHorse::BuildDatabase(build, look, figure);
        FreeGameOver::BuildCheckPoints(engine);
        FreeStory::Build(build, look, figure);
        BuildFreeTutorial(build);
        BuildLakeCrossing(engine, look);
        BuildFerryRaft(build, look);
        if (arrived)
            FreeCharacter::Join(build, *arrived);
    }
    // Phase two: every reference named by path, now that all it names exists.
    build.Wire();
}

}  // namespace content
