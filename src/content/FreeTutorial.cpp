#include "FreeTutorial.h"

#include <string>
#include <utility>
#include <vector>

#include "FreeHorse.h"
#include "SceneWidgets.h"
#include "WorldPaths.h"
#include "animation/Animation.h"
#include "freemode/QuestNotifier.h"
#include "tutorial/TutorialScript.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Rect;

constexpr Rect kVitalsFrame{.x = 10, .y = 2, .width = 328, .height = 72};
constexpr Rect kNotifier{.x = 440, .y = 78, .width = 400, .height = 40};
constexpr Rect kTutorialBox{.x = 390, .y = 250, .width = 500, .height = 200};
constexpr Rect kInfo{.x = 16, .y = 80, .width = 60, .height = 50};
constexpr Rect kInfoPanel{.x = 90, .y = 80, .width = 520, .height = 180};

// A frame of four thin edges round `at`.
ui::Image& AddFrame(GameObject& parent, const char* name, Rect at, engine::Color color) {
    ui::Image& frame = AddPicture(parent, name, "panel", at, {0, 0, 0, 0});
    constexpr float edge = 3;
    const Rect edges[] = {
        {at.x, at.y, at.width, edge},
        {at.x, at.y + at.height - edge, at.width, edge},
        {at.x, at.y, edge, at.height},
        {at.x + at.width - edge, at.y, edge, at.height},
    };
    for (const Rect& r : edges)
        AddPicture(frame.gameObject(), "edge", "panel", r, color);
    return frame;
}

// A hidden panel with a line of text and a button below it.
struct Notice {
    GameObject& panel;
    ui::Button& button;
};
struct Named {
    const char* name;
    const char* text;
};
Notice AddNotice(GameObject& canvas, const char* name, Rect at, Named line, Named button) {
    GameObject& panel =
        AddPanel(canvas.engine(), &canvas, {.name = name, .rect = at, .active = false});
    AddText(panel, line.name, line.text,
            {.x = at.x + 20, .y = at.y + 40, .width = at.width - 40, .height = 44});
    constexpr float kWidth = 200;
    ui::Button& press = AddButton(panel, button.name, button.text,
                                  {.x = at.x + (at.width - kWidth) / 2,
                                   .y = at.y + at.height - 80,
                                   .width = kWidth,
                                   .height = 60});
    return {panel, press};
}

void BuildInfo(GameObject& canvas) {
    ui::Image& info = AddPicture(canvas, "infoButton", "panel", kInfo, {0, 0, 0, 0.25f});
    const Notice notice = AddNotice(
        canvas, "infoPanel", kInfoPanel,
        {"infoText", "Stick: walk.  Kick: fight.  [E]: talk and check."}, {"closeInfo", "OK"});
    GameObject& panel = notice.panel;
    ui::Button& open = AddButton(info.gameObject(), "showInfo", "?", kInfo);
    for (const auto& [button, show] : {std::pair{&open, true}, std::pair{&notice.button, false}}) {
        const bool shown = show;  // a plain copy: lambdas cannot capture a structured binding
        button->onClick.AddListener(*panel.GetComponent<ui::Image>(),
                                    [p = Handle<GameObject>(panel), shown] {
                                        if (p)
                                            p->SetActive(shown);
                                    });
    }
    info.gameObject().SetActive(false);
}

}  // namespace

void BuildFreeTutorial(SceneBuild& build) {
    GameObject& canvas = AddCanvas(build.engine(), "TutorialCanvas");
    ui::Image& health = AddFrame(canvas, "health", kVitalsFrame, MenuColors::kBar);
    health.gameObject().SetActive(false);
    // Over the minimap's corner (in the screen's shares), between it and Home: below it are
    // the skill buttons.
    constexpr Rect corner = FreeHorse::kMinimapCorner;
    GameObject& minimap = AddText(canvas, "minimap", "Map",
                                  {.x = corner.x * 1280,
                                   .y = corner.y * 720 - 26,
                                   .width = corner.width * 1280,
                                   .height = 24})
                              .gameObject();
    minimap.SetActive(false);

    ui::Image& notifier = AddPicture(canvas, "notifier", "panel", kNotifier, {0, 0, 0, 0.35f});
    AddText(notifier.gameObject(), "notifierText", "", kNotifier);
    notifier.gameObject().AddComponentWith<animation::Animation>(
        [](animation::Animation& a) { a.SetPlayAutomatically(false); },
        std::vector<animation::AnimationClip>{
            {std::string(tutorial::TutorialScript::kNotifierClip), 0.5f}});
    // Opened by its step; on a later visit it stays closed, as nothing else notifies yet.
    notifier.gameObject().SetActive(false);
    // Beside the tutorial's use, it tells what each handed-in quest paid.
    canvas.AddComponentWith<freemode::QuestNotifier>([&](freemode::QuestNotifier& q) {
        build.Link(q, "database", q.database, "/Database");
        q.notifier = Handle<ui::Image>(notifier);
        q.openClip = std::string(tutorial::TutorialScript::kNotifierClip);
    });
    BuildInfo(canvas);

    const Notice tutorialBox = AddNotice(canvas, "TutorialBox", kTutorialBox,
                                         {"tutorialText", "Have a look at what just appeared."},
                                         {"tutorialContinue", "Continue"});
    GameObject& box = tutorialBox.panel;
    ui::Button& go = tutorialBox.button;
    build.OnClick(go, "/TutorialCanvas", &tutorial::TutorialScript::Run);

    canvas.AddComponentWith<tutorial::TutorialScript>([&](tutorial::TutorialScript& t) {
        t.minimap = Handle<GameObject>(minimap);
        t.health = Handle<ui::Image>(health);
        build.Link(t, "panel", t.panel, "StoryCanvas/panel");
        t.notifier = Handle<ui::Image>(notifier);
        build.Link(t, "infoButton", t.infoButton, "TutorialCanvas/infoButton");
        build.Link(t, "DialogBox", t.DialogBox, "StoryCanvas/dialogueBox");
        t.TutorialBox = Handle<ui::Image>(*box.GetComponent<ui::Image>());
        build.Link(t, "showText", t.showText, "dialogueBox/dialogueText");
    });
    // The menu's panel comes with the tutorial's step, or at once on a later visit.
    build.Then<ui::Image>("the guided tutorial", "panel", "StoryCanvas/panel",
                          [](ui::Image& panel) { panel.gameObject().SetActive(false); });
}

}  // namespace content
