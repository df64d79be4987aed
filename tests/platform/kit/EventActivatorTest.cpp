// The kit's events: an activator plays the steps of its object in order, refuses the player's
// check while the game is held or paused, lets go of what its steps held when it ends (also
// when its object goes away midway), and the steps that cannot do their work log and step
// aside. The dialogue steps are driven here by a recording text box; the game's typewriter
// and mover are tested with these steps in tests/freemode/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "kit/DialogueText.h"
#include "kit/EventActivator.h"
#include "kit/EventMover.h"
#include "kit/EventSetting.h"
#include "kit/StoryFlags.h"
#include "support/MessageCounter.h"
#include "support/SceneRunner.h"
#include "ui/Text.h"

namespace kit {
namespace {

using Type = EventSetting::EventType;

// A text box that only records what it was asked to type.
class RecordingText final : public DialogueText {
public:
    void StartAnimate(const std::string& strComplete) override { typed.push_back(strComplete); }
    std::vector<std::string> typed;
};

// A mover that arrives when the test says so.
class ManualMover final : public EventMover {
public:
    void MoveTo(engine::Handle<engine::GameObject> destination, engine::Vec3 position) override {
        goal = destination;
        point = position;
        ++moves;
    }
    void Arrive() {
        if (source)
            source->NextEvent();
    }
    engine::Handle<engine::GameObject> goal;
    engine::Vec3 point;
    int moves = 0;
};

// Starts another event on "Go", as a condition does on "StartEvent".
class Starter final : public engine::Component {
public:
    Starter() {
        Answer("Go", [this] { events->ActivateEvent(); });
    }
    engine::Handle<EventActivator> events;
};

class EventActivatorTest : public SceneTest {
protected:
    EventActivatorTest() {
        box = &e.CreateObject("DialogueBox");
        text = &e.CreateObject("dialogueText").AddComponent<RecordingText>();
        text->transform().SetParent(&box->transform(), false);
        box->SetActive(false);
        talker = &e.CreateObject("Talker");
        activator = &talker->AddComponent<EventActivator>();
    }

    EventSetting& AddStep(Type type) {
        auto& step = talker->AddComponent<EventSetting>();
        step.eventType = type;
        return step;
    }
    EventSetting& AddDialogue(std::vector<TextDialogue> pages) {
        EventSetting& step = AddStep(Type::Dialogue);
        step.pages = std::move(pages);
        step.dialogueBox = engine::Handle<engine::GameObject>(box);
        step.dialogueText = engine::Handle<DialogueText>(text);
        return step;
    }
    EventSetting& AddWait(float seconds) {
        EventSetting& step = AddStep(Type::Wait);
        step.seconds = seconds;
        return step;
    }

