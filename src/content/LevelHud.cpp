// [SECTION] layout: the popups' rectangles and button rows
// [SECTION] the HUD: controls, texts and counters, the tutorial's guidance
// [SECTION] the popups and panels
// [SECTION] the level screen: GUIFunctions and its references, the minimap, the level clock
#include "LevelHud.h"

#include <string>

#include "HorseControls.h"
#include "LevelCoins.h"
#include "NoVideoLine.h"
#include "SceneWidgets.h"
#include "TaskPrompts.h"
#include "WorldPaths.h"
#include "career/TimeStoper.h"
#include "career/countdown.h"
#include "career/nextwait.h"
#include "extras/AlwayShowMouse.h"
#include "extras/BackKey.h"
#include "extras/MinimapOnOffC.h"
#include "extras/fade_me.h"
#include "flow/GUIFunctions.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "input/VirtualJoystick.h"
#include "kit/AttackTrigger.h"
#include "tutorial/Tutorials.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Rect;

// [SECTION] layout ----------------------------------------------------------------------------

constexpr Rect kPopup{.x = 390, .y = 160, .width = 500, .height = 400};
constexpr Rect kPopupText{.x = 410, .y = 200, .width = 460, .height = 80};
// The task panels' title above the task, which sits a little lower under it.
constexpr Rect kTaskTitle{.x = 490, .y = 172, .width = 300, .height = 48};
constexpr Rect kTaskText{.x = 410, .y = 222, .width = 460, .height = 70};
// The guidance lines that show together each have a row: the walk hint and the camera hint
// below, the look-around hint and the way to the hay (which takes its place) above, the eat
// hint above both.
constexpr Rect kGuidanceLine{.x = 300, .y = 600, .width = 500, .height = 40};
constexpr Rect kGuidanceUpper{.x = 300, .y = 550, .width = 500, .height = 40};
constexpr Rect kGuidanceTop{.x = 300, .y = 500, .width = 500, .height = 40};
// The level screen's panels keep the images' own white.
constexpr engine::Color kWhite{.r = 1, .g = 1, .b = 1, .a = 1};
constexpr engine::Color kCounterBackdrop{.r = 0.08f, .g = 0.10f, .b = 0.09f, .a = 0.7f};

constexpr Rect PopupRow(int row) {
    return {.x = 520, .y = 300 + 80.0f * static_cast<float>(row), .width = 240, .height = 60};
}

// A button of a popup and the handler it calls on the behaviour T of the object at its holder.
template <typename T>
struct Press {
    const char* name;
    const char* label;
    Rect rect;
    void (T::*handler)();
};

using HudPress = Press<flow::GUIFunctions>;
using OutcomePress = Press<flow::QuestManager>;

constexpr HudPress kPausePresses[] = {
    {.name = "Resume",
     .label = "Resume",
     .rect = PopupRow(0),
     .handler = &flow::GUIFunctions::Resume},
    {.name = "Restart",
     .label = "Restart",
     .rect = PopupRow(1),
     .handler = &flow::GUIFunctions::Restart},
};
constexpr OutcomePress kPauseHome[] = {
    {.name = "onhome_pause",
     .label = "Home",
     .rect = PopupRow(2),
     .handler = &flow::QuestManager::onhome},
};
constexpr OutcomePress kSuccessPresses[] = {
    {.name = "next", .label = "Next", .rect = PopupRow(0), .handler = &flow::QuestManager::next},
    {.name = "TwoXReward",
     .label = "2x coins",
     .rect = PopupRow(1),
     .handler = &flow::QuestManager::TwoXReward},
    {.name = "onhomeSuccess",
     .label = "Home",
     .rect = PopupRow(2),
     .handler = &flow::QuestManager::onhomeSuccess},
};
// Skip sits where a player is stuck: it counts a lost level as won and goes home.
constexpr OutcomePress kFailurePresses[] = {
    {.name = "onRestart",
     .label = "Restart",
     .rect = PopupRow(0),
     .handler = &flow::QuestManager::onRestart},
    {.name = "onhome",
     .label = "Home",
     .rect = PopupRow(1),
     .handler = &flow::QuestManager::onhome},
    {.name = "Skip", .label = "Skip", .rect = PopupRow(2), .handler = &flow::QuestManager::Skip},
};

