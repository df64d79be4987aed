// [SECTION] pieces: volumes, markers and the meal
// [SECTION] the tutorial (with its camera hint and controls tip) and eating levels
// [SECTION] sleeping at home
// [SECTION] the mate
// [SECTION] the jump course and drinking
#include "CareerLevels.h"

#include <memory>
#include <string>

#include "HorseFigure.h"
#include "MeshShape.h"
#include "SceneWidgets.h"
#include "TriggerVolume.h"
#include "WorldLook.h"
#include "WorldPaths.h"
#include "animation/Animator.h"
#include "audio/Synth.h"
#include "career/LevelMeal.h"
#include "career/MateStride.h"
#include "career/arrow.h"
#include "career/gameobjectafterwait.h"
#include "career/homesleep.h"
#include "career/horsesleep.h"
#include "career/jumpcheck.h"
#include "career/mateattachdetach.h"
#include "career/mateon.h"
#include "career/playerTasks.h"
#include "extras/RotateObjectC.h"
#include "flow/QuestManager.h"
#include "graphics/Primitives.h"
#include "tutorial/ShowTip.h"
#include "tutorial/lvl1tut_camrotate.h"
#include "ui/Image.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vec3;

// [SECTION] pieces ----------------------------------------------------------------------------

// Volumes the horse walks through (a prompt, a jump point, the mate) are 3 m across; the
// volumes that end the level are 2 m across, so that a walk up to them stops just outside
// and the last step into them is the player's own.
constexpr float kPassVolume = 3;
constexpr float kGoalVolume = 2;

// A spinning cone over a place, pointing down at it.
GameObject& AddMarker(GameObject& parent, std::string name, Vec3 position,
                      const graphics::MaterialRef& look) {
    GameObject& marker = AddChild(parent, std::move(name));
    marker.transform().SetPosition(position);
    GameObject& cone =
        AddShapeChild(marker, "Cone", {}, graphics::Primitives::Cone(0.4f, 0.8f), look);
    cone.transform().SetLocalEulerAngles({180, 0, 0});
    marker.AddComponentWith<extras::RotateObjectC>(
        [](extras::RotateObjectC& r) { r.rotateY = 90; });
    return marker;
}

// The level's meal: its food "mashroom" (none for a lake, which stays) and its effect
// "particle", both the level's own, and the HUD's prompt that eats it. The tutorial also gives
// the horse's prompts its hints.
struct Meal {
    bool food = true;
    const char* prompt;
    bool hints = false;
};

std::string GuidanceLine(const char* name) {
    return std::string(WorldPaths::kGuidance) + "/" + name;
}

void ServeMeal(const LevelBuild& build, const Meal& meal) {
    build.level.AddComponentWith<career::LevelMeal>([&](career::LevelMeal& m) {
        if (meal.food)
            build.scene.Link(m, "food", m.food, "mashroom", &build.level);
        build.scene.Link(m, "particle", m.particle, "particle", &build.level);
        build.scene.Link(m, "prompt", m.prompt, meal.prompt);
        build.scene.Link(m, "outcome", m.outcome, WorldPaths::kOutcome);
        build.scene.Link(m, "tasks", m.tasks, WorldPaths::kHorse);
        if (meal.hints) {
            build.scene.Link(m, "lastinfo", m.lastinfo, GuidanceLine("findfood"));
            build.scene.Link(m, "eatinfo", m.eatinfo, GuidanceLine("eatinfo"));
        }
    });
}

// Food on the ground inside its "Food" volume; what the outcome controller hides as `mashroom`.
GameObject& AddFood(const LevelBuild& build, Vec3 position, graphics::MeshRef mesh,
                    Vec3 meshOffset) {
    GameObject& food = AddTriggerVolume(build.level, "mashroom", position, kPassVolume);
    food.SetTag("Food");
    AddShapeChild(food, "Meal", meshOffset, std::move(mesh), build.look.hay);
    return food;
}

// The camera hint: beside the way to the goal, for a player who looks around; it shows the
// HUD's guidance on the camera and blocks the joystick until the reveal six seconds later.
void AddCameraHint(const LevelBuild& build) {
    GameObject& volume = AddTriggerVolume(build.level, "lvl1tut_camrotate", {-8, 0, 0}, 3);
    volume.AddComponentWith<tutorial::lvl1tut_camrotate>([&](tutorial::lvl1tut_camrotate& c) {
        build.scene.Link(c, "cam_move", c.cam_move, GuidanceLine("cam_move"));
        build.scene.Link(c, "instruction", c.instruction, GuidanceLine("instruction"));
        build.scene.Link(c, "joysticinstruction", c.joysticinstruction,
                         GuidanceLine("joysticinstruction"));
    });
}

