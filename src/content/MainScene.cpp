// The world, for all three modes. Until the real world is built it is a small placeholder
// meadow: a ground, a few rocks, a feeding spot with a spinning marker, a ball to tap-to-attack,
// the horse on the HUD controls with a camera behind it, and a foal pacing around a rock. In
// career and race mode the level frame stands on it (LevelFrame.h); in free mode a small HUD
// with the walked distance, the horse's controls and Home, back to the main menu, and a
// bobbing pick-up that chimes and vanishes when the horse touches it.
#include <string>

#include "Countryside.h"
#include "HorseCombat.h"
#include "HorseControls.h"
#include "HorseFigure.h"
#include "HorseLooks.h"
#include "LevelFrame.h"
#include "MeshShape.h"
#include "Obstacle.h"
#include "PlaceholderScreen.h"
#include "SceneBuilders.h"
#include "SceneMusic.h"
#include "Waypoint.h"
#include "WorldLook.h"
#include "animation/Animation.h"
#include "animation/Animator.h"
#include "audio/AudioListener.h"
#include "audio/AudioSource.h"
#include "audio/Synth.h"
#include "career/DestroyObjects.h"
#include "career/playerTasks.h"
#include "engine/Engine.h"
#include "extras/DestroyObjectC.h"
#include "extras/DestroyOnPlayerTrigger.h"
#include "extras/Rotate.h"
#include "extras/RotateObjectC.h"
#include "extras/SetAnimationSpeedC.h"
#include "extras/ShakeCameraC.h"
#include "extras/UpDownObjectC.h"
#include "freemode/FoalPatrol.h"
#include "freemode/WalkedDistance.h"
#include "game/Scenes.h"
#include "graphics/Camera.h"
#include "graphics/Primitives.h"
#include "horse/CamMoveOrbit.h"
#include "horse/CameraScript.h"
#include "horse/FoodSpot.h"
#include "horse/FuriousAttack.h"
#include "horse/horseAnimControl.h"
#include "input/VirtualJoystick.h"
#include "kit/Animal.h"
#include "kit/AnimalAnim.h"
#include "kit/AnimalController.h"
#include "kit/FollowCamera.h"
#include "nav/NavMeshAgent.h"
#include "nav/NavSurface.h"
#include "physics/BoxCollider.h"
#include "physics/CharacterController.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace content {