template <typename T, std::size_t N>
void AddPresses(SceneBuild& build, GameObject& panel, const char* holder,
                const Press<T> (&presses)[N]) {
    for (const Press<T>& press : presses)
        build.OnClick(AddButton(panel, press.name, press.label, press.rect), holder, press.handler);
}

GameObject& AddPopup(GameObject& canvas, const char* name, Rect rect = kPopup) {
    return AddPanel(canvas.engine(), &canvas,
                    {.name = name, .rect = rect, .active = false, .color = kWhite});
}

// A line of the tutorial's guidance, hidden until its step comes.
ui::Text& AddGuidanceLine(GameObject& guidance, const char* name, const char* text,
                          Rect rect = kGuidanceLine) {
    ui::Text& line = AddText(guidance, name, text, rect);
    line.gameObject().SetActive(false);
    return line;
}

// [SECTION] the HUD ---------------------------------------------------------------------------

// The joystick, the horse's controls and the attack button; the task prompts beside them; the
// mount pad.
void AddControls(SceneBuild& build, GameObject& hud, GameObject& canvas,
                 const kit::BoolEventRef& sprint) {
    GameObject& control = AddChild(hud, "control");
    control.AddComponent<ui::Canvas>();
    AddChild(control, "joystickk").AddComponentWith<input::VirtualJoystick>([](auto& stick) {
        stick.rect = {.x = 60, .y = 460, .width = 200, .height = 200};
    });
    AddHorseControls(build, control, canvas, sprint);
    ui::Button& attack = AddButton(control, "attack_btn", "Attack",
                                   {.x = 1140, .y = 560, .width = 110, .height = 110});
    build.OnClick(attack, WorldPaths::kHorseKick, &kit::AttackTrigger::Attack);
    AddTaskPrompts(control);

    GameObject& mount = AddChild(hud, "mountcontrols");
    mount.AddComponent<ui::Canvas>();
    AddChild(mount, "mounttouchpad", false)
        .AddComponentWith<ui::Image>(
            [](ui::Image& pad) { pad.rect = {.x = 980, .y = 420, .width = 280, .height = 280}; },
            "touchpad");
}

// The tutorial's guidance, line by line: walk, turn the camera, look around (the camera hint of
// the tutorial level shows these), then the way to the hay, which shows with the run button six
// seconds after the hint, and the eat prompt's hint.
void AddGuidance(SceneBuild& build, GameObject& hud) {
    GameObject& guidance = AddChild(hud, "tutorial_info", false);
    AddText(guidance, "joysticinstruction", "Move the joystick to walk.", kGuidanceLine);
    AddGuidanceLine(guidance, "cam_move", "Drag the pad to turn the camera.");
    ui::Text& instruction = AddGuidanceLine(
        guidance, "instruction", "Look around, then walk on to the marker.", kGuidanceUpper);
    ui::Text& findFood =
        AddGuidanceLine(guidance, "findfood", "Now trot to the hay and eat.", kGuidanceUpper);
    AddGuidanceLine(guidance, "eatinfo", "Tap Eat to eat the hay.", kGuidanceTop);
    instruction.gameObject().AddComponentWith<career::nextwait>([&](career::nextwait& n) {
        n.nextobj = engine::Handle<GameObject>(findFood.gameObject());
        build.Link(n, "runbtn", n.runbtn, WorldPaths::kRunButton);
    });
}

