// [SECTION] widgets: small helpers for the HUD's buttons, texts and panels
// [SECTION] the level HUD and its popups (GUIFunctions, the level clock)
// [SECTION] the level objects, the object groups and their selectors
// [SECTION] the cameras, the rider and the outcome controller
#include "LevelFrame.h"

#include <fmt/format.h>

#include <functional>
#include <string>

#include "HorseCombat.h"
#include "HorseControls.h"
#include "HorseLooks.h"
#include "LevelCoins.h"
#include "LevelTable.h"
#include "MeshShape.h"
#include "SceneWidgets.h"
#include "TaskPrompts.h"
#include "TriggerVolume.h"
#include "animation/Animator.h"
#include "audio/AudioSource.h"
#include "audio/Synth.h"
#include "career/TimeStoper.h"
#include "career/successCamScript.h"
#include "extras/BackKey.h"
#include "extras/MinimapOnOffC.h"
#include "flow/GUIFunctions.h"
#include "flow/LevelManager.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "flow/levels.h"
#include "flow/levels1.h"
#include "graphics/Camera.h"
#include "graphics/Primitives.h"
#include "horse/FuriousAttack.h"
#include "horse/horseAnimControl.h"
#include "input/VirtualJoystick.h"
#include "tutorial/ShowTip.h"
#include "tutorial/Tutorials.h"
#include "tutorial/lvl1tut_camrotate.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Rect;
using engine::Vec3;

// [SECTION] widgets ---------------------------------------------------------------------------

// A panel: an image background of its own sprite, hidden until something opens it.
GameObject& AddPanel(GameObject& parent, std::string name, Rect rect, bool active = false) {
    GameObject& panel = AddChild(parent, name, active);
    panel.AddComponent<ui::Image>("panel").rect = rect;
    return panel;
}

// A handler of a behaviour of this scene, called only while that behaviour lives.
template <typename T>
std::function<void()> Call(T& behaviour, void (T::*handler)()) {
    return [target = Handle<T>(behaviour), handler] {
        if (T* t = target.get())
            (t->*handler)();
    };
}

// [SECTION] the level HUD ---------------------------------------------------------------------

constexpr Rect kPopupRect{390, 160, 500, 400};

Rect PopupRow(int row) {
    return {520, 300 + 80.0f * static_cast<float>(row), 240, 60};
}

struct Hud {
    flow::GUIFunctions& gui;
    ui::Text& destroyCounter;
    ui::Image& health;
    GameObject& loadingScreen;
};

