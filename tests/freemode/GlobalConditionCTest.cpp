// Objects that react to a story variable: what each action does once the variable reached its
// value, that a failing test does nothing, when they test, and that they remove themselves.
// The story variables are the event settings' own, so an event step that sets one is what a
// reacting object sees.
#include "freemode/GlobalConditionC.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Template.h"
#include "kit/EventActivator.h"
#include "kit/EventSetting.h"
#include "kit/StoryFlags.h"
#include "support/MessageCounter.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace freemode {
namespace {

using Action = GlobalConditionC::EvAction;

class GlobalConditionCTest : public SceneTest {
protected:
    // A reacting object at (3, 0, 4) waiting for variable 2 to reach 5.
    GlobalConditionC& React(Action action, engine::GameObject* target, bool active = true) {
        auto& holder = e.CreateObject("Watcher");
        holder.transform().SetPosition({3, 0, 4});
        holder.SetActive(active);
        return holder.AddComponentWith<GlobalConditionC>([&](GlobalConditionC& g) {
            g.eventId = 2;
            g.conditionValue = 5;
            g.eventAction = action;
            g.targetObject = engine::Handle<engine::GameObject>(target);
            g.sendMsgTo = "Hello";
        });
    }
    engine::GameObject& Foal() {
        auto& foal = e.CreateObject("Foal");
        foal.AddComponent<MessageCounter>("Hello");
        return foal;
    }
    int Greeted(const engine::GameObject& o) const {
        return o.GetComponent<MessageCounter>()->heard;
    }
};

TEST_F(GlobalConditionCTest, TheStoryStateIsTheKitsOwn) {
    kit::EventSetting::globalInt->at(7) = 3;
    EXPECT_EQ(GlobalConditionC::eventVar->at(7), 3);
    kit::StoryFlags::freezeAll = true;
    EXPECT_TRUE(GlobalConditionC::freezeAll);
    GlobalConditionC::freezePlayer = true;
    EXPECT_TRUE(kit::StoryFlags::freezePlayer);
}

TEST_F(GlobalConditionCTest, EnableShowsTheTargetAndGreetsIt) {
    GlobalConditionC::eventVar->at(2) = 5;
    engine::GameObject& foal = Foal();
    foal.SetActive(false);
    React(Action::Enable, &foal);
    EXPECT_TRUE(foal.activeSelf());
    EXPECT_EQ(Greeted(foal), 1);
    RunFrames(1);
    EXPECT_EQ(FindAny("Watcher"), nullptr) << "it removed itself";
}

TEST_F(GlobalConditionCTest, DeleteRemovesTheTarget) {
    GlobalConditionC::eventVar->at(2) = 6;
    engine::GameObject& foal = Foal();
    React(Action::Delete, &foal);
    RunFrames(1);
    EXPECT_EQ(FindAny("Foal"), nullptr);
}

TEST_F(GlobalConditionCTest, NoneOnlyGreets) {
    GlobalConditionC::eventVar->at(2) = 5;
    engine::GameObject& foal = Foal();
    foal.SetActive(true);
    React(Action::None, &foal);
    EXPECT_EQ(Greeted(foal), 1);
    RunFrames(1);
    EXPECT_TRUE(Active("Foal"));
}

TEST_F(GlobalConditionCTest, SpawnPlacesACopyHereAndGreetsIt) {
    const engine::TemplateRef foalTemplate = engine::MakeTemplate(
        "Foal", [](engine::GameObject& root) { root.AddComponent<MessageCounter>("Hello"); });
    engine::GameObject& prototype = e.Prototype(foalTemplate);
    GlobalConditionC::eventVar->at(2) = 5;
    React(Action::Spawn, &prototype);
    engine::GameObject* copy = Find("Foal");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(VecNear(copy->transform().position(), {3, 0, 4}));
    EXPECT_EQ(Greeted(*copy), 1);
}

TEST_F(GlobalConditionCTest, AFailingTestDoesNothing) {
    GlobalConditionC::eventVar->at(2) = 4;
    engine::GameObject& foal = Foal();
    foal.SetActive(false);
    React(Action::Enable, &foal);
    RunFrames(2);
    EXPECT_FALSE(foal.activeSelf());
    EXPECT_TRUE(Active("Watcher"));
}

TEST_F(GlobalConditionCTest, AMissingTargetStillRemovesTheWatcher) {
    GlobalConditionC::eventVar->at(2) = 5;
    React(Action::Enable, nullptr);
    RunFrames(1);
    EXPECT_EQ(FindAny("Watcher"), nullptr);
    EXPECT_EQ(ErrorLogCount(), 0);
}

TEST_F(GlobalConditionCTest, WhenItTests) {
    struct Case {
        const char* name;
        bool checkFromStart;
        bool keepUpdate;
        bool shownAtFirst;      // the variable was reached before it was activated
        bool shownWhenReached;  // reached later, while it runs
    };
    const Case cases[] = {
        {"once when first activated", true, false, true, false},
        {"every frame", false, true, true, true},
        {"both", true, true, true, true},
        {"neither", false, false, false, false},
    };
    for (const Case& c : cases) {
        for (bool reachedBefore : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (reachedBefore ? ", reached before" : ", later"));
            GlobalConditionC::eventVar->at(2) = reachedBefore ? 5 : 0;
            engine::GameObject& foal = Foal();
            foal.SetActive(false);
            GlobalConditionC& watcher = React(Action::Enable, &foal, false);
            watcher.checkFromStart = c.checkFromStart;
            watcher.keepUpdate = c.keepUpdate;
            const engine::Handle<engine::GameObject> holder(watcher.gameObject());
            holder->SetActive(true);
            RunFrames(1);
            if (!reachedBefore) {
                GlobalConditionC::eventVar->at(2) = 5;
                RunFrames(1);
            }
            EXPECT_EQ(foal.activeSelf(), reachedBefore ? c.shownAtFirst : c.shownWhenReached);
            e.Destroy(&foal);
            e.Destroy(holder.get());  // when it did not remove itself
            RunFrames(1);
        }
    }
}

