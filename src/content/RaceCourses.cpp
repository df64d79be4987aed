// [SECTION] the courses: start line, finish line, opponents, which course has the cart
// [SECTION] the pieces: opponents, finish volume, countdown, cart
// [SECTION] the builders of the race levels and of career level 2
#include "RaceCourses.h"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CourseParts.h"
#include "HorseFigure.h"
#include "MeshShape.h"
#include "SceneWidgets.h"
#include "TriggerVolume.h"
#include "WorldLook.h"
#include "WorldPaths.h"
#include "career/CartRoll.h"
#include "career/RacePlace.h"
#include "career/carwheel.h"
#include "career/countdown.h"
#include "career/racestart.h"
#include "career/racinglevelcheck.h"
#include "extras/RotateObjectC.h"
#include "graphics/Primitives.h"
#include "physics/Rigidbody.h"
#include "ui/Canvas.h"
#include "ui/Text.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vec3;

// [SECTION] the courses ---------------------------------------------------------------------

// Every course runs north (+z) from the horse's start at the origin over open grass. The horse
// walks straight up the middle at 6 m/s; the opponents keep to lanes of their own, clear of the
// rocks, the ball and the feeding spot, and are slower, so a player who sets off at once wins.
constexpr float kStartLine = 4;
constexpr Vec3 kFinishSize{16, 2, 3};  // wide enough for every lane
constexpr std::array<float, 4> kLanes{-2.5f, 3, -5.5f, 6};
constexpr float kRunOn = 4;  // the opponents run on past the finish line

struct Course {
    float finishLine;  // z of the finish volume
    int opponents;     // 1 to 4
    float speed;       // of the opponents
    bool cart;
};

constexpr std::array<Course, 6> kCourses{{
    {26, 1, 4.0f, false},
    {28, 2, 4.2f, true},
    {30, 2, 4.4f, false},
    {28, 3, 4.5f, true},
    {32, 3, 4.6f, false},
    {34, 4, 4.8f, false},
}};

// Career level 2: the horse starts 2 m behind the origin, the wild horse beside it.
constexpr float kCareerStart = -2;
constexpr float kCareerFinish = 20;
constexpr float kWildHorseSpeed = 4.2f;

// The opponents' names over their heads and their coats, by opponent.
constexpr std::array<const char*, 4> kRunnerTitles{"Storm", "Maple", "Comet", "Juniper"};
constexpr std::array<std::pair<const char*, engine::Color>, 4> kRunnerCoats{{
    {"WildCoat", {0.13f, 0.11f, 0.10f, 1}},      // black
    {"ChestnutCoat", {0.55f, 0.26f, 0.11f, 1}},  // chestnut
    {"GreyCoat", {0.68f, 0.68f, 0.66f, 1}},      // grey
    {"DunCoat", {0.74f, 0.60f, 0.38f, 1}},       // dun
}};

// [SECTION] the pieces ----------------------------------------------------------------------

// Opponent `k`'s object: the countdown releases and the finish stops them by these names.
std::string RunnerName(int k) {
    return k == 0 ? "ai_horseanima" : "ai_horseanima" + std::to_string(k);
}

// Opponent `k`'s path: its lane, a small swerve outward half-way, through the finish.
OpponentSetup Opponent(int k, float start, float finish, float speed) {
    const float lane = kLanes[static_cast<std::size_t>(k)];
    const float swerve = lane < 0 ? -0.6f : 0.6f;
    return {
        RunnerName(k),
        {{lane, 0, start}, {lane + swerve, 0, (start + finish) / 2}, {lane, 0, finish + kRunOn}},
        speed,
        kRunnerTitles[static_cast<std::size_t>(k) % kRunnerTitles.size()]};
}

// Returns the first opponent's animator.
animation::Animator& AddOpponents(const LevelBuild& build, int count, float start, float finish,
                                  float speed) {
    const engine::TemplateRef figure = HorseFigureTemplate();
    // Each in a coat of its own, so that the field reads apart at a glance.
    const auto coat = [](int k) {
        const auto& [name, colour] =
            kRunnerCoats[static_cast<std::size_t>(k) % kRunnerCoats.size()];
        return PlainMaterial(name, colour);
    };
    animation::Animator& first =
        AddOpponent(build.level, Opponent(0, start, finish, speed), figure, coat(0));
    for (int k = 1; k < count; ++k)
        AddOpponent(build.level, Opponent(k, start, finish, speed), figure, coat(k));
    return first;
}

// The reference fields of one behaviour to the opponents, in the opponents' order.
struct RunnerFields {
    std::array<engine::Handle<animation::Animator>*, 4> slots;
    std::array<const char*, 4> names;
};