    engine::GameObject* box = nullptr;
    RecordingText* text = nullptr;
    engine::GameObject* talker = nullptr;
    EventActivator* activator = nullptr;
};

TEST_F(EventActivatorTest, StepsRunInOrderAndTheEventEnds) {
    EventSetting& set = AddStep(Type::SetVariable);
    set.varId = 4;
    set.value = 7;
    AddWait(0.5f);
    EventSetting& ring = AddStep(Type::SendMessage);
    auto& bell = e.CreateObject("Bell").AddComponent<MessageCounter>("Ring");
    ring.target = engine::Handle<engine::GameObject>(bell.gameObject());
    ring.message = "Ring";

    activator->ActivateEvent();
    EXPECT_EQ(EventSetting::globalInt->at(4), 7) << "the variable is set at once";
    EXPECT_TRUE(activator->eventRunning);
    EXPECT_EQ(activator->runEvent, 1) << "the wait is running";
    EXPECT_TRUE(EventActivator::onInteracting);
    EXPECT_EQ(LogLineCount("Event: Talker starts"), 1);

    RunFor(0.4f);
    EXPECT_EQ(bell.heard, 0);
    RunFor(0.2f);
    EXPECT_EQ(bell.heard, 1);
    EXPECT_FALSE(activator->eventRunning);
    EXPECT_EQ(activator->runEvent, 0) << "back to the first step once ended";
    EXPECT_FALSE(EventActivator::onInteracting);
    EXPECT_EQ(LogLineCount("Event: Talker ends"), 1);
}

TEST_F(EventActivatorTest, ARunningEventIsNotStartedAgain) {
    AddStep(Type::SetVariable).value = 1;
    AddWait(1);
    activator->ActivateEvent();
    EventSetting::globalInt->at(0) = 0;
    activator->ActivateEvent();
    EXPECT_EQ(EventSetting::globalInt->at(0), 0) << "the first step did not run again";
    EXPECT_EQ(activator->runEvent, 1);
    EXPECT_EQ(LogLineCount("Event: Talker starts"), 1);
}

TEST_F(EventActivatorTest, TheChecksStartOnlyAKeyStartedEventOfAFreeUnpausedGame) {
    struct Case {
        const char* name;
        EventActivator::Activation activation;
        bool freezeAll;
        bool freezePlayer;
        float timeScale;
        bool starts;
    };
    const Case cases[] = {
        {"key started, free", EventActivator::Activation::Key, false, false, 1, true},
        {"slow motion is not a pause", EventActivator::Activation::Key, false, false, 0.5f, true},
        {"started only by callers", EventActivator::Activation::Call, false, false, 1, false},
        {"self started", EventActivator::Activation::Start, false, false, 1, false},
        {"world held", EventActivator::Activation::Key, true, false, 1, false},
        {"player held", EventActivator::Activation::Key, false, true, 1, false},
        {"paused", EventActivator::Activation::Key, false, false, 0, false},
    };
    AddWait(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        activator->activation = c.activation;
        StoryFlags::freezeAll = c.freezeAll;
        StoryFlags::freezePlayer = c.freezePlayer;
        e.time().SetTimeScale(c.timeScale);
        activator->ActivateTrigger();
        EXPECT_EQ(activator->eventRunning, c.starts);
        // Callers are not refused what the check is.
        activator->ActivateEvent();
        EXPECT_TRUE(activator->eventRunning);
        talker->SetActive(false);  // ends it for the next case
        talker->SetActive(true);
    }
}

TEST_F(EventActivatorTest, ASelfStartedEventStartsWithItsObject) {
    auto& other = e.CreateObject("Sunrise");
    other.SetActive(false);
    auto& sunrise = other.AddComponent<EventActivator>();
    sunrise.activation = EventActivator::Activation::Start;
    auto& step = other.AddComponent<EventSetting>();
    step.eventType = Type::SetVariable;
    step.varId = 2;
    step.value = 5;
    RunFrames(1);
    EXPECT_EQ(EventSetting::globalInt->at(2), 0);
    other.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(EventSetting::globalInt->at(2), 5);
    EXPECT_EQ(LogLineCount("Event: Sunrise ends"), 1);
}

TEST_F(EventActivatorTest, WhatTheStepsHeldIsLetGoAtTheEnd) {
    AddStep(Type::FreezeAll);
    AddStep(Type::FreezePlayer);
    AddWait(1);
    activator->ActivateEvent();
    EXPECT_TRUE(StoryFlags::freezeAll);
    EXPECT_TRUE(StoryFlags::freezePlayer);
    RunFor(1.1f);
    EXPECT_FALSE(activator->eventRunning);
    EXPECT_FALSE(StoryFlags::freezeAll);
    EXPECT_FALSE(StoryFlags::freezePlayer);
}

TEST_F(EventActivatorTest, AHoldSomeoneElseTookIsNotLetGo) {
    StoryFlags::freezePlayer = true;  // riding a mount
    AddStep(Type::FreezePlayer);
    activator->ActivateEvent();
    EXPECT_FALSE(activator->eventRunning);
    EXPECT_TRUE(StoryFlags::freezePlayer);
}

TEST_F(EventActivatorTest, AStepMayLetGoEarly) {
    AddStep(Type::FreezeAll);
    AddStep(Type::FreezeAll).freeze = false;
    AddWait(1);
    activator->ActivateEvent();
    EXPECT_TRUE(activator->eventRunning);
    EXPECT_FALSE(StoryFlags::freezeAll);
}

TEST_F(EventActivatorTest, AnEventWhoseObjectGoesAwayEndsAndLetsGo) {
    AddDialogue({{.textLine1 = "Hello"}});
    AddWait(1);
    activator->ActivateEvent();
    ASSERT_TRUE(StoryFlags::freezeAll) << "a dialogue holds the world";
    ASSERT_TRUE(box->activeSelf());
    e.Destroy(talker);
    RunFrames(1);
    EXPECT_FALSE(StoryFlags::freezeAll);
    EXPECT_FALSE(EventActivator::onInteracting);
    EXPECT_FALSE(box->activeSelf()) << "its dialogue box closes";
}

TEST_F(EventActivatorTest, ADialogueTypesItsPagesOneAfterAnother) {
    EventSetting& talk = AddDialogue({{.textLine1 = "Have you seen", .textLine2 = "my foal?"},
                                      {.textLine1 = "He ran off", .textLine3 = "to the lake."}});
    auto& speaker = box->AddComponent<ui::Text>();
    talk.speakerText = engine::Handle<ui::Text>(&speaker);
    talk.speakerName = "Mother";
    AddStep(Type::SetVariable).varId = 1;

    activator->ActivateEvent();
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(speaker.text, "Mother");
    ASSERT_EQ(text->typed.size(), 1u);
    EXPECT_EQ(text->typed[0], "Have you seen\nmy foal?");
    EXPECT_EQ(text->source.get(), &talk);
    EXPECT_TRUE(StoryFlags::freezeAll);

    talk.FinishDialogue();
    EXPECT_EQ(talk.page(), 1);
    ASSERT_EQ(text->typed.size(), 2u);
    EXPECT_EQ(text->typed[1], "He ran off\n\nto the lake.");
    EXPECT_TRUE(talk.running());

    talk.FinishDialogue();
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(EventSetting::globalInt->at(1), 1) << "the next step ran";
    EXPECT_FALSE(activator->eventRunning);
    EXPECT_FALSE(StoryFlags::freezeAll);
}

TEST_F(EventActivatorTest, ADialogueMayLeaveTheWorldRunning) {
    AddDialogue({{.textLine1 = "Nice day."}}).holdWorld = false;
    activator->ActivateEvent();
    EXPECT_TRUE(box->activeSelf());
    EXPECT_FALSE(StoryFlags::freezeAll);
}

TEST_F(EventActivatorTest, ThePressThatClosesADialogueStartsNoEventInThatFrame) {
    EventSetting& talk = AddDialogue({{.textLine1 = "Bye."}});
    activator->ActivateEvent();
    talk.FinishDialogue();
    ASSERT_FALSE(activator->eventRunning);
    activator->ActivateEvent();
    EXPECT_FALSE(activator->eventRunning) << "the same frame";
    RunFrames(1);
    activator->ActivateEvent();
    EXPECT_TRUE(activator->eventRunning) << "the next frame";
}

TEST_F(EventActivatorTest, TheStepsAfterAClosedDialogueMayStartEvents) {
    auto& next = e.CreateObject("Next");
    auto& nextEvent = next.AddComponent<EventActivator>();
    next.AddComponent<EventSetting>().eventType = Type::Wait;
    next.AddComponent<Starter>().events = engine::Handle<EventActivator>(&nextEvent);

    EventSetting& talk = AddDialogue({{.textLine1 = "Follow me."}});
    EventSetting& send = AddStep(Type::SendMessage);
    send.target = engine::Handle<engine::GameObject>(&next);
    send.message = "Go";

    activator->ActivateEvent();
    talk.FinishDialogue();
    EXPECT_TRUE(nextEvent.eventRunning);
    EXPECT_EQ(LogLineCount("Event: Next starts"), 1);
}

TEST_F(EventActivatorTest, AMoveEndsWhenItsMoverArrivesAndOnlyThen) {
    auto& walker = e.CreateObject("Walker").AddComponent<ManualMover>();
    auto& gate = e.CreateObject("Gate");
    EventSetting& move = AddStep(Type::Move);
    move.mover = engine::Handle<EventMover>(&walker);
    move.destination = engine::Handle<engine::GameObject>(&gate);
    move.destinationPosition = {1, 0, 2};
    AddWait(1);

    activator->ActivateEvent();
    EXPECT_EQ(walker.moves, 1);
    EXPECT_EQ(walker.goal.get(), &gate);
    EXPECT_EQ(walker.point, (engine::Vec3{1, 0, 2}));
    EXPECT_EQ(activator->runEvent, 0);
    walker.Arrive();
    EXPECT_EQ(activator->runEvent, 1);
    walker.Arrive();  // a second report from a step that already ended
    EXPECT_EQ(activator->runEvent, 1);
    EXPECT_EQ(LogCount(EventSetting::kNotRunningLine), 1);
}

TEST_F(EventActivatorTest, AStepThatCannotDoItsWorkLogsAndStepsAside) {
    AddStep(Type::Dialogue).pages = {{.textLine1 = "Nobody hears this."}};      // no text box
    AddStep(Type::Dialogue).dialogueText = engine::Handle<DialogueText>(text);  // no pages
    AddStep(Type::Move);                                                        // no mover
    AddStep(Type::SetVariable).varId = EventSetting::kGlobalInts;
    AddStep(Type::SendMessage).message = "Ring";  // no target
    activator->ActivateEvent();
    EXPECT_FALSE(activator->eventRunning);
    EXPECT_EQ(LogLineCount("EventSetting: Talker: no dialogue text, skipped"), 1);
    EXPECT_EQ(LogLineCount("EventSetting: Talker: a dialogue without pages, skipped"), 1);
    EXPECT_EQ(LogLineCount("EventSetting: Talker: no mover, skipped"), 1);
    EXPECT_EQ(LogLineCount("EventSetting: Talker: no event variable 20, skipped"), 1);
    EXPECT_EQ(LogLineCount("EventSetting: Talker: no target for its message, skipped"), 1);
    EXPECT_FALSE(StoryFlags::freezeAll);
}

TEST_F(EventActivatorTest, AnActivatorWithoutStepsOrHiddenSaysSo) {
    activator->ActivateEvent();
    EXPECT_FALSE(activator->eventRunning);
    EXPECT_EQ(LogLineCount(std::string(EventActivator::kNoStepsLine) + "Talker"), 1);
    AddWait(1);
    talker->SetActive(false);
    activator->ActivateEvent();
    EXPECT_FALSE(activator->eventRunning);
    EXPECT_EQ(LogLineCount(std::string(EventActivator::kInactiveLine) + "Talker"), 1);
}

TEST(EventSettingPageText, LinesUpToTheLastWrittenOne) {
    struct Case {
        TextDialogue page;
        std::string text;
    };
    const Case cases[] = {
        {{}, ""},
        {{.textLine1 = "One"}, "One"},
        {{.textLine1 = "One", .textLine2 = "Two"}, "One\nTwo"},
        {{.textLine1 = "One", .textLine4 = "Four"}, "One\n\n\nFour"},
        {{.textLine2 = "Two"}, "\nTwo"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventSetting::PageText(c.page), c.text) << c.text;
}

}  // namespace
}  // namespace kit