Hud BuildHud(engine::Engine& engine, flow::QuestManager& outcome, const LevelFrameWorld& world) {
    GameObject& canvas = engine.CreateObject("LevelCanvas");
    canvas.AddComponent<ui::Canvas>();
    auto& gui = canvas.AddComponent<flow::GUIFunctions>();
    auto& g = gui;

    GameObject& hud = AddChild(canvas, "hud");
    g.hud = hud;
    GameObject& control = AddChild(hud, "control");
    g.control = control.AddComponent<ui::Canvas>();
    GameObject& stick = AddChild(control, "joystickk");
    auto& joystick = stick.AddComponent<input::VirtualJoystick>();
    joystick.rect = {60, 460, 200, 200};
    g.joystickk = joystick;
    const HorseControls horseControls = AddHorseControls(control, canvas, world.sprint);
    g.run_btn = horseControls.run_btn;
    g.jump_btn = horseControls.jump_btn;
    g.attack_btn =
        AddButton(control, "attack_btn", "Attack", {1140, 560, 110, 110}, {}).gameObject();
    g.cammove = horseControls.cammove.gameObject();
    ConnectCameraPad(world.mainCamera, horseControls.cammove);
    if (auto* attack = world.horse.GetComponent<horse::FuriousAttack>())
        attack->biteImage = horseControls.biteImage;

    GameObject& mount = AddChild(hud, "mountcontrols");
    g.mountcontrols = mount.AddComponent<ui::Canvas>();
    GameObject& pad = AddChild(mount, "mounttouchpad", false);
    pad.AddComponent<ui::Image>("touchpad").rect = {980, 420, 280, 280};
    g.mounttouchpad = pad;

    g.pausee = AddButton(hud, "pausee", "Pause", {1160, 20, 100, 60},
                         Call(gui, &flow::GUIFunctions::pause_btn))
                   .gameObject();
    g.infoo = AddButton(hud, "infoo", "Info", {1040, 20, 100, 60},
                        Call(gui, &flow::GUIFunctions::show_info))
                  .gameObject();
    ui::Text& clockText = AddText(hud, "timeText", "00:00", {590, 20, 100, 50});
    ui::Text& counter = AddText(hud, "destroyobjcount", "0", {20, 90, 120, 40});
    counter.gameObject().SetActive(false);
    auto& health = AddChild(hud, "healthImage").AddComponent<ui::Image>("health");
    health.rect = {20, 20, 300, 30};

    GameObject& guidance = AddChild(hud, "tutorial_info", false);
    g.tutorial_info = guidance;
    AddText(guidance, "joysticinstruction", "Move the joystick to walk.", {300, 600, 500, 40});
    AddText(guidance, "cam_move", "Drag the pad to turn the camera.", {300, 600, 500, 40})
        .gameObject()
        .SetActive(false);
    AddText(guidance, "instruction", "Look around, then walk on to the marker.",
            {300, 550, 500, 40})
        .gameObject()
        .SetActive(false);

    GameObject& countdown = AddChild(canvas, "Countdown", false);
    countdown.AddComponent<ui::Text>("3").rect = {600, 300, 80, 80};
    g.Countdown = countdown;

    GameObject& start = AddPanel(canvas, "startinfo", kPopupRect);
    g.startinfo = start;
    g.infoText = AddText(start, "infoText", "", {410, 200, 460, 80});
    AddButton(start, "startok", "OK", PopupRow(2), Call(gui, &flow::GUIFunctions::startok));

    GameObject& info = AddPanel(canvas, "infoPopUp", kPopupRect);
    g.infoPopUp = info;
    g.infotext2 = AddText(info, "infotext2", "", {410, 200, 460, 80});
    AddButton(info, "Hide_info", "Close", PopupRow(2), Call(gui, &flow::GUIFunctions::Hide_info));

    GameObject& pause = AddPanel(canvas, "pausePopup", kPopupRect);
    g.pausePopup = pause;
    AddText(pause, "Title", "Paused", {540, 190, 200, 60});
    AddButton(pause, "Resume", "Resume", PopupRow(0), Call(gui, &flow::GUIFunctions::Resume));
    AddButton(pause, "Restart", "Restart", PopupRow(1), Call(gui, &flow::GUIFunctions::Restart));
    AddButton(pause, "onhome_pause", "Home", PopupRow(2),
              Call(outcome, &flow::QuestManager::onhome));

    GameObject& success = AddPanel(canvas, "scuccessPopup", kPopupRect);
    g.scuccessPopup = success;
    // The world behind a won level's popup comes to rest after a while.
    success.AddComponent<career::TimeStoper>();
    AddText(success, "Title", "Level complete!", {490, 180, 300, 60});
    AddLevelCoins(engine, success);
    AddButton(success, "next", "Next", PopupRow(0), Call(outcome, &flow::QuestManager::next));
    AddButton(success, "TwoXReward", "2x coins", PopupRow(1),
              Call(outcome, &flow::QuestManager::TwoXReward));
    AddButton(success, "onhomeSuccess", "Home", {400, 540, 220, 60},
              Call(outcome, &flow::QuestManager::onhomeSuccess));
    AddButton(success, "Skip", "Skip", {660, 540, 220, 60},
              Call(outcome, &flow::QuestManager::Skip));

    GameObject& failure = AddPanel(canvas, "failPopup", kPopupRect);
    g.failPopup = failure;
    AddText(failure, "Title", "Level failed", {490, 180, 300, 60});
    AddButton(failure, "onRestart", "Restart", PopupRow(0),
              Call(outcome, &flow::QuestManager::onRestart));
    AddButton(failure, "onhome", "Home", PopupRow(1), Call(outcome, &flow::QuestManager::onhome));

    GameObject& loading = AddPanel(canvas, "loadingScreen", {0, 0, 1280, 720});
    AddText(loading, "Label", "Loading...", {540, 330, 200, 60});

    // The first-run tutorial offer: it marks the tutorial as seen when it opens.
    GameObject& offer = AddChild(canvas, "tutorialPan", false);
    auto& offerImage = offer.AddComponent<ui::Image>("tutorial");
    offerImage.rect = kPopupRect;
    AddText(offer, "Title", "Welcome! Learn the controls first.", {410, 200, 460, 80});
    auto& tutorials = offer.AddComponentWith<tutorial::Tutorials>(
        [&](tutorial::Tutorials& t) { t.tutorialPanel = offerImage; });
    AddButton(offer, "tutorialskip", "Skip", PopupRow(2),
              Call(tutorials, &tutorial::Tutorials::tutorialskip));
    g.tutorialPan = offer;

    GameObject& navigation = engine.CreateObject("navigation_Canvs");
    g.navigation_Canvs = navigation.AddComponent<ui::Canvas>();
    GameObject& minimap = AddChild(navigation, "Minimap");
    minimap.AddComponent<ui::Image>("minimap").rect = {1080, 100, 180, 180};
    // The key "m" shows and hides it.
    navigation.AddComponentWith<extras::MinimapOnOffC>(
        [&](extras::MinimapOnOffC& m) { m.minimapCam = minimap; });

    engine.CreateObject("LevelClock").AddComponentWith<flow::Timer>([&](flow::Timer& t) {
        t.timeText = clockText;
    });
    return {gui, counter, health, loading};
}