// The level's `count` opponents, found by name among its own objects.
void LinkRunners(const LevelBuild& build, engine::Component& owner, const RunnerFields& fields,
                 int count) {
    for (int k = 0; k < count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        build.scene.Link(owner, fields.names[i], *fields.slots[i], RunnerName(k), &build.level);
    }
}

// The finish volume; the banner ("extraoff") and the checkpoint are what it hides on a win.
void AddFinish(const LevelBuild& build, float finish, int runners, bool checkpoint) {
    GameObject& volume =
        AddTriggerBox(build.level, "racinglevelcheck", {0, 0, finish}, kFinishSize);
    volume.AddComponentWith<career::racinglevelcheck>([&](career::racinglevelcheck& c) {
        build.scene.Link(c, "maincam", c.maincam, WorldPaths::kMainCamera);
        LinkRunners(
            build, c,
            {.slots = {&c.ai_horseanima, &c.ai_horseanima1, &c.ai_horseanima2, &c.ai_horseanima3},
             .names = {"ai_horseanima", "ai_horseanima1", "ai_horseanima2", "ai_horseanima3"}},
            runners);
        build.scene.Link(c, "extraoff", c.extraoff, "extraoff", &build.level);
        if (checkpoint)
            build.scene.Link(c, "chechpoint", c.chechpoint, "chechpoint", &build.level);
    });
}

// The course's own countdown, on a canvas of its own so that it shows over the world; it
// releases the level's opponents.
void AddCountdown(const LevelBuild& build, int runners) {
    GameObject& count = AddChild(build.level, "countdown", false);
    count.AddComponent<ui::Canvas>();
    ui::Text& text = AddCountdownFace(count);
    count.AddComponentWith<career::countdown>([&](career::countdown& c) {
        c.counttext = Handle<ui::Text>(text);
        LinkRunners(build, c,
                    {.slots = {&c.aianim, &c.ai1, &c.ai2, &c.ai3},
                     .names = {"aianim", "ai1", "ai2", "ai3"}},
                    runners);
    });
}

// The player's place on the race screen, left of the clock and clear of the banners' places:
// a flag and "2nd / 4". It counts the level's `runners` opponents against the player's horse
// between the start and finish lines; `started` names the start volume, when there is one.
void AddPlace(const LevelBuild& build, int runners, float start, float finish,
              const char* started) {
    GameObject& holder = AddChild(build.level, "racePlace");
    holder.AddComponent<ui::Canvas>();
    GameObject& badge = AddPanel(build.level.engine(), &holder,
                                 {.name = "placeBadge",
                                  .rect = {.x = 320, .y = 60, .width = 250, .height = 70},
                                  .active = false});
    AddImage(badge, "placeFlag", "flag", {.x = 330, .y = 67, .width = 56, .height = 56});
    ui::Text& text = AddText(badge, "placeText", career::RacePlace::PlaceLine(1, runners + 1),
                             {.x = 392, .y = 65, .width = 170, .height = 60});
    text.style.fontSize = 40;
    holder.AddComponentWith<career::RacePlace>([&](career::RacePlace& p) {
        p.start = {0, 0, start};
        p.finish = {0, 0, finish};
        p.placeText = Handle<ui::Text>(text);
        p.badge = Handle<GameObject>(badge);
        build.scene.Link(p, "horse", p.horse, WorldPaths::kHorse);
        p.runners.resize(static_cast<std::size_t>(runners));
        for (int k = 0; k < runners; ++k) {
            build.scene.Link(p, fmt::format("runners[{}]", k),
                             p.runners[static_cast<std::size_t>(k)], RunnerName(k), &build.level);
        }
        if (started)
            build.scene.Link(p, "startVolume", p.startVolume, started, &build.level);
    });
}

// Posts either side of the way: the checkpoint half-way, the banner over the finish.
GameObject& AddGate(GameObject& level, std::string name, float z, float halfWidth,
                    const graphics::MaterialRef& paint) {
    GameObject& gate = AddChild(level, std::move(name));
    AddPost(gate, "LeftPost", {-halfWidth, 0, z}, 2.5f, paint);
    AddPost(gate, "RightPost", {halfWidth, 0, z}, 2.5f, paint);
    return gate;
}