void AddHud(SceneBuild& build, GameObject& canvas, const kit::BoolEventRef& sprint) {
    GameObject& hud = AddChild(canvas, "hud");
    // The cut-scene hides the pointer; the HUD is played with it.
    hud.AddComponent<extras::AlwayShowMouse>();
    AddControls(build, hud, canvas, sprint);
    build.OnClick(
        AddButton(hud, "pausee", "Pause", {.x = 1160, .y = 20, .width = 100, .height = 60}),
        WorldPaths::kLevelHud, &flow::GUIFunctions::pause_btn);
    build.OnClick(AddButton(hud, "infoo", "Info", {.x = 1040, .y = 20, .width = 100, .height = 60}),
                  WorldPaths::kLevelHud, &flow::GUIFunctions::show_info);
    // The top banner holds the top centre and the native-style one the left below it
    // (ads::BannerPlaces): the clock sits just under the top banner, the counter between the
    // banner and the info button, its level's picture and caption before its numbers.
    AddText(hud, "timeText", "00:00", {.x = 590, .y = 56, .width = 100, .height = 50});
    GameObject& counter = AddPanel(hud.engine(), &hud,
                                   {.name = "destroyobjcount",
                                    .rect = {.x = 804, .y = 22, .width = 232, .height = 56},
                                    .color = kCounterBackdrop});
    counter.AddComponentWith<ui::Text>(
        [](ui::Text& t) { t.rect = {.x = 950, .y = 24, .width = 84, .height = 52}; }, "0");
    AddImage(counter, "counterIcon", "target", {.x = 810, .y = 30, .width = 40, .height = 40});
    AddText(counter, "counterLabel", "", {.x = 852, .y = 24, .width = 96, .height = 52});
    counter.SetActive(false);
    AddImage(hud, "healthImage", "health", {.x = 20, .y = 20, .width = 300, .height = 30});
    AddGuidance(build, hud);
}

// [SECTION] the popups ------------------------------------------------------------------------

// Career level 2's start countdown (GUIFunctions shows it there); the level's content gives it
// the wild horse it releases.
void AddStartCountdown(GameObject& canvas) {
    GameObject& countdown = AddChild(canvas, "Countdown", false);
    ui::Text& text = AddCountdownFace(countdown);
    countdown.AddComponentWith<career::countdown>(
        [&](career::countdown& c) { c.counttext = engine::Handle<ui::Text>(text); });
}

void AddPopups(SceneBuild& build, GameObject& canvas) {
    GameObject& start = AddPopup(canvas, "startinfo");
    AddText(start, "Title", "Your task", kTaskTitle);
    AddText(start, "infoText", "", kTaskText);
    build.OnClick(AddButton(start, "startok", "OK", PopupRow(2)), WorldPaths::kLevelHud,
                  &flow::GUIFunctions::startok);

    GameObject& info = AddPopup(canvas, "infoPopUp");
    AddText(info, "Title", "Your task", kTaskTitle);
    AddText(info, "infotext2", "", kTaskText);
    build.OnClick(AddButton(info, "Hide_info", "Close", PopupRow(2)), WorldPaths::kLevelHud,
                  &flow::GUIFunctions::Hide_info);

    GameObject& pause = AddPopup(canvas, "pausePopup");
    AddText(pause, "Title", "Paused", {.x = 540, .y = 190, .width = 200, .height = 60});
    AddPresses(build, pause, WorldPaths::kLevelHud, kPausePresses);
    AddPresses(build, pause, WorldPaths::kOutcome, kPauseHome);

    GameObject& success = AddPopup(canvas, "scuccessPopup");
    // The world behind a won level's popup comes to rest after a while.
    success.AddComponent<career::TimeStoper>();
    AddText(success, "Title", "Level complete!", {.x = 490, .y = 180, .width = 300, .height = 60});
    AddLevelCoins(canvas.engine(), success);
    AddPresses(build, success, WorldPaths::kOutcome, kSuccessPresses);

    GameObject& failure = AddPopup(canvas, "failPopup");
    AddText(failure, "Title", "Level failed", {.x = 490, .y = 180, .width = 300, .height = 60});
    AddPresses(build, failure, WorldPaths::kOutcome, kFailurePresses);

    GameObject& loading = AddPopup(canvas, "loadingScreen", kWholeScreen);
    AddText(loading, "Label", "Loading...", {.x = 540, .y = 330, .width = 200, .height = 60});
}

// The first-run tutorial offer: it marks the tutorial as seen when it opens.
void AddTutorialOffer(SceneBuild& build, GameObject& canvas) {
    GameObject& offer = AddChild(canvas, "tutorialPan", false);
    auto& image =
        offer.AddComponentWith<ui::Image>([](ui::Image& i) { i.rect = kPopup; }, "tutorial");
    AddText(offer, "Title", "Welcome! Learn the controls first.", kPopupText);
    offer.AddComponentWith<tutorial::Tutorials>(
        [&](tutorial::Tutorials& t) { t.tutorialPanel = engine::Handle<ui::Image>(image); });
    build.OnClick(AddButton(offer, "tutorialskip", "Skip", PopupRow(2)), "LevelCanvas/tutorialPan",
                  &tutorial::Tutorials::tutorialskip);
}