// [SECTION] the level objects -----------------------------------------------------------------

struct LevelWiring {
    GameObject& horse;
    GameObject& rider;
    GameObject& cutsceneCam;
    const WorldLook& look;
};

GameObject& StartPoint(GameObject& level, std::string name, Vec3 position, float yaw) {
    GameObject& point = AddChild(level, std::move(name));
    point.transform().SetPosition(position);
    point.transform().SetEulerAngles({0, yaw, 0});
    return point;
}

// The first career level's camera hint: beside the way to the goal, for a player who looks
// around (it blocks the joystick until the reveal six seconds later, see CareerLevels).
void AddCameraHint(GameObject& level, flow::GUIFunctions& gui) {
    GameObject& volume = AddTriggerVolume(level, "lvl1tut_camrotate", {-8, 0, 0}, 3);
    GameObject* guidance = gui.tutorial_info.get();
    volume.AddComponentWith<tutorial::lvl1tut_camrotate>([&](tutorial::lvl1tut_camrotate& c) {
        if (!guidance)
            return;
        c.cam_move = guidance->transform().Find("cam_move")->gameObject();
        c.instruction = guidance->transform().Find("instruction")->gameObject();
        c.joysticinstruction = guidance->transform().Find("joysticinstruction")->gameObject();
    });
}

// The phone's back key in a level: it pauses while the pause button is there to press, and
// resumes from the pause popup; elsewhere (start panel, outcome popups) it does nothing, so a
// player cannot leave a popup that decides the level by accident.
void AddBackKey(GameObject& canvas, flow::GUIFunctions& gui) {
    canvas.AddComponentWith<extras::BackKey>([&](extras::BackKey& b) {
        b.action = [g = engine::Handle<flow::GUIFunctions>(gui)] {
            if (!g)
                return;
            if (g->pausePopup && g->pausePopup->activeInHierarchy()) {
                g->Resume();
            } else if (g->pausee && g->pausee->activeInHierarchy()) {
                g->pause_btn();
            }
        };
    });
}

// The tutorial level's corner picture of the controls; "h" hides and shows it.
void AddControlsTip(GameObject& level) {
    AddChild(level, "ShowTip").AddComponent<tutorial::ShowTip>().tip = "tip_controls";
}

GameObject& BuildLevels(GameObject& group, std::string containerName,
                        std::span<const LevelSetup> setups, const LevelWiring& wiring) {
    GameObject& container = AddChild(group, std::move(containerName));
    for (std::size_t i = 0; i < setups.size(); ++i) {
        const LevelSetup& setup = setups[i];
        GameObject& level = AddChild(container, "Level" + std::to_string(i), false);
        GameObject& start = StartPoint(level, "playerpos", setup.horseStart, setup.horseYaw);
        GameObject& riderStart = StartPoint(level, "cowboypos", setup.riderStart, setup.horseYaw);
        level.AddComponentWith<flow::LevelManager>([&](flow::LevelManager& m) {
            m.level_discription = std::string(setup.task);
            m.cutscene_Cam = wiring.cutsceneCam;
            m.playerpos = start;
            m.cowboypos = riderStart;
            m.CutsceneTime = setup.cutsceneTime;
            m.Player = wiring.horse;
            m.cowboy = wiring.rider;
            m.time = setup.timeLimit;
        });
    }
    return container;
}

// Each level's own content, once the HUD and the outcome controller it wires to exist.
void BuildContents(engine::Engine& engine, GameObject& container,
                   std::span<const LevelSetup> setups, const LevelWiring& wiring, const Hud& hud,
                   flow::QuestManager& outcome) {
    for (std::size_t i = 0; i < setups.size(); ++i) {
        GameObject& level = container.transform().GetChild(static_cast<int>(i))->gameObject();
        if (!setups[i].content) {
            // A row without a builder would be a level with nothing to do.
            engine.log().Error(fmt::format("LevelTable: level {} has no content", i));
            continue;
        }
        setups[i].content({engine, level, static_cast<int>(i), wiring.horse, wiring.rider,
                           wiring.look, hud.gui, outcome, hud.destroyCounter});
    }
}

