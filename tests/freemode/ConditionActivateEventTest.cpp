// Choosing the event from an event variable: the last step whose threshold the variable has
// reached, searching down to the second, else the first; the log line of the choice; the hold
// of the world refusing it only when asked to.
#include "freemode/ConditionActivateEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "freemode/GlobalConditionC.h"
#include "kit/EventActivator.h"
#include "kit/EventSetting.h"
#include "support/SceneRunner.h"

namespace freemode {
namespace {

std::vector<EventSetta> Thresholds(std::vector<int> progress) {
    std::vector<EventSetta> steps;
    for (int p : progress)
        steps.push_back({.progress = p});
    return steps;
}

TEST(ConditionActivateEventChoice, TheLastReachedThresholdDownToTheSecondElseTheFirst) {
    struct Case {
        std::vector<int> thresholds;
        int value;
        int chosen;
    };
    const Case cases[] = {
        {{0, 3, 6}, 4, 1},
        {{0, 3, 6}, 6, 2},
        {{0, 3, 6}, 9, 2},
        {{0, 3, 6}, 3, 1},
        {{0, 3, 6}, 2, 0},
        {{0, 3, 6}, -1, 0},
        {{5, 3, 6}, 1, 0},  // the first step is never
                            // tested: it is what is left
        {{0, 6, 3}, 4, 2},  // from the last down: the first reached wins
        {{0, 6, 3}, 2, 0},
        {{9}, 0, 0},  // a single step always plays
        {{}, 4, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConditionActivateEvent::ChooseStep(Thresholds(c.thresholds), c.value), c.chosen)
            << "value " << c.value << " over " << c.thresholds.size() << " steps";
    }
}

class ConditionActivateEventTest : public SceneTest {
protected:
    ConditionActivateEventTest() {
        auto& gate = e.CreateObject("Gate");
        condition = &gate.AddComponentWith<ConditionActivateEvent>([&](ConditionActivateEvent& c) {
            c.varId = 5;
            c.eventStep.clear();
            for (int progress : {0, 3, 6}) {
                auto& talk = e.CreateObject("Talk" + std::to_string(progress));
                auto& events = talk.AddComponent<kit::EventActivator>();
                talk.AddComponent<kit::EventSetting>().eventType =
                    kit::EventSetting::EventType::Wait;
                activators.push_back(&events);
                c.eventStep.push_back(
                    {.events = engine::Handle<kit::EventActivator>(&events), .progress = progress});
            }
        });
    }
    std::vector<bool> Running() const {
        std::vector<bool> running;
        for (const auto* a : activators)
            running.push_back(a->eventRunning);
        return running;
    }

    ConditionActivateEvent* condition = nullptr;
    std::vector<kit::EventActivator*> activators;
};

TEST_F(ConditionActivateEventTest, StartEventPlaysTheChosenStepAndLogsTheChoice) {
    kit::EventSetting::globalInt->at(5) = 4;
    condition->gameObject().SendMessage("StartEvent");
    EXPECT_EQ(Running(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(LogLineCount("1 : Progress 4"), 1);
}

TEST_F(ConditionActivateEventTest, AHeldWorldRefusesOnlyWhenAskedTo) {
    kit::EventSetting::globalInt->at(5) = 7;
    GlobalConditionC::freezeAll = true;
    condition->notAtvIfFreeze = true;
    condition->StartEvent();
    EXPECT_EQ(Running(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(LogCount(": Progress"), 0);
    condition->notAtvIfFreeze = false;
    condition->StartEvent();
    EXPECT_EQ(Running(), (std::vector<bool>{false, false, true}));
}

TEST_F(ConditionActivateEventTest, BadSettingsAreLoggedNotFollowed) {
    condition->eventStep[0].events.reset();
    condition->StartEvent();  // the variable is 0: the first step, which has no event
    EXPECT_EQ(LogLineCount("ConditionActivateEvent: Gate has no event at step 0"), 1);
    condition->varId = kit::EventSetting::kGlobalInts;
    condition->StartEvent();
    EXPECT_EQ(LogLineCount("ConditionActivateEvent: Gate reads no event variable 20"), 1);
    condition->varId = 1;
    condition->eventStep.clear();
    condition->StartEvent();
    EXPECT_EQ(LogLineCount("ConditionActivateEvent: Gate has no events"), 1);
    EXPECT_EQ(Running(), (std::vector<bool>{false, false, false}));
}

}  // namespace
}  // namespace freemode
