// [SECTION] the cameras and the rider
// [SECTION] the level objects, the object groups and their selectors
// [SECTION] the outcome controller
#include "LevelFrame.h"

#include <fmt/format.h>

#include <span>
#include <string>

#include "HorseLooks.h"
#include "LevelHud.h"
#include "LevelTable.h"
#include "MeshShape.h"
#include "SceneWidgets.h"
#include "WorldPaths.h"
#include "animation/Animator.h"
#include "audio/AudioSource.h"
#include "audio/Synth.h"
#include "career/CounterCaption.h"
#include "career/successCamScript.h"
#include "extras/LockMouseC.h"
#include "flow/LevelManager.h"
#include "flow/QuestManager.h"
#include "flow/levels.h"
#include "flow/levels1.h"
#include "graphics/Camera.h"
#include "horse/horseAnimControl.h"
#include "kit/CameraInputMapper.h"
#include "ui/Canvas.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

// [SECTION] cameras and rider -----------------------------------------------------------------

struct CameraPlace {
    const char* name;
    float depth;
    Vec3 position;
    Vec3 euler;
};

constexpr CameraPlace kCutSceneCamera{.name = "cutscene_Cam",
                                      .depth = 2,
                                      .position = {.x = 6, .y = 8, .z = -10},
                                      .euler = {.x = 30, .y = -30, .z = 0}};
constexpr CameraPlace kSuccessCameras[] = {
    {.name = "successcam",
     .depth = 1,
     .position = {.x = 4, .y = 3, .z = 6},
     .euler = {.x = 15, .y = -140, .z = 0}},
    {.name = "successcam2",
     .depth = 1,
     .position = {.x = -4, .y = 3, .z = 6},
     .euler = {.x = 15, .y = 140, .z = 0}},
};

GameObject& BuildCamera(engine::Engine& engine, const CameraPlace& place) {
    GameObject& camera = engine.CreateObject(place.name);
    camera.transform().SetPosition(place.position);
    camera.transform().SetEulerAngles(place.euler);
    camera.AddComponentWith<graphics::Camera>([&](graphics::Camera& c) { c.depth = place.depth; });
    camera.SetActive(false);
    return camera;
}

// The success cameras frame the horse from in front, one on each side (a race shows both; the
// later one is seen); the first hides the minimap while it shows.
void BuildCameras(SceneBuild& build) {
    // Nothing to press while the opening plays: the pointer hides until the HUD shows.
    BuildCamera(build.engine(), kCutSceneCamera).AddComponent<extras::LockMouseC>();
    BuildCamera(build.engine(), kSuccessCameras[0])
        .AddComponentWith<career::successCamScript>([&](career::successCamScript& s) {
            build.Link(s, "myMinimap", s.myMinimap, "/navigation_Canvs");
            build.Link(s, "myPlayer", s.myPlayer, WorldPaths::kHorse);
        });
    BuildCamera(build.engine(), kSuccessCameras[1])
        .AddComponentWith<career::successCamScript>([&](career::successCamScript& s) {
            s.offset.x = -s.offset.x;
            build.Link(s, "myPlayer", s.myPlayer, WorldPaths::kHorse);
        });
}

void BuildRider(SceneBuild& build) {
    GameObject& rider = build.engine().CreateObject("cowboy");
    // Its figure is its outfit (HorseLooks.h), astride: it sits in the world horse's saddle and
    // moves with its back, wherever the level's opening places the rider's own object.
    DressWorldRider(rider);
    build.Then<GameObject>("cowboy", "saddle", WorldPaths::kHorse,
                           [&rider](GameObject& horse) { SeatRider(rider, horse); });
    rider.SetActive(false);
}

// [SECTION] the level objects -----------------------------------------------------------------

GameObject& StartPoint(GameObject& level, std::string name, Vec3 position, float yaw) {
    GameObject& point = AddChild(level, std::move(name));
    point.transform().SetPosition(position);
    point.transform().SetEulerAngles({0, yaw, 0});
    return point;
}