// The opening sequence points the camera pad's target at the start point during the cut-scene.
void GiveLevelsTheCameraPad(GameObject& careerLevels, GameObject& raceLevels,
                            const flow::GUIFunctions& gui) {
    const GameObject* pad = gui.cammove.get();
    auto* mapper = pad ? pad->GetComponent<kit::CameraInputMapper>() : nullptr;
    if (!mapper)
        return;
    for (GameObject* container : {&careerLevels, &raceLevels}) {
        for (engine::Transform* level : container->transform().children()) {
            if (auto* manager = level->gameObject().GetComponent<flow::LevelManager>())
                manager->InputMapper = Handle<kit::CameraInputMapper>(*mapper);
        }
    }
}

// [SECTION] cameras, rider, outcome controller ------------------------------------------------

GameObject& BuildCamera(engine::Engine& engine, std::string name, float depth, Vec3 position,
                        Vec3 euler) {
    GameObject& camera = engine.CreateObject(std::move(name));
    camera.transform().SetPosition(position);
    camera.transform().SetEulerAngles(euler);
    camera.AddComponent<graphics::Camera>().depth = depth;
    camera.SetActive(false);
    return camera;
}

GameObject& BuildRider(engine::Engine& engine, const WorldLook& look) {
    GameObject& rider = engine.CreateObject("cowboy");
    AddShapeChild(rider, "Figure", {0, 1.5f, 0}, graphics::Primitives::Cylinder(0.3f, 1.6f),
                  look.coat);
    DressWorldRider(rider);
    rider.SetActive(false);
    return rider;
}

}  // namespace

void BuildLevelFrame(engine::Engine& engine, const LevelFrameWorld& world, int mode) {
    GameObject& cutscene = BuildCamera(engine, "cutscene_Cam", 2, {6, 8, -10}, {30, -30, 0});
    GameObject& successcam = BuildCamera(engine, "successcam", 1, {4, 3, 6}, {15, -140, 0});
    GameObject& successcam2 = BuildCamera(engine, "successcam2", 1, {-4, 3, 6}, {15, 140, 0});
    GameObject& rider = BuildRider(engine, world.look);
    const LevelWiring wiring{world.horse, rider, cutscene, world.look};

    // The groups and their selectors come before the HUD and the outcome controller: both read
    // the level number through the selector at their start.
    GameObject& career = engine.CreateObject("carermode");
    auto& careerSelector = AddChild(career, "levels").AddComponent<flow::levels>();
    GameObject& careerLevels = BuildLevels(career, "CareerLevels", LevelTable::Career(), wiring);
    careerSelector.LevlsObj = careerLevels;
    GameObject& race = engine.CreateObject("racemode");
    auto& raceSelector = AddChild(race, "levels1").AddComponent<flow::levels1>();
    GameObject& raceLevels = BuildLevels(race, "RaceLevels", LevelTable::Race(), wiring);
    raceSelector.LevlsObj = raceLevels;
    career.SetActive(mode == 1);
    race.SetActive(mode == 3);

    GameObject& outcomeObject = engine.CreateObject("QuestManager");
    auto& outcome = outcomeObject.AddComponent<flow::QuestManager>();
    // The shatter sound of the destroy levels plays through the controller's own source.
    outcome.audisourse = outcomeObject.AddComponent<audio::AudioSource>(audio::ClipRef{}, false);
    outcome.destroysound = audio::Synth(engine.log()).NoiseBurst("Shatter", 0.3f, 0.5f, 3);
    Hud hud = BuildHud(engine, outcome, world);
    AddTaskPrompts(hud.gui, world.horse);
    successcam.AddComponentWith<career::successCamScript>([&](career::successCamScript& s) {
        s.myMinimap = hud.gui.navigation_Canvs;
        s.myPlayer = world.horse.GetComponent<animation::Animator>();
    });
    BuildContents(engine, careerLevels, LevelTable::Career(), wiring, hud, outcome);
    BuildContents(engine, raceLevels, LevelTable::Race(), wiring, hud, outcome);
    AddCameraHint(careerLevels.transform().GetChild(0)->gameObject(), hud.gui);
    AddControlsTip(careerLevels.transform().GetChild(0)->gameObject());
    AddBackKey(hud.gui.gameObject(), hud.gui);
    HorseCombat::AddKick(world.horse, hud.gui);
    GiveLevelsTheCameraPad(careerLevels, raceLevels, hud.gui);

    outcome.mode = mode;
    outcome.carermode = career;
    outcome.racemode = race;
    outcome.successcam = successcam;
    outcome.successcam2 = successcam2;
    outcome.maincas = world.mainCamera;
    outcome.destroyobjcount = hud.destroyCounter;
    outcome.healthImage = hud.health;
    outcome.loadingScreen = hud.loadingScreen;
    // A won level's celebration rears the player's horse.
    if (auto* rearing = world.horse.GetComponent<horse::horseAnimControl>())
        outcome.celebrate.AddListener(*rearing, [rearing] { rearing->Celebrate(); });
}

}  // namespace content