// The sleeping level's fade: over the whole level screen, above the HUD (which goes as the horse
// lies down) and below the popups, whose buttons stay clear to read and press.
void AddSleepFade(GameObject& canvas) {
    ui::Image& fade = AddPicture(canvas, "fadar", "fade", kWholeScreen,
                                 {.r = 0.02f, .g = 0.02f, .b = 0.08f, .a = 0.6f});
    // Once down, the dark thins out little by little, as eyes get used to the stable.
    fade.gameObject().AddComponentWith<extras::fade_me>(
        [&](extras::fade_me& f) { f.fadar = engine::Handle<ui::Image>(fade); });
    fade.gameObject().SetActive(false);
}

// [SECTION] the level screen ------------------------------------------------------------------

void LinkHud(SceneBuild& build, flow::GUIFunctions& g) {
    build.Link(g, "hud", g.hud, "LevelCanvas/hud");
    build.Link(g, "control", g.control, "hud/control");
    build.Link(g, "joystickk", g.joystickk, "control/joystickk");
    build.Link(g, "run_btn", g.run_btn, WorldPaths::kRunButton);
    build.Link(g, "jump_btn", g.jump_btn, "control/jump_btn");
    build.Link(g, "attack_btn", g.attack_btn, "control/attack_btn");
    build.Link(g, "cammove", g.cammove, "control/cammove");
    build.Link(g, "mountcontrols", g.mountcontrols, "hud/mountcontrols");
    build.Link(g, "mounttouchpad", g.mounttouchpad, "mountcontrols/mounttouchpad");
    build.Link(g, "pausee", g.pausee, "hud/pausee");
    build.Link(g, "infoo", g.infoo, "hud/infoo");
    build.Link(g, "tutorial_info", g.tutorial_info, WorldPaths::kGuidance);
    build.Link(g, "Countdown", g.Countdown, WorldPaths::kHudCountdown);
    build.Link(g, "startinfo", g.startinfo, "LevelCanvas/startinfo");
    build.Link(g, "infoText", g.infoText, "startinfo/infoText");
    build.Link(g, "infoPopUp", g.infoPopUp, "LevelCanvas/infoPopUp");
    build.Link(g, "infotext2", g.infotext2, "infoPopUp/infotext2");
    build.Link(g, "pausePopup", g.pausePopup, "LevelCanvas/pausePopup");
    build.Link(g, "scuccessPopup", g.scuccessPopup, "LevelCanvas/scuccessPopup");
    build.Link(g, "failPopup", g.failPopup, "LevelCanvas/failPopup");
    build.Link(g, "tutorialPan", g.tutorialPan, "LevelCanvas/tutorialPan");
    build.Link(g, "navigation_Canvs", g.navigation_Canvs, "/navigation_Canvs");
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

// The minimap canvas; the key "m" shows and hides the minimap.
void AddMinimap(engine::Engine& engine) {
    GameObject& navigation = engine.CreateObject("navigation_Canvs");
    navigation.AddComponent<ui::Canvas>();
    ui::Image& minimap = AddImage(navigation, "Minimap", "minimap",
                                  {.x = 1080, .y = 100, .width = 180, .height = 180});
    navigation.AddComponentWith<extras::MinimapOnOffC>([&](extras::MinimapOnOffC& m) {
        m.minimapCam = engine::Handle<GameObject>(minimap.gameObject());
    });
}

}  // namespace

void BuildLevelHud(SceneBuild& build, const kit::BoolEventRef& sprint) {
    engine::Engine& engine = build.engine();
    GameObject& canvas = AddCanvas(engine, "LevelCanvas");
    auto& gui = canvas.AddComponentWith<flow::GUIFunctions>(
        [&](flow::GUIFunctions& g) { LinkHud(build, g); });
    AddHud(build, canvas, sprint);
    AddStartCountdown(canvas);
    AddSleepFade(canvas);
    AddPopups(build, canvas);
    AddNoVideoNotice(canvas);
    AddTutorialOffer(build, canvas);
    AddBackKey(canvas, gui);
    AddMinimap(engine);
    engine.CreateObject("LevelClock").AddComponentWith<flow::Timer>([&](flow::Timer& t) {
        build.Link(t, "timeText", t.timeText, "hud/timeText");
    });
}

}  // namespace content
