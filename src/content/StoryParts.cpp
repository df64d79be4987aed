// [SECTION] the dialogue box
// [SECTION] the quest log
// [SECTION] talks and givers
// [SECTION] characters and counted things
#include "StoryParts.h"

#include "MeshShape.h"
#include "SceneWidgets.h"
#include "TriggerVolume.h"
#include "WorldLook.h"
#include "freemode/AnimateText.h"
#include "freemode/QuestUiCanvasC.h"
#include "graphics/Primitives.h"
#include "kit/QuestCounter.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Rect;
using engine::Vec3;

// [SECTION] the dialogue box -------------------------------------------------------------------

Speech BuildDialogueBox(GameObject& canvas) {
    constexpr Rect kBox = kDialogueBox;
    GameObject& box =
        AddPanel(canvas.engine(), &canvas, {.name = "dialogueBox", .rect = kBox, .active = false});
    ui::Text& speaker = AddText(box, "speakerText", "",
                                {.x = kBox.x + 20, .y = kBox.y + 8, .width = 300, .height = 34});
    speaker.style = {.fontSize = 24, .color = MenuColors::kBar};
    // Texts are drawn at half their rectangle's height and centred in it: a short rectangle in
    // the lower middle of the box, which the page's lines spread over, one under the other.
    ui::Text& text =
        AddText(box, "dialogueText", "",
                {.x = kBox.x + 20, .y = kBox.y + 56, .width = kBox.width - 40, .height = 44});
    text.style = {.fontSize = 22};
    auto& typewriter = text.gameObject().AddComponentWith<freemode::AnimateText>(
        [&](freemode::AnimateText& a) { a.textUI = Handle<ui::Text>(text); });
    return {Handle<GameObject>(box), Handle<kit::DialogueText>(typewriter),
            Handle<ui::Text>(speaker)};
}

// [SECTION] the quest log ----------------------------------------------------------------------

constexpr Rect kLog{.x = 240, .y = 80, .width = 800, .height = 560};
constexpr float kRowTop = 150, kRowHeight = 78;
constexpr const char* kLogPath = "/StoryCanvas/questLog";

void BuildQuestLog(SceneBuild& build, GameObject& canvas) {
    GameObject& window =
        AddPanel(build.engine(), &canvas, {.name = "questLog", .rect = kLog, .active = false});
    AddText(window, "questLogTitle", "Quests", {.x = 260, .y = 90, .width = 300, .height = 50})
        .style = {.fontSize = 30, .color = MenuColors::kBar};
    auto& log = window.AddComponentWith<freemode::QuestUiCanvasC>(
        [&](freemode::QuestUiCanvasC& q) { build.Link(q, "database", q.database, "/Database"); });
    for (int i = 0; i < freemode::QuestUiCanvasC::kRows; ++i) {
        const std::string row = std::to_string(i);
        const float y = kRowTop + kRowHeight * static_cast<float>(i);
        ui::Text& name =
            AddText(window, "questName" + row, "", {.x = 270, .y = y, .width = 560, .height = 30});
        name.style = {.fontSize = 20};
        ui::Text& description = AddText(window, "questDescription" + row, "",
                                        {.x = 270, .y = y + 32, .width = 560, .height = 30});
        description.style = {.fontSize = 16, .color = {0.85f, 0.90f, 0.80f, 1}};
        ui::Button& cancel = AddButton(window, "cancelButton" + row, "Cancel",
                                       {.x = 880, .y = y + 8, .width = 120, .height = 50});
        log.questName[i] = Handle<ui::Text>(name);
        log.questDescription[i] = Handle<ui::Text>(description);
        log.cancelButton[i] = Handle<GameObject>(cancel.gameObject());
        build.OnClick<freemode::QuestUiCanvasC>(
            cancel, kLogPath, [i](freemode::QuestUiCanvasC& q) { q.CancelRow(i); });
    }
    GameObject& pages = AddChild(window, "pagePanel");
    build.OnClick(
        AddButton(pages, "previousPage", "<", {.x = 300, .y = 570, .width = 120, .height = 50}),
        kLogPath, &freemode::QuestUiCanvasC::PreviousPage);
    ui::Text& page =
        AddText(pages, "pageText", "1", {.x = 580, .y = 570, .width = 120, .height = 50});
    build.OnClick(
        AddButton(pages, "nextPage", ">", {.x = 860, .y = 570, .width = 120, .height = 50}),
        kLogPath, &freemode::QuestUiCanvasC::NextPage);
    log.pagePanel = Handle<GameObject>(pages);
    log.pageText = Handle<ui::Text>(page);
    build.OnClick(AddButton(window, "closeQuestLog", "Close",
                            {.x = 880, .y = 90, .width = 120, .height = 44}),
                  kLogPath, &freemode::QuestUiCanvasC::CloseMenu);
    // Beside the pause button: opening the log holds the world as the pause does. On a faint
    // backing, the panel the guided tutorial reveals.
    constexpr Rect kMenu{.x = 840, .y = 20, .width = 110, .height = 60};
    ui::Image& menu = AddPicture(
        canvas, "panel", "panel",
        {.x = kMenu.x - 4, .y = kMenu.y - 4, .width = kMenu.width + 8, .height = kMenu.height + 8},
        {0, 0, 0, 0.25f});
    build.OnClick(AddButton(menu.gameObject(), "questLogButton", "Quests", kMenu), kLogPath,
                  &freemode::QuestUiCanvasC::OpenMenu);
}

}  // namespace