// A farm cart off the west side of the course, its cargo held until it rolls; the volume that
// rolls it lies across the course, so the first runner past sets it going.
void AddCart(const LevelBuild& build, float z) {
    const graphics::MaterialRef wood = PlainMaterial("CartWood", {0.55f, 0.38f, 0.2f, 1});
    GameObject& cart = AddChild(build.level, "carwheel");
    cart.transform().SetPosition({-14, 0, z});
    AddShapeChild(cart, "Bed", {0, 1.0f, 0}, graphics::Primitives::Box({2, 0.3f, 3.5f}), wood);
    AddBox(AddChild(cart, "BedCollider"), {.size = {2, 0.3f, 3.5f}, .center = {0, 1.0f, 0}});
    std::vector<Handle<GameObject>> wheels;
    constexpr std::array<Vec3, 4> kWheelSpots{
        {{-1.1f, 0.5f, -1.2f}, {1.1f, 0.5f, -1.2f}, {-1.1f, 0.5f, 1.2f}, {1.1f, 0.5f, 1.2f}}};
    for (std::size_t i = 0; i < kWheelSpots.size(); ++i) {
        // The wheel's own z axis is its axle (across the cart): that is the axis it spins on.
        GameObject& wheel = AddChild(cart, "wheel" + std::to_string(i));
        wheel.transform().SetLocalPosition(kWheelSpots[i]);
        wheel.transform().SetLocalEulerAngles({0, 90, 0});
        AddShapeChild(wheel, "Rim", {}, graphics::Primitives::Cylinder(0.5f, 0.15f, 12), wood)
            .transform()
            .SetLocalEulerAngles({90, 0, 0});
        wheel.AddComponentWith<extras::RotateObjectC>(
            [](extras::RotateObjectC& r) { r.rotateY = 0; });
        wheels.emplace_back(wheel);
    }
    const graphics::MaterialRef barrelPaint = PlainMaterial("Barrel", {0.4f, 0.25f, 0.1f, 1});
    std::vector<Handle<GameObject>> cargo;
    for (int i = 0; i < 3; ++i) {
        GameObject& barrel = AddChild(cart, "barrail" + std::to_string(i));
        barrel.transform().SetLocalPosition({0, 1.55f, -1.0f + static_cast<float>(i)});
        AddBox(barrel, {.size = {0.6f, 0.8f, 0.6f}});
        barrel.AddComponentWith<physics::Rigidbody>([](physics::Rigidbody& r) {
            r.SetConstraints(physics::RigidbodyConstraints::FreezeAll);
        });
        AddMeshShape(barrel, graphics::Primitives::Cylinder(0.3f, 0.8f, 12), barrelPaint);
        cargo.emplace_back(barrel);
    }
    auto& rolling = cart.AddComponentWith<career::carwheel>([&](career::carwheel& c) {
        c.wheel = wheels;
        c.barrail = cargo;
    });
    GameObject& roll = AddTriggerBox(build.level, "CartRoll", {0, 0, z}, {kFinishSize.x, 2, 2});
    roll.AddComponentWith<career::CartRoll>(
        [&](career::CartRoll& r) { r.cart = Handle<career::carwheel>(rolling); });
}

}  // namespace

// [SECTION] the builders ----------------------------------------------------------------------

void BuildRaceCourse(const LevelBuild& build) {
    const Course& course = kCourses[static_cast<std::size_t>(build.index) % kCourses.size()];
    AddOpponents(build, course.opponents, kStartLine, course.finishLine, course.speed);
    AddCountdown(build, course.opponents);
    GameObject& start = AddTriggerBox(build.level, "racestart", {0, 0, kStartLine}, {3, 2, 3});
    start.AddComponentWith<career::racestart>([&](career::racestart& r) {
        build.scene.Link(r, "countdown", r.countdown, "countdown", &build.level);
    });

    const graphics::MaterialRef flags = PlainMaterial("Flags", {0.9f, 0.15f, 0.1f, 1});
    const float middle = (kStartLine + course.finishLine) / 2;
    AddGate(build.level, "chechpoint", middle, 1.5f, build.look.marker);
    AddGate(build.level, "extraoff", course.finishLine, kFinishSize.x / 2, flags);
    AddFinish(build, course.finishLine, course.opponents, true);
    AddPlace(build, course.opponents, kStartLine, course.finishLine, "racestart");
    if (course.cart)
        AddCart(build, middle + 4);
}

void BuildCareerRace(const LevelBuild& build) {
    const Handle<animation::Animator> wildHorse(
        AddOpponents(build, 1, kCareerStart, kCareerFinish, kWildHorseSpeed));
    // The HUD's countdown, which the start panel shows, releases it.
    build.scene.Then<career::countdown>(
        "content::BuildCareerRace", "aianim", WorldPaths::kHudCountdown,
        [wildHorse](career::countdown& c) { c.aianim = wildHorse; });
    AddGate(build.level, "extraoff", kCareerFinish, kFinishSize.x / 2,
            PlainMaterial("Flags", {0.9f, 0.15f, 0.1f, 1}));
    AddFinish(build, kCareerFinish, 1, false);
    AddPlace(build, 1, kCareerStart, kCareerFinish, nullptr);
}

}  // namespace content