// The corner picture of the controls; "h" hides and shows it.
void AddControlsTip(const LevelBuild& build) {
    AddChild(build.level, "ShowTip").AddComponentWith<tutorial::ShowTip>([](tutorial::ShowTip& t) {
        t.tip = "tip_controls";
    });
}

}  // namespace

// [SECTION] the tutorial and eating levels ----------------------------------------------------

// The walk, the camera hint, then the run button and the way to the hay six seconds after the
// hint (the HUD's guidance reveals them); eating ends the lesson.
void CareerLevels::Tutorial(const LevelBuild& build) {
    AddFood(build, {0, 0, 12}, graphics::Primitives::Cylinder(1.2f, 0.6f), {0, 0.3f, 0});
    AddMarker(build.level, "particle", {0, 3, 12}, build.look.marker);
    ServeMeal(build, {.prompt = WorldPaths::kEatPrompt, .hints = true});
    AddCameraHint(build);
    AddControlsTip(build);
}

void CareerLevels::Eating(const LevelBuild& build) {
    AddFood(build, {0, 0, 13}, graphics::Primitives::Sphere(0.6f), {0, 0.6f, 0});
    AddMarker(build.level, "particle", {0, 3, 13}, build.look.marker);
    ServeMeal(build, {.prompt = WorldPaths::kEatPrompt});
}

// [SECTION] sleeping at home ------------------------------------------------------------------

// The stable with its sleeping place; the screen fades as the horse lies down.
void CareerLevels::Sleeping(const LevelBuild& build) {
    constexpr Vec3 kBed{4, 0, 15};
    GameObject& stable = AddChild(build.level, "Stable");
    stable.transform().SetPosition(kBed);
    // Walls only for the eye: the horse walks in from the open side.
    AddShapeChild(stable, "BackWall", {0, 1.5f, 2.5f}, graphics::Primitives::Box({5, 3, 0.3f}),
                  build.look.rock);
    AddShapeChild(stable, "LeftWall", {-2.5f, 1.5f, 0}, graphics::Primitives::Box({0.3f, 3, 5}),
                  build.look.rock);
    AddShapeChild(stable, "RightWall", {2.5f, 1.5f, 0}, graphics::Primitives::Box({0.3f, 3, 5}),
                  build.look.rock);
    AddShapeChild(stable, "Straw", {0, 0.05f, 0}, graphics::Primitives::Box({3, 0.1f, 3}),
                  build.look.hay);

    // The fade is the level HUD's, over the whole level screen.
    GameObject& bed = AddTriggerVolume(build.level, "horsesleep", kBed, kGoalVolume);
    bed.AddComponentWith<career::horsesleep>([&](career::horsesleep& s) {
        build.scene.Link(s, "horseanim", s.horseanim, WorldPaths::kHorse);
        build.scene.Link(s, "fadar", s.fadar, WorldPaths::kFade);
    });
}

// [SECTION] the mate --------------------------------------------------------------------------

namespace {

std::shared_ptr<const animation::AnimatorController> MateController() {
    auto controller = std::make_shared<animation::AnimatorController>();
    controller->AddState("Idle", 2.0f).AddState("Run", 0.6f);
    controller->AddParameter("run", animation::ParameterType::Bool);
    controller->AddTransition({"Idle", "Run", {{"run", animation::ConditionMode::If}}});
    controller->AddTransition({"Run", "Idle", {{"run", animation::ConditionMode::IfNot}}});
    return controller;
}

}  // namespace