namespace {

using engine::Vec3;

// The layout, in metres; the ground's top is y = 0. The horse's first walks (straight ahead,
// and over to the food) cross open grass; the foal's points lie on either side of a rock.
constexpr Vec3 kGroundSize{80, 1, 80};
constexpr Vec3 kHorseStart{0, 0.05f, 0};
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

void BuildGround(engine::Engine& engine, const WorldLook& look) {
    engine::GameObject& ground = engine.CreateObject("Ground");
    ground.transform().SetPosition({0, -kGroundSize.y / 2, 0});
    ground.AddComponent<physics::BoxCollider>().SetSize(kGroundSize);
    ground.AddComponent<nav::NavSurface>().size = kGroundSize;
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
    auto& trigger = spot.AddComponent<physics::BoxCollider>();
    trigger.SetSize({4, 2, 4});
    trigger.SetCenter({0, 1, 0});
    trigger.SetIsTrigger(true);
    spot.AddComponent<horse::FoodSpot>().eatSound =
        audio::Synth(engine.log()).NoiseBurst("Munch", 0.35f, 0.4f, 7);
    AddShapeChild(spot, "Hay", {0, 0.3f, 0}, graphics::Primitives::Cylinder(1.2f, 0.6f), look.hay);

    // Upside down, so that it points at the food; it spins about its own (now downward) axis.
    engine::GameObject& marker = AddShapeChild(spot, "SpinningMarker", {0, 3, 0},
                                               graphics::Primitives::Cone(0.4f, 0.8f), look.marker);
    marker.transform().SetLocalEulerAngles({180, 0, 0});
    marker.AddComponent<extras::RotateObjectC>().rotateY = 90;
}

// The horse: the animal controller's marker and controller on the HUD controls, its animator
// handle, and the tap-to-attack with its action camera and the model it animates (children
// "ActionCamera" and "Horse", which the attack looks up).
engine::GameObject& BuildHorse(engine::Engine& engine, const WorldLook& look,
                               const engine::TemplateRef& figure, const kit::BoolEventRef& sprint) {
    engine::GameObject& horse = engine.CreateObject("Horse");
    horse.SetTag("Animal");
    horse.transform().SetPosition(kHorseStart);
    horse.AddComponent<kit::Animal>();
    // Origin at the hooves: the capsule stands on it.
    auto& controller = horse.AddComponent<physics::CharacterController>();
    controller.SetRadius(0.6f);
    controller.SetHeight(2.0f);
    controller.SetCenter({0, 1, 0});
    auto& animator = horse.AddComponent<animation::Animator>(kit::AnimalAnim::MakeController());
    horse.AddComponentWith<kit::AnimalController>(
        [&](kit::AnimalController& c) { c.sprintEvent = sprint; });
    horse.AddComponentWith<horse::horseAnimControl>([&](horse::horseAnimControl& c) {
        c.playerAnimator = engine::Handle<animation::Animator>(animator);
    });

    engine::GameObject& model = AttachHorseFigure(horse, figure, 1.0f, look.coat);
    model.SetName("Horse");
    model
        .AddComponent<animation::Animation>(std::vector<animation::AnimationClip>{
            {"run", 0.6f, animation::WrapMode::Loop}, {"runBite", 0.3f}})
        .SetPlayAutomatically(false);
    // The bite snaps at one and a half times its clip's pace.
    horse.AddComponentWith<extras::SetAnimationSpeedC>([&](extras::SetAnimationSpeedC& s) {
        s.model = engine::Handle<engine::GameObject>(model);
        s.animations = {{"runBite", 0.3f}};
    });

    engine::GameObject& action = engine.CreateObject("ActionCamera", &horse.transform());
    action.transform().SetLocalPosition({4, 3, -4});
    action.AddComponent<graphics::Camera>().depth = 3;
    action.SetActive(false);
    horse.AddComponentWith<horse::FuriousAttack>(
        [&](horse::FuriousAttack& a) { a.players[0] = engine::Handle<engine::GameObject>(horse); });
    // The food and drink prompts, and breaking what the horse runs into.
    horse.AddComponent<career::playerTasks>();
    horse.AddComponent<career::DestroyObjects>();
    HorseCombat::AddStatus(horse, look);
    // The looks the player bought and chose in the shop.
    DressWorldHorse(horse, look.coat);
    return horse;
}

void BuildFoal(engine::Engine& engine, const WorldLook& look, const engine::TemplateRef& figure) {
    const engine::TemplateRef waypoint = WaypointTemplate(look.marker);
    engine::GameObject& pointA = PlaceWaypoint(engine, waypoint, "FoalPointA", kFoalPointA);
    engine::GameObject& pointB = PlaceWaypoint(engine, waypoint, "FoalPointB", kFoalPointB);

    engine::GameObject& foal = engine.CreateObject("Foal");
    foal.SetTag("Ally");
    foal.transform().SetPosition(kFoalStart);
    auto& agent = foal.AddComponent<nav::NavMeshAgent>();
    agent.SetSpeed(2.5f);
    agent.SetRadius(0.4f);
    agent.SetHeight(1.3f);
    auto& patrol = foal.AddComponent<freemode::FoalPatrol>();
    patrol.points = {engine::Handle<engine::GameObject>(pointA),
                     engine::Handle<engine::GameObject>(pointB)};
    AttachHorseFigure(foal, figure, 0.6f, look.foalCoat);
}

// A ball to tap: the horse charges at it and bites it.
void BuildBall(engine::Engine& engine, const WorldLook& look) {
    engine::GameObject& ball = engine.CreateObject("Ball");
    ball.SetTag("Target");
    ball.transform().SetPosition(kBallStart);
    ball.AddComponent<physics::SphereCollider>().SetRadius(kBallRadius);
    ball.AddComponent<physics::Rigidbody>().SetMass(2);
    ball.AddComponent<animation::Animation>(std::vector<animation::AnimationClip>{{"Wobble", 0.5f}})
        .SetPlayAutomatically(false);
    AddMeshShape(ball, graphics::Primitives::Sphere(kBallRadius), look.marker);
}

// The camera behind the horse; the camera pad orbits it through the camera mover.
engine::GameObject& BuildCamera(engine::Engine& engine, engine::GameObject& horse) {
    const engine::Handle<engine::GameObject> target(horse);
    engine::GameObject& camera = engine.CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.AddComponent<graphics::Camera>();
    camera.AddComponent<audio::AudioListener>();
    camera.AddComponent<kit::FollowCamera>().target = target;
    camera.AddComponent<horse::CamMoveOrbit>().mover =
        engine::Handle<horse::CameraScript>(camera.AddComponentWith<horse::CameraScript>(
            [&](horse::CameraScript& c) { c.Target = target; }));
    horse.GetComponent<horse::FuriousAttack>()->Cams[0] =
        engine::Handle<engine::GameObject>(camera);
    return camera;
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
    pickUp.AddComponent<physics::SphereCollider>().SetRadius(0.8f);
    pickUp.AddComponent<extras::Rotate>();
    auto& bob = pickUp.AddComponent<extras::UpDownObjectC>();
    bob.moveY = 0.4f;
    pickUp.AddComponentWith<extras::DestroyOnPlayerTrigger>([&](extras::DestroyOnPlayerTrigger& d) {
        d.Clip = audio::Synth(engine.log()).Tone("Chime", 880, 0.4f, 0.3f);
        d.Next = engine::Handle<engine::GameObject>(shine);
    });
    AddMeshShape(pickUp, graphics::Primitives::Box({0.6f, 0.6f, 0.6f}), look.hay);
}

// Free mode's HUD: the placeholder title, the walked distance, the joystick, the horse's
// controls and Home.
HorseControls BuildFreeModeHud(engine::Engine& engine, const kit::BoolEventRef& sprint,
                               engine::GameObject& horse) {
    engine::GameObject& canvas = BuildPlaceholderScreen(engine, game::Scenes::kMainScene);
    ui::Text& distance =
        AddTextAt(canvas, "Distance", freemode::WalkedDistance::DistanceLine(0), {20, 20, 320, 40});
    canvas.AddComponentWith<freemode::WalkedDistance>([&](freemode::WalkedDistance& w) {
        w.horse =
            engine::Handle<kit::AnimalController>(*horse.GetComponent<kit::AnimalController>());
        w.text = engine::Handle<ui::Text>(distance);
    });
    engine.CreateObject("Joystick", &canvas.transform())
        .AddComponent<input::VirtualJoystick>()
        .rect = {60, 460, 200, 200};
    AddSceneButtonAt(canvas, "HomeButton", "Home", game::Scenes::kMainMenu, {1080, 20, 180, 60});
    return AddHorseControls(canvas, canvas, sprint);
}

}  // namespace