// Level `index` of its mode: its start points, its opening (LevelManager) and its content.
void BuildLevel(SceneBuild& build, GameObject& container, int index, const LevelSetup& setup,
                const WorldLook& look) {
    GameObject& level = AddChild(container, "Level" + std::to_string(index), false);
    GameObject& start = StartPoint(level, "playerpos", setup.horseStart, setup.horseYaw);
    GameObject& riderStart = StartPoint(level, "cowboypos", setup.riderStart, setup.horseYaw);
    level.AddComponentWith<flow::LevelManager>([&](flow::LevelManager& m) {
        m.level_discription = std::string(setup.task);
        m.playerpos = engine::Handle<GameObject>(start);
        m.cowboypos = engine::Handle<GameObject>(riderStart);
        m.CutsceneTime = setup.cutSceneSeconds;
        m.time = setup.timeLimit;
        build.Link(m, "cutscene_Cam", m.cutscene_Cam, WorldPaths::kCutSceneCamera);
        build.Link(m, "Player", m.Player, WorldPaths::kHorse);
        build.Link(m, "cowboy", m.cowboy, WorldPaths::kRider);
        // The opening points the camera pad's target at the start point during the cut-scene.
        build.Link(m, "InputMapper", m.InputMapper,
                   std::string("control/") + WorldPaths::kCameraPad);
    });
    if (!setup.counter.empty()) {
        level.AddComponentWith<career::CounterCaption>([&](career::CounterCaption& c) {
            c.caption = std::string(setup.counter);
            c.sprite = std::string(setup.counterIcon);
            build.Link(c, "label", c.label, "destroyobjcount/counterLabel");
            build.Link(c, "icon", c.icon, "destroyobjcount/counterIcon");
        });
    }
    if (!setup.content) {
        // A row without a builder would be a level with nothing to do.
        build.engine().log().Error(fmt::format("LevelTable: level {} has no content", index));
        return;
    }
    setup.content({.scene = build, .level = level, .index = index, .look = look});
}

// A mode's object group: its level selector and the container of its level objects.
struct Group {
    const char* name;
    const char* selector;
    const char* container;
    std::span<const LevelSetup> levels;
};

template <typename Selector>
void BuildGroup(SceneBuild& build, const Group& group, const WorldLook& look, bool shown) {
    GameObject& object = build.engine().CreateObject(group.name);
    AddChild(object, group.selector).AddComponentWith<Selector>([&](Selector& s) {
        build.Link(s, "LevlsObj", s.LevlsObj, fmt::format("/{}/{}", group.name, group.container));
    });
    GameObject& container = AddChild(object, group.container);
    for (std::size_t i = 0; i < group.levels.size(); ++i)
        BuildLevel(build, container, static_cast<int>(i), group.levels[i], look);
    object.SetActive(shown);
}

// [SECTION] the outcome controller ------------------------------------------------------------

void BuildOutcome(SceneBuild& build, game::Mode mode) {
    GameObject& object = build.engine().CreateObject("QuestManager");
    auto& outcome = object.AddComponentWith<flow::QuestManager>([&](flow::QuestManager& q) {
        q.mode = mode;
        // The shatter sound of the destroy levels plays through the controller's own source.
        q.destroysound = audio::Synth(build.engine().log()).NoiseBurst("Shatter", 0.3f, 0.5f, 3);
        build.Link(q, "audisourse", q.audisourse, WorldPaths::kOutcome);
        build.Link(q, "carermode", q.carermode, "/carermode");
        build.Link(q, "racemode", q.racemode, "/racemode");
        build.Link(q, "successcam", q.successcam, "/successcam");
        build.Link(q, "successcam2", q.successcam2, "/successcam2");
        build.Link(q, "maincas", q.maincas, WorldPaths::kMainCamera);
        build.Link(q, "destroyobjcount", q.destroyobjcount, "hud/destroyobjcount");
        build.Link(q, "healthImage", q.healthImage, "hud/healthImage");
        build.Link(q, "loadingScreen", q.loadingScreen, "LevelCanvas/loadingScreen");
    });
    object.AddComponent<audio::AudioSource>(audio::ClipRef{}, false);
    // A won level's celebration rears the player's horse.
    build.Then<horse::horseAnimControl>(
        SceneBuild::Describe(outcome), "celebrate", WorldPaths::kHorse,
        [outcome = engine::Handle<flow::QuestManager>(outcome)](horse::horseAnimControl& rearing) {
            if (outcome)
                outcome->celebrate.AddListener(rearing, [&rearing] { rearing.Celebrate(); });
        });
}

}  // namespace

void BuildLevelFrame(SceneBuild& build, const WorldLook& look, const kit::BoolEventRef& sprint,
                     game::Mode mode) {
    BuildCameras(build);
    BuildRider(build);
    // The groups and their selectors come before the HUD and the outcome controller: both read
    // the level number through the selector at their start.
    BuildGroup<flow::levels>(build,
                             {.name = "carermode",
                              .selector = "levels",
                              .container = "CareerLevels",
                              .levels = LevelTable::Career()},
                             look, mode == game::Mode::Career);
    BuildGroup<flow::levels1>(build,
                              {.name = "racemode",
                               .selector = "levels1",
                               .container = "RaceLevels",
                               .levels = LevelTable::Race()},
                              look, mode == game::Mode::Race);
    BuildOutcome(build, mode);
    BuildLevelHud(build, sprint);
}

}  // namespace content
