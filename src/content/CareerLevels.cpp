// [SECTION] pieces: volumes, markers and the meal
// [SECTION] the tutorial and eating levels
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
#include "career/nextwait.h"
#include "career/playerTasks.h"
#include "extras/RotateObjectC.h"
#include "flow/GUIFunctions.h"
#include "flow/QuestManager.h"
#include "graphics/Primitives.h"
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
    marker.AddComponent<extras::RotateObjectC>().rotateY = 90;
    return marker;
}

career::playerTasks* HorseTasks(const LevelBuild& build) {
    return build.horse.GetComponent<career::playerTasks>();
}

ui::Button* Prompt(const Handle<GameObject>& object) {
    return object ? object->GetComponent<ui::Button>() : nullptr;
}

struct Meal {
    GameObject* food = nullptr;
    GameObject* particle = nullptr;
    ui::Button* prompt = nullptr;
    GameObject* lastinfo = nullptr;
    GameObject* eatinfo = nullptr;
};

void ServeMeal(const LevelBuild& build, const Meal& meal) {
    build.level.AddComponentWith<career::LevelMeal>([&](career::LevelMeal& m) {
        m.food = meal.food;
        m.particle = meal.particle;
        m.prompt = meal.prompt;
        m.lastinfo = meal.lastinfo;
        m.eatinfo = meal.eatinfo;
        m.outcome = build.outcome;
        m.tasks = HorseTasks(build);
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

ui::Button* EatButton(const LevelBuild& build) {
    const career::playerTasks* tasks = HorseTasks(build);
    return tasks ? Prompt(tasks->eat_Btn) : nullptr;
}

}  // namespace

// [SECTION] the tutorial and eating levels ----------------------------------------------------

// The walk, the camera hint (its volume comes with the level frame), then the run button and
// the way to the hay six seconds after the hint; eating ends the lesson.
void CareerLevels::Tutorial(const LevelBuild& build) {
    GameObject* guidance = build.gui.tutorial_info.get();
    GameObject* findFood = nullptr;
    GameObject* eatInfo = nullptr;
    if (guidance) {
        ui::Text& find =
            AddText(*guidance, "findfood", "Now trot to the hay and eat.", {300, 600, 500, 40});
        ui::Text& eat =
            AddText(*guidance, "eatinfo", "Tap Eat to eat the hay.", {300, 600, 500, 40});
        find.gameObject().SetActive(false);
        eat.gameObject().SetActive(false);
        findFood = &find.gameObject();
        eatInfo = &eat.gameObject();
        // The camera hint's second line carries the reveal: it starts when the hint shows.
        if (engine::Transform* instruction = guidance->transform().Find("instruction")) {
            instruction->gameObject().AddComponentWith<career::nextwait>([&](career::nextwait& n) {
                n.nextobj = findFood;
                n.runbtn = build.gui.run_btn;
            });
        }
    }
    GameObject& food =
        AddFood(build, {0, 0, 12}, graphics::Primitives::Cylinder(1.2f, 0.6f), {0, 0.3f, 0});
    GameObject& particle = AddMarker(build.level, "particle", {0, 3, 12}, build.look.marker);
    ServeMeal(build, {&food, &particle, EatButton(build), findFood, eatInfo});
}

void CareerLevels::Eating(const LevelBuild& build) {
    GameObject& food = AddFood(build, {0, 0, 13}, graphics::Primitives::Sphere(0.6f), {0, 0.6f, 0});
    GameObject& particle = AddMarker(build.level, "particle", {0, 3, 13}, build.look.marker);
    ServeMeal(build, {&food, &particle, EatButton(build)});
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

    // Over the whole level screen, above the HUD (which goes as the horse lies down).
    ui::Image& fade = AddImage(build.gui.gameObject(), "fadar", "fade", {0, 0, 1280, 720});
    fade.color = {0.02f, 0.02f, 0.08f, 0.6f};
    fade.gameObject().SetActive(false);

    GameObject& bed = AddTriggerVolume(build.level, "horsesleep", kBed, kGoalVolume);
    bed.AddComponentWith<career::horsesleep>([&](career::horsesleep& s) {
        s.horseanim = build.horse.GetComponent<animation::Animator>();
        s.fadar = fade;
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
        m.myPlayer = build.horse;
        m.me = animator;
    });
    mate.AddComponentWith<career::MateStride>(
        [&](career::MateStride& s) { s.animator = animator; });
    AttachHorseFigure(mate, HorseFigureTemplate(), 1.0f, mateCoat);

    GameObject& hearts = AddMarker(mate, "am", kMate + Vec3{0, 3, 0}, build.look.marker);
    hearts.SetActive(false);
    hearts.AddComponent<career::gameobjectafterwait>().waitt = 2;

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
        audio::Synth(build.engine.log()).Tone("JumpChime", 660, 0.3f, 0.4f);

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
    GameObject& particle =
        AddMarker(build.level, "particle", kLake + Vec3{0, 3, 0}, build.look.marker);
    const career::playerTasks* tasks = HorseTasks(build);
    ServeMeal(build, {nullptr, &particle, tasks ? Prompt(tasks->water) : nullptr});
}

}  // namespace content