void BuildMainScene(engine::Engine& engine) {
    const WorldLook look = WorldLook::Make();
    ApplySkyAndFog(engine.Get<graphics::RenderSettings>(), look);
    BuildGround(engine, look);
    BuildCountryside(engine, look);
    BuildRocks(engine, look);
    BuildFoodSpot(engine, look);
    BuildBall(engine, look);
    // The meadow's music: a soft hum.
    AddSceneMusic(engine, audio::Synth(engine.log()).Tone("MeadowHum", 220, 2, 0.15f));

    // Career 1, race 3; anything else is free mode.
    const int mode = engine.prefs().GetInt("m");
    const bool level = mode == 1 || mode == 3;
    const auto sprint = std::make_shared<kit::BoolEvent>();
    const engine::TemplateRef figure = HorseFigureTemplate();
    engine::GameObject& horse = BuildHorse(engine, look, figure, sprint);
    BuildFoal(engine, look, figure);
    engine::GameObject& camera = BuildCamera(engine, horse);
    if (level) {
        BuildLevelFrame(engine, {horse, camera, look, sprint}, mode);
        return;
    }
    BuildPickUp(engine, look);
    const HorseControls controls = BuildFreeModeHud(engine, sprint, horse);
    ConnectCameraPad(camera, controls.cammove);
    horse.GetComponent<horse::FuriousAttack>()->biteImage =
        engine::Handle<ui::Image>(controls.biteImage);
}

}  // namespace content
