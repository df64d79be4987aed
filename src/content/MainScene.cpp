// The world, for all three modes: the countryside (farm, hills, jungle, water) around the
// levels' meadow, with a few rocks, the horse on the HUD controls with a camera behind it. In
// career and race mode the level frame stands on it (LevelFrame.h), and only the chosen level's
// objects play beside that shared world. Free mode has props of its own: a feeding spot with a
// spinning marker, a ball to tap-to-attack, a foal pacing around a rock, a bobbing pick-up that
// chimes and vanishes when the horse touches it; there the horse is the character (FreeHorse.h)
// in the open world (FreeWorld.h) under its HUD (FreeHud.h).
// Built in two phases: every piece first, then the references between them by path
// (WorldPaths.h), so no builder depends on which was built before it.
#include <memory>
#include <string>

#include "Countryside.h"
#include "FreeGameOver.h"
#include "FreeHorse.h"
#include "FreeHud.h"
#include "FreeStory.h"
#include "FreeTutorial.h"
#include "FreeWorld.h"
#include "HorseCombat.h"
#include "HorseControls.h"
#include "HorseFigure.h"
#include "HorseLooks.h"
#include "LevelFrame.h"
#include "MeshShape.h"
#include "Obstacle.h"
#include "SceneBuild.h"
#include "SceneBuilders.h"
#include "SceneMusic.h"
#include "SceneWidgets.h"
#include "TriggerVolume.h"
#include "Waypoint.h"
#include "WorldLook.h"
#include "WorldPaths.h"
#include "ads/NoNativeBanner.h"
#include "animation/Animation.h"
#include "animation/Animator.h"
#include "audio/AudioListener.h"
#include "audio/AudioSource.h"
#include "audio/Synth.h"
#include "career/DestroyObjects.h"
#include "career/playerTasks.h"
#include "combat/Status.h"
#include "engine/Engine.h"
#include "extras/DestroyObjectC.h"
#include "extras/DestroyOnPlayerTrigger.h"
#include "extras/Rotate.h"
#include "extras/RotateObjectC.h"
#include "extras/SetAnimationSpeedC.h"
#include "extras/ShakeCameraC.h"
#include "extras/UpDownObjectC.h"
#include "freemode/FoalPatrol.h"
#include "freemode/GlobalConditionC.h"
#include "freemode/PauseMenu.h"
#include "freemode/WalkedDistance.h"
#include "game/Mode.h"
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
#include "kit/PlayerInputController.h"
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