// The mate waits on the meadow; meeting it shows hearts over it and gives the HUD back two
// seconds later; from then on it follows, and the home comes alive.
void CareerLevels::Mate(const LevelBuild& build) {
    constexpr Vec3 kMate{3, 0, 8};
    constexpr Vec3 kHome{0, 0, 18};
    const graphics::MaterialRef mateCoat = PlainMaterial("MateCoat", {0.92f, 0.90f, 0.86f, 1});

    GameObject& mate = AddChild(build.level, "mate");
    mate.SetTag("Ally");
    mate.transform().SetPosition(kMate);
    mate.transform().SetEulerAngles({0, 180, 0});
    auto& animator = mate.AddComponent<animation::Animator>(MateController());
    mate.AddComponentWith<career::mateattachdetach>([&](career::mateattachdetach& m) {
        build.scene.Link(m, "myPlayer", m.myPlayer, WorldPaths::kHorse);
        m.me = Handle<animation::Animator>(animator);
    });
    mate.AddComponentWith<career::MateStride>(
        [&](career::MateStride& s) { s.animator = animator; });
    AttachHorseFigure(mate, HorseFigureTemplate(), 1.0f, mateCoat);

    GameObject& hearts = AddMarker(mate, "am", kMate + Vec3{0, 3, 0}, build.look.marker);
    hearts.SetActive(false);
    hearts.AddComponentWith<career::gameobjectafterwait>(
        [](career::gameobjectafterwait& g) { g.waitt = 2; });

    GameObject& heartparticle =
        AddMarker(build.level, "heartparticle", kHome + Vec3{0, 3, 0}, build.look.marker);
    GameObject& home = AddTriggerVolume(build.level, "homecheck", kHome, kGoalVolume, false);
    home.AddComponentWith<career::homesleep>(
        [&](career::homesleep& h) { h.heartparticle = heartparticle; });
    AddTriggerVolume(build.level, "mateon", kMate, kPassVolume)
        .AddComponentWith<career::mateon>([&](career::mateon& m) {
            m.homecheck = home;
            m.am = hearts;
        });

    // A signpost by the start that points at the mate wherever it goes.
    GameObject& sign = AddChild(build.level, "arrow");
    sign.transform().SetPosition({-1.5f, 1.2f, 2});
    AddShapeChild(sign, "Pointer", {0, 0, 0.4f}, graphics::Primitives::Box({0.2f, 0.2f, 1}),
                  build.look.marker);
    sign.AddComponentWith<career::arrow>([&](career::arrow& a) { a.destination = mate; });
}

// [SECTION] the jump course and drinking ------------------------------------------------------

// Three jump points in a row, each revealing the next; the last reveals the pen, whose volume
// ends the level like a homecoming (the clock stops, the celebration, the popup).
void CareerLevels::Jumping(const LevelBuild& build) {
    constexpr float kStep = 6;
    constexpr int kPoints = 3;
    const audio::ClipRef chime =
        audio::Synth(build.engine().log()).Tone("JumpChime", 660, 0.3f, 0.4f);

    GameObject& pen =
        AddTriggerVolume(build.level, "pen", {0, 0, kStep * (kPoints + 1)}, kGoalVolume, false);
    GameObject& flag = AddMarker(pen, "penflag", {0, 3, kStep * (kPoints + 1)}, build.look.marker);
    pen.AddComponentWith<career::homesleep>([&](career::homesleep& h) { h.heartparticle = flag; });

    // Built from the last to the first, so each knows the one it reveals.
    GameObject* next = &pen;
    for (int i = kPoints; i >= 1; --i) {
        const Vec3 at{0, 0, kStep * static_cast<float>(i)};
        GameObject& point =
            AddTriggerVolume(build.level, "JumpPoint" + std::to_string(i), at, kPassVolume, i == 1);
        // The bar is for the eye: the horse's jump comes with its controls.
        AddShapeChild(point, "Bar", {0, 0.5f, 0}, graphics::Primitives::Box({2.5f, 0.15f, 0.15f}),
                      build.look.hay);
        point.AddComponentWith<career::jumpcheck>([&](career::jumpcheck& j) {
            j.clip = chime;
            j.nextobj = next;
        });
        next = &point;
    }
}

// A lake with its "Water" volume; the drink prompt ends the level like a meal. The lake stays.
void CareerLevels::Drinking(const LevelBuild& build) {
    constexpr Vec3 kLake{-2, 0, 17};
    GameObject& lake = AddTriggerVolume(build.level, "lake", kLake, 4);
    lake.SetTag("Water");
    AddShapeChild(lake, "Surface", {0, 0.03f, 0}, graphics::Primitives::Cylinder(2, 0.05f),
                  PlainMaterial("Water", {0.25f, 0.45f, 0.80f, 1}));
    AddMarker(build.level, "particle", kLake + Vec3{0, 3, 0}, build.look.marker);
    ServeMeal(build, {.food = false, .prompt = WorldPaths::kDrinkPrompt});
}

}  // namespace content