TEST_F(GlobalConditionCTest, ItMayStayAndActAgain) {
    GlobalConditionC::eventVar->at(2) = 5;
    engine::GameObject& foal = Foal();
    GlobalConditionC& watcher = React(Action::None, &foal, false);
    watcher.keepUpdate = true;
    watcher.destroyWhenPass = false;
    watcher.gameObject().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(Greeted(foal), 4) << "on activation and in each of three frames";
    EXPECT_TRUE(Active("Watcher"));
}

TEST_F(GlobalConditionCTest, AReachedVariableMayStartAnEvent) {
    auto& foalFound = e.CreateObject("FoalFound");
    auto& events = foalFound.AddComponent<kit::EventActivator>();
    events.activation = kit::EventActivator::Activation::Call;
    auto& wait = foalFound.AddComponent<kit::EventSetting>();
    wait.eventType = kit::EventSetting::EventType::Wait;
    GlobalConditionC& watcher = React(Action::None, &foalFound, false);
    watcher.keepUpdate = true;
    watcher.sendMsgTo = "ActivateEvent";
    watcher.gameObject().SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(events.eventRunning);
    kit::EventSetting::globalInt->at(2) = 5;  // an event step of the story sets it
    RunFrames(1);
    EXPECT_TRUE(events.eventRunning);
    EXPECT_EQ(ErrorLogCount(), 0);
}

TEST_F(GlobalConditionCTest, AVariableOutOfRangeIsLogged) {
    engine::GameObject& foal = Foal();
    foal.SetActive(false);
    GlobalConditionC& watcher = React(Action::Enable, &foal, false);
    watcher.eventId = GlobalConditionC::kEventVars;
    watcher.gameObject().SetActive(true);
    EXPECT_FALSE(foal.activeSelf());
    EXPECT_EQ(LogLineCount("GlobalConditionC: Watcher reads no story variable 20"), 1);
}

}  // namespace
}  // namespace freemode