// The horse: the animal controller's marker and a controller on the HUD controls, its animator
// handle, and the tap-to-attack with its action camera and the model it animates (children
// "ActionCamera" and "Horse", which the attack looks up).
// In a level (tag "Animal") the animal controller walks it, it carries the kick, and its
// prompts are the level HUD's. In free mode it is the character (tag "Player"): the kit's
// input controller walks it, held by the story's freeze flags, and FreeHorse adds the rest.
void BuildHorse(SceneBuild& build, engine::GameObject& horse, const WorldLook& look,
                const engine::TemplateRef& figure, const kit::BoolEventRef& sprint, bool inLevel) {
    engine::Engine& engine = build.engine();
    horse.SetTag(inLevel ? "Animal" : "Player");
    horse.transform().SetPosition(kHorseStart);
    horse.AddComponent<kit::Animal>();
    // Origin at the hooves: the capsule stands on it.
    horse.AddComponentWith<physics::CharacterController>([](physics::CharacterController& c) {
        c.SetRadius(0.6f);
        c.SetHeight(2.0f);
        c.SetCenter({0, 1, 0});
    });
    auto& animator = horse.AddComponent<animation::Animator>(
        inLevel ? kit::AnimalAnim::MakeController() : FreeHorse::Animator());
    if (inLevel) {
        horse.AddComponentWith<kit::AnimalController>(
            [&](kit::AnimalController& c) { c.sprintEvent = sprint; });
    } else {
        horse.AddComponentWith<kit::PlayerInputController>([&](kit::PlayerInputController& c) {
            c.sprintEvent = sprint;
            c.frozen = [] {
                return freemode::GlobalConditionC::freezePlayer.get() ||
                       freemode::GlobalConditionC::freezeAll.get();
            };
        });
    }
    horse.AddComponentWith<horse::horseAnimControl>([&](horse::horseAnimControl& c) {
        c.playerAnimator = engine::Handle<animation::Animator>(animator);
    });

    engine::GameObject& model = AttachHorseFigure(horse, figure, 1.0f, look.coat);
    model.SetName("Horse");
    model.AddComponentWith<animation::Animation>(
        [](animation::Animation& a) { a.SetPlayAutomatically(false); },
        std::vector<animation::AnimationClip>{{"run", 0.6f, animation::WrapMode::Loop},
                                              {"runBite", 0.3f}});
    // The bite snaps at one and a half times its clip's pace.
    horse.AddComponentWith<extras::SetAnimationSpeedC>([&](extras::SetAnimationSpeedC& s) {
        s.model = engine::Handle<engine::GameObject>(model);
        s.animations = {{"runBite", 0.3f}};
    });

    engine::GameObject& action = engine.CreateObject("ActionCamera", &horse.transform());
    action.transform().SetLocalPosition({4, 3, -4});
    action.AddComponentWith<graphics::Camera>([](graphics::Camera& c) { c.depth = 3; });
    action.SetActive(false);
    horse.AddComponentWith<horse::FuriousAttack>([&](horse::FuriousAttack& a) {
        a.players[0] = engine::Handle<engine::GameObject>(horse);
        build.Link(a, "Cams[0]", a.Cams[0], WorldPaths::kMainCamera);
        build.Link(a, "biteImage", a.biteImage, WorldPaths::kBiteImage);
    });
    // The food and drink prompts, and breaking what the horse runs into.
    horse.AddComponentWith<career::playerTasks>([&](career::playerTasks& t) {
        if (!inLevel)
            return;  // free mode has no prompts
        build.Link(t, "eat_Btn", t.eat_Btn, WorldPaths::kEatPrompt);
        build.Link(t, "water", t.water, WorldPaths::kDrinkPrompt);
    });
    horse.AddComponent<career::DestroyObjects>();
    if (inLevel) {
        HorseCombat::AddStatus(horse, look);
        HorseCombat::AddKick(horse);
    } else {
        HorseCombat::AddStatus(horse, look, [](combat::Status& s) {
            s.maxHealth = FreeHorse::kHealth;
            s.health = FreeHorse::kHealth;
            s.maxMana = FreeHorse::kMana;
            s.mana = FreeHorse::kMana;
            s.atk = FreeHorse::kAttack;
            s.def = FreeHorse::kDefence;
            s.matk = FreeHorse::kAttack;
        });
        FreeHorse::Equip(build, horse, look, figure);
    }
    // The looks the player bought and chose in the shop.
    DressWorldHorse(horse, look.coat);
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

// The camera behind the horse. The HUD's camera pad: the follow camera frames the pad's target
// when one is set, and a sideways drag orbits the camera around the horse through its mover.
void BuildCamera(SceneBuild& build) {
    engine::GameObject& camera = build.engine().CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.AddComponent<graphics::Camera>();
    camera.AddComponent<audio::AudioListener>();
    camera.AddComponentWith<kit::FollowCamera>([&](kit::FollowCamera& f) {
        build.Link(f, "target", f.target, WorldPaths::kHorse);
        build.Link(f, "inputMapper", f.inputMapper, WorldPaths::kCameraPad);
    });
    auto& mover = camera.AddComponentWith<horse::CameraScript>(
        [&](horse::CameraScript& c) { build.Link(c, "Target", c.Target, WorldPaths::kHorse); });
    camera.AddComponentWith<horse::CamMoveOrbit>([&](horse::CamMoveOrbit& o) {
        o.mover = engine::Handle<horse::CameraScript>(mover);
        build.Link(o, "pad", o.pad, WorldPaths::kCameraPad);
    });
}

// Free mode's character as a template, for the retry after a game over: the horse again, with
// a HUD of its own (the fallen one's went with it); the camera turns to it.
engine::TemplateRef FreeCharacter(const WorldLook& look, const engine::TemplateRef& figure) {
    auto self = std::make_shared<std::weak_ptr<const engine::Template>>();
    engine::TemplateRef character =
        engine::MakeTemplate("Horse", [look, figure, self](engine::GameObject& horse) {
            engine::Engine& engine = horse.engine();
            // The fallen horse took its HUD and minimap with it (FreeGameOver); the rest of the
            // scene is there to be named.
            SceneBuild build(engine, game::Scenes::kMainScene, SceneBuild::Scope::WholeScene);
            const auto sprint = std::make_shared<kit::BoolEvent>();
            BuildHorse(build, horse, look, figure, sprint, false);
            BuildFreeModeHud(build, sprint);
            build.Then<horse::CameraScript>("the rebuilt horse", "Target", WorldPaths::kMainCamera,
                                            [&horse](horse::CameraScript& c) {
                                                c.Target =
                                                    engine::Handle<engine::GameObject>(horse);
                                            });
            build.Wire();
            FreeGameOver::Arm(horse, self->lock());
        });
    *self = character;
    return character;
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

}  // namespace

void BuildMainScene(engine::Engine& engine) {
    SceneBuild build(engine, game::Scenes::kMainScene);
    const WorldLook look = WorldLook::Make();
    ApplySkyAndFog(engine.Get<graphics::RenderSettings>(), look);
    // Career and race levels stand on the level frame; any other mode is free mode.
    const game::Mode mode = game::ReadMode(engine.prefs());
    const bool level = mode == game::Mode::Career || mode == game::Mode::Race;
    BuildGround(engine, look, level);
    BuildCountryside(build, look);
    BuildRocks(engine, look);
    // The meadow's music: a soft hum.
    AddSceneMusic(engine, audio::Synth(engine.log()).Tone("MeadowHum", 220, 2, 0.15f));

    const auto sprint = std::make_shared<kit::BoolEvent>();
    const engine::TemplateRef figure = HorseFigureTemplate();
    BuildHorse(build, engine.CreateObject("Horse"), look, figure, sprint, level);
    BuildCamera(build);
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
        BuildFreeModeHud(build, sprint);
        FreeGameOver::Arm(*engine.Find(WorldPaths::kHorse), FreeCharacter(look, figure));
        FreeGameOver::BuildCheckPoints(engine);
        FreeStory::Build(build, look, figure);
        BuildFreeTutorial(build);
    }
    // Phase two: every reference named by path, now that all it names exists.
    build.Wire();
}

}  // namespace content