Speech BuildStoryCanvas(SceneBuild& build) {
    GameObject& canvas = AddCanvas(build.engine(), "StoryCanvas");
    const Speech box = BuildDialogueBox(canvas);
    BuildQuestLog(build, canvas);
    return box;
}

// [SECTION] talks and givers -------------------------------------------------------------------

Handle<kit::EventActivator> Talk(GameObject& parent, const char* field, const char* speaker,
                                 const Pages& pages, const Speech& box) {
    GameObject& holder = AddChild(parent, field);
    auto& event = holder.AddComponentWith<kit::EventActivator>(
        [](kit::EventActivator& a) { a.activation = kit::EventActivator::Activation::Call; });
    holder.AddComponentWith<kit::EventSetting>([&](kit::EventSetting& s) {
        s.eventType = kit::EventSetting::EventType::Dialogue;
        s.pages = pages;
        s.speakerName = speaker;
        s.dialogueBox = box.box;
        s.dialogueText = box.text;
        s.speakerText = box.speaker;
    });
    return Handle<kit::EventActivator>(event);
}

freemode::QuestClientEV& AddQuestClient(SceneBuild& build, GameObject& holder, const char* speaker,
                                        int quest, const Talks& talks, const Speech& box,
                                        bool standAlone) {
    return holder.AddComponentWith<freemode::QuestClientEV>([&](freemode::QuestClientEV& q) {
        q.questId = quest;
        q.trigger = standAlone;
        build.Link(q, "questData", q.questData, "/Database");
        q.talkingEvent = Talk(holder, "talkingEvent", speaker, talks.talking, box);
        q.ongoingQuestEvent = Talk(holder, "ongoingQuestEvent", speaker, talks.ongoing, box);
        q.finishQuestEvent = Talk(holder, "finishQuestEvent", speaker, talks.finish, box);
        q.alreadyFinishQuestEvent =
            Talk(holder, "alreadyFinishQuestEvent", speaker, talks.already, box);
    });
}

// [SECTION] characters and counted things ------------------------------------------------------

GameObject& PlaceCharacter(engine::Engine& engine, const char* name, Vec3 at) {
    GameObject& who = engine.CreateObject(name);
    who.transform().SetPosition(at);
    AddBox(who, {.size = {5, 2, 5}, .center = {0, 1, 0}, .trigger = true});
    return who;
}

void AddPlainFigure(GameObject& who, const AnimalPaint& paint) {
    AddShapeChild(who, "Figure", {0, paint.size.y / 2, 0}, graphics::Primitives::Box(paint.size),
                  PlainMaterial(std::string(paint.name) + "Coat", paint.color));
}

void BuildCounted(engine::Engine& engine, std::span<const Counted> counted,
                  const CountedLook& look) {
    const graphics::MaterialRef sign = PlainMaterial("QuestSign", {0.95f, 0.85f, 0.30f, 1});
    const graphics::MeshRef post = graphics::Primitives::Cylinder(0.1f, 2);
    for (const Counted& kind : counted) {
        for (const Vec3 at : kind.places) {
            GameObject& thing = engine.CreateObject(kind.name);
            thing.transform().SetPosition(at);
            AddBox(thing, {.size = {4, 2, 4}, .center = {0, 1, 0}, .trigger = true});
            thing.AddComponentWith<kit::QuestCounter>([&](kit::QuestCounter& c) {
                c.questId = kind.quest;
                c.removeWhenCounted = kind.collected;
            });
            if (kind.collected)
                AddShapeChild(thing, "Look", {0, look.lift, 0}, look.thing, look.paint);
            else
                AddShapeChild(thing, "Look", {0, 1, 0}, post, sign);
        }
    }
}

}  // namespace content
