// The event mover: it goes straight to its destination on the fixed step, by its character
// controller or not, never past it; its arrival advances the event step that sent it exactly
// once, while its message goes out on every step it is within reach; it turns to what it looks
// at, only about the vertical when asked.
#include "freemode/MovingLookingEvent.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "kit/EventActivator.h"
#include "kit/EventSetting.h"
#include "physics/CharacterController.h"
#include "physics/PhysicsWorld.h"
#include "support/MessageCounter.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace freemode {
namespace {

using Type = kit::EventSetting::EventType;

class MovingLookingEventTest : public SceneTest {
protected:
    MovingLookingEventTest() {
        e.AddSubsystem<physics::PhysicsWorld>(e);
        foal = &e.CreateObject("Foal");
        ear = &foal->AddComponent<MessageCounter>("Reached");
        mover = &foal->AddComponent<MovingLookingEvent>();
        mover->sendMsgWhenReact = "Reached";
        auto& walk = e.CreateObject("Walk");
        activator = &walk.AddComponent<kit::EventActivator>();
    }
    kit::EventSetting& AddMove(engine::Vec3 to) {
        auto& step = activator->gameObject().AddComponent<kit::EventSetting>();
        step.eventType = Type::Move;
        step.mover = engine::Handle<kit::EventMover>(mover);
        step.destinationPosition = to;
        return step;
    }
    void AddWait() {
        auto& step = activator->gameObject().AddComponent<kit::EventSetting>();
        step.eventType = Type::Wait;
        step.seconds = 100;
    }

    engine::GameObject* foal = nullptr;
    MessageCounter* ear = nullptr;
    MovingLookingEvent* mover = nullptr;
    kit::EventActivator* activator = nullptr;
};

TEST_F(MovingLookingEventTest, ArrivalAdvancesTheEventOnceAndTheMessageWhileInReach) {
    struct Case {
        const char* name;
        bool controller;
        bool stopWhenReach;
    };
    const Case cases[] = {
        {"plain, stops", false, true},
        {"plain, keeps going", false, false},
        {"controller, stops", true, true},
        {"controller, keeps going", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        foal->transform().SetPosition({0, 1, 0});
        ear->heard = 0;
        mover->useCharacterController = c.controller;
        mover->stopWhenReach = c.stopWhenReach;
        if (c.controller && !foal->GetComponent<physics::CharacterController>())
            foal->AddComponent<physics::CharacterController>();
        for (auto* step : activator->gameObject().GetComponents<kit::EventSetting>())
            e.Destroy(step);
        RunFrames(1);
        AddMove({2, 1, 0});
        AddWait();
        activator->ActivateEvent();

        RunFor(0.2f);  // 1 of 2 units
        EXPECT_NEAR(foal->transform().position().x, 1, 0.11f);
        EXPECT_EQ(activator->runEvent, 0);
        RunFor(1);
        EXPECT_TRUE(VecNear(foal->transform().position(), (engine::Vec3{2, 1, 0}), 0.1f));
        EXPECT_EQ(activator->runEvent, 1) << "advanced to the wait";
        EXPECT_TRUE(mover->stopSending);
        EXPECT_EQ(LogCount(kit::EventSetting::kNotRunningLine), 0) << "reported once";
        EXPECT_EQ(LogCount("has no character controller"), 0);
        if (c.stopWhenReach) {
            EXPECT_FALSE(mover->onMoving);
            EXPECT_EQ(ear->heard, 1);
        } else {
            EXPECT_TRUE(mover->onMoving);
            EXPECT_GT(ear->heard, 10) << "every step within reach";
        }
        foal->SetActive(false);  // the next case starts afresh
        activator->gameObject().SetActive(false);
        foal->SetActive(true);
        activator->gameObject().SetActive(true);
        mover->onMoving = false;
    }
}

TEST_F(MovingLookingEventTest, ANewMoveReportsItsOwnArrival) {
    mover->stopWhenReach = true;
    AddMove({1, 0, 0});
    AddMove({1, 0, 1});
    AddWait();
    activator->ActivateEvent();
    RunFor(1);
    EXPECT_EQ(activator->runEvent, 2);
    EXPECT_TRUE(VecNear(foal->transform().position(), (engine::Vec3{1, 0, 1}), 1e-4f));
}

TEST_F(MovingLookingEventTest, ItFollowsItsDestinationObjectAndNeverOvershoots) {
    auto& mare = e.CreateObject("Mare");
    mare.transform().SetPosition({0, 0, 0.05f});
    mover->destinationObject = engine::Handle<engine::GameObject>(&mare);
    mover->reachDistance = 0.01f;
    mover->onMoving = true;
    RunFrames(2);  // one fixed step
    EXPECT_TRUE(VecNear(foal->transform().position(), (engine::Vec3{0, 0, 0.05f}), 1e-6f))
        << "a step of 0.1 lands on a point 0.05 away";
    mare.transform().SetPosition({0, 0, 3});
    RunFor(0.2f);
    EXPECT_GT(foal->transform().position().z, 0.5f);
    EXPECT_LT(foal->transform().position().z, 3);
}

TEST_F(MovingLookingEventTest, ItTurnsToWhatItLooksAt) {
    auto& lamp = e.CreateObject("Lamp");
    lamp.transform().SetPosition({5, 5, 0});
    mover->lookAtObject = engine::Handle<engine::GameObject>(&lamp);
    mover->onLooking = true;
    RunFor(0.05f);
    const float early =
        engine::Dot(foal->transform().forward(), engine::Vec3{1, 1, 0}.Normalized());
    RunFor(2);
    EXPECT_GT(engine::Dot(foal->transform().forward(), engine::Vec3{1, 1, 0}.Normalized()), 0.999f);
    EXPECT_LT(early, 0.99f) << "it turns over time, not at once";

    mover->lockYAngle = true;
    RunFor(2);
    EXPECT_TRUE(VecNear(foal->transform().forward(), (engine::Vec3{1, 0, 0}), 1e-3f));
}

}  // namespace
}  // namespace freemode
