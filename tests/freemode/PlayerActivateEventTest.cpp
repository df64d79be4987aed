// The player's check: the ray straight ahead, the "[e] Check" prompt at the bottom of the
// screen while it meets an object tagged "TriggerEvent", the key starting that object's event
// for the player, and neither while the world is held.
#include "freemode/PlayerActivateEvent.h"

#include <gtest/gtest.h>

#include "StoryScene.h"
#include "engine/Engine.h"
#include "freemode/GlobalConditionC.h"
#include "kit/EventActivator.h"
#include "kit/EventSetting.h"
#include "physics/BoxCollider.h"
#include "physics/CapsuleCollider.h"

namespace freemode {
namespace {

TEST(PlayerActivateEventPrompt, TheKeyInBracketsCentredAboveTheBottom) {
    EXPECT_EQ(PlayerActivateEvent::Prompt("e"), "[e] Check");
    EXPECT_EQ(PlayerActivateEvent::Prompt("f"), "[f] Check");
    EXPECT_EQ(PlayerActivateEvent::PromptRect(1280, 720), (engine::Rect{590, 655, 100, 50}));
    EXPECT_EQ(PlayerActivateEvent::PromptRect(1281, 720), (engine::Rect{590, 655, 100, 50}))
        << "the width is halved as an integer";
}

class PlayerActivateEventTest : public testing::StoryScene {
protected:
    PlayerActivateEventTest() {
        auto& horse = e.CreateObject("Horse");
        horse.SetTag("Player");
        horse.AddComponent<physics::CapsuleCollider>();  // the ray starts inside it
        auto& eyes = e.CreateObject("Eyes");
        eyes.transform().SetParent(&horse.transform(), false);
        check = &eyes.AddComponent<PlayerActivateEvent>();

        mare = &e.CreateObject("Mare");
        mare->SetTag(std::string(PlayerActivateEvent::kTriggerTag));
        mare->AddComponent<physics::BoxCollider>();
        talk = &mare->AddComponent<kit::EventActivator>();
        auto& wait = mare->AddComponent<kit::EventSetting>();
        wait.eventType = kit::EventSetting::EventType::Wait;
        wait.seconds = 10;
        PlaceMare(1.2f);
        RunFrames(2);  // the physics sees what was placed on its first step
    }
    // The mare's near side `distance` ahead of the check.
    void PlaceMare(float distance) { mare->transform().SetPosition({0, 0, distance + 0.5f}); }
    PlayerActivateEvent* check = nullptr;
    engine::GameObject* mare = nullptr;
    kit::EventActivator* talk = nullptr;
};

TEST_F(PlayerActivateEventTest, ThePromptShowsWhileTheRayMeetsACheckableObject) {
    struct Case {
        const char* name;
        float distance;
        const char* tag;
        bool held;
        bool shows;
    };
    const Case cases[] = {
        {"in front, near", 1.2f, "TriggerEvent", false, true},
        {"beyond the check's reach", 1.7f, "TriggerEvent", false, false},
        {"not checkable", 1.2f, "Untagged", false, false},
        {"the world held", 1.2f, "TriggerEvent", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceMare(c.distance);
        mare->SetTag(c.tag);
        GlobalConditionC::freezeAll = c.held;
        RunFrames(2);  // the physics sees the move on its next step
        const ui::DrawCommand* prompt = DrawnLabel("[e] Check");
        ASSERT_EQ(prompt != nullptr, c.shows);
        if (!c.held) {
            EXPECT_EQ(check->showUi(), c.shows);
        }
        if (prompt) {
            EXPECT_EQ(prompt->rect, PlayerActivateEvent::PromptRect(1280, 720));
        }
    }
}

TEST_F(PlayerActivateEventTest, TheKeyStartsTheEventForThePlayer) {
    Press("e");
    EXPECT_TRUE(talk->eventRunning);
    ASSERT_TRUE(talk->player);
    EXPECT_EQ(talk->player->name(), "Horse") << "the root of the check's object";
}

TEST_F(PlayerActivateEventTest, NothingStartsWhileTheWorldIsHeld) {
    GlobalConditionC::freezeAll = true;
    Press("e");
    EXPECT_FALSE(talk->eventRunning);
}

TEST_F(PlayerActivateEventTest, OnlyTheFirstThingAheadIsChecked) {
    auto& fence = e.CreateObject("Fence");
    fence.AddComponent<physics::BoxCollider>().SetSize({2, 2, 0.1f});
    fence.transform().SetPosition({0, 0, 1});
    PlaceMare(1.3f);
    RunFrames(2);
    Press("e");
    EXPECT_FALSE(talk->eventRunning);
    EXPECT_FALSE(check->showUi());
}

TEST_F(PlayerActivateEventTest, ItsOwnKeyOnly) {
    check->triggerKey = "f";
    Press("e");
    EXPECT_FALSE(talk->eventRunning);
    EXPECT_NE(DrawnLabel("[f] Check"), nullptr);
    Press("f");
    EXPECT_TRUE(talk->eventRunning);
}

TEST_F(PlayerActivateEventTest, ACheckableObjectWithoutAnEventIsLogged) {
    e.Destroy(talk);
    RunFrames(1);
    Press("e");
    EXPECT_EQ(LogLineCount("PlayerActivateEvent: Mare has no event activator"), 1);
}

}  // namespace
}  // namespace freemode
