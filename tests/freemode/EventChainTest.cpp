// A talking character as a scene would place one: the player's check starts the mare's event,
// her dialogue types two pages in the dialogue box while the world is held, she walks to the
// pen, a story variable is set and the gate that waits for it appears; then the world runs
// again. The press that closes her last page never starts her talk over, whichever part reads
// the key first.
#include <gtest/gtest.h>

#include "StoryScene.h"

#include "engine/Engine.h"
#include "freemode/AnimateText.h"
#include "freemode/GlobalConditionC.h"
#include "freemode/MovingLookingEvent.h"
#include "freemode/PlayerActivateEvent.h"
#include "kit/EventActivator.h"
#include "kit/EventSetting.h"
#include "physics/BoxCollider.h"
#include "support/VecNear.h"
#include "ui/Text.h"

namespace freemode {
namespace {

using Type = kit::EventSetting::EventType;

class EventChainTest : public testing::StoryScene {
protected:
    EventChainTest() {
        BuildDialogueBox();
        BuildPlayer();
        BuildMare();
        gate = &e.CreateObject("Gate");
        gate->SetActive(false);
        e.CreateObject("GateWatcher").AddComponentWith<GlobalConditionC>([&](GlobalConditionC& g) {
            g.eventId = 3;
            g.conditionValue = 1;
            g.eventAction = GlobalConditionC::EvAction::Enable;
            g.targetObject = engine::Handle<engine::GameObject>(gate);
            g.keepUpdate = true;
        });
        RunFrames(2);  // the physics sees the mare
    }

    void BuildDialogueBox() {
        box = &e.CreateObject("DialogueBox");
        auto& name = e.CreateObject("speakerName");
        name.transform().SetParent(&box->transform(), false);
        speaker = &name.AddComponent<ui::Text>();
        auto& line = e.CreateObject("dialogueText");
        line.transform().SetParent(&box->transform(), false);
        words = &line.AddComponent<ui::Text>();
        typer = &line.AddComponent<AnimateText>();
        box->SetActive(false);
    }
    void BuildPlayer() {
        auto& horse = e.CreateObject("Horse");
        horse.SetTag("Player");
        check = &horse.AddComponent<PlayerActivateEvent>();
    }
    void BuildMare() {
        mare = &e.CreateObject("Mare");
        mare->SetTag("TriggerEvent");
        mare->transform().SetPosition({0, 0, 1.5f});
        mare->AddComponent<physics::BoxCollider>();
        auto& walk = mare->AddComponent<MovingLookingEvent>();
        walk.stopWhenReach = true;
        talk = &mare->AddComponent<kit::EventActivator>();
        auto& pen = e.CreateObject("Pen");
        pen.transform().SetPosition({0, 0, 6});

        auto& dialogue = mare->AddComponent<kit::EventSetting>();
        dialogue.eventType = Type::Dialogue;
        dialogue.speakerName = "Mare";
        dialogue.pages = {{.textLine1 = "Our foal is lost."}, {.textLine1 = "Come to the pen."}};
        dialogue.dialogueBox = engine::Handle<engine::GameObject>(box);
        dialogue.dialogueText = engine::Handle<kit::DialogueText>(typer);
        dialogue.speakerText = engine::Handle<ui::Text>(speaker);
        auto& move = mare->AddComponent<kit::EventSetting>();
        move.eventType = Type::Move;
        move.mover = engine::Handle<kit::EventMover>(&walk);
        move.destination = engine::Handle<engine::GameObject>(&pen);
        auto& story = mare->AddComponent<kit::EventSetting>();
        story.eventType = Type::SetVariable;
        story.varId = 3;
        story.value = 1;
    }

    void PressE() { Press("e"); }
    bool PromptShown() const { return DrawnLabel("[e] Check") != nullptr; }

    engine::GameObject* box = nullptr;
    ui::Text* speaker = nullptr;
    ui::Text* words = nullptr;
    AnimateText* typer = nullptr;
    PlayerActivateEvent* check = nullptr;
    engine::GameObject* mare = nullptr;
    kit::EventActivator* talk = nullptr;
    engine::GameObject* gate = nullptr;
};

TEST_F(EventChainTest, DialogueThenMoveThenVariableThenTheEnd) {
    EXPECT_TRUE(PromptShown());
    PressE();
    ASSERT_TRUE(talk->eventRunning);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(speaker->text, "Mare");
    EXPECT_TRUE(GlobalConditionC::freezeAll) << "the world is held while she talks";
    EXPECT_FALSE(PromptShown());

    PressE();  // the first page whole
    EXPECT_EQ(words->text, "Our foal is lost.");
    PressE();  // the second page
    RunFor(1.5f);
    EXPECT_EQ(words->text, "Come to the pen.");
    EXPECT_EQ(talk->runEvent, 0);
    PressE();  // closes the box
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(talk->runEvent, 1) << "she walks";
    EXPECT_TRUE(GlobalConditionC::freezeAll) << "held to the end of the event";
    EXPECT_FALSE(gate->activeSelf());

    RunFor(1.5f);
    EXPECT_TRUE(VecNear(mare->transform().position(), {0, 0, 6}, 0.1f));
    EXPECT_FALSE(talk->eventRunning);
    EXPECT_EQ(GlobalConditionC::eventVar->at(3), 1);
    EXPECT_TRUE(gate->activeSelf()) << "the story variable made the gate appear";
    EXPECT_FALSE(GlobalConditionC::freezeAll);
    EXPECT_FALSE(kit::EventActivator::onInteracting);
    EXPECT_EQ(LogLineCount("Event: Mare starts"), 1);
    EXPECT_EQ(LogLineCount("Event: Mare ends"), 1);
}

TEST_F(EventChainTest, ThePressThatClosesTheTalkDoesNotStartItOver) {
    struct Case {
        const char* name;
        bool checkReadsTheKeyLast;
    };
    const Case cases[] = {{"the check reads the key first", false},
                          {"the check reads the key after the dialogue box", true}};
    // A talk of one page that ends with the box, in front of the player.
    for (auto* step : mare->GetComponents<kit::EventSetting>()) {
        if (step->eventType != Type::Dialogue)
            e.Destroy(step);
    }
    RunFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int starts = LogLineCount("Event: Mare starts");
        PressE();
        ASSERT_TRUE(talk->eventRunning);
        if (c.checkReadsTheKeyLast) {
            check->SetEnabled(false);  // back on after the box: its turn in the frame is later
            check->SetEnabled(true);
        }
        for (int press = 0; press < 4; ++press)
            PressE();
        EXPECT_FALSE(talk->eventRunning);
        EXPECT_FALSE(box->activeSelf());
        EXPECT_EQ(LogLineCount("Event: Mare starts"), starts + 1);
        RunFrames(1);
    }
}

}  // namespace
}  // namespace freemode
