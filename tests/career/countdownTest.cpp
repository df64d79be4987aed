// The start countdown: 3, 2, 1, 0 at one-second steps of game time; at 0 the clock runs, the
// HUD returns, every opponent that is set gets "run", and the countdown hides itself for good.
#include "career/countdown.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "CareerSceneFixture.h"
#include "engine/Engine.h"
#include "flow/GUIFunctions.h"
#include "flow/Timer.h"
#include "support/NamedCase.h"
#include "ui/Text.h"

namespace career {
namespace {

// Failure messages name the case.
using ::PrintTo;

// Adds a hidden countdown and four horses with animators to the career scene. A test calls Build,
// shows the object to begin the count and then steps time.
class CountdownTest : public testing::CareerSceneFixture {
protected:
    // A countdown, hidden, with `opponents` of its four animator slots filled (in order).
    void Build(int mode, int opponents) {
        Enter(mode, [this, opponents](engine::Engine& engine) {
            engine::GameObject& object = engine.CreateObject("countdown");
            object_ = object;
            auto& text = object.AddComponent<ui::Text>("");
            // Hidden before the countdown is added, so that the count can't begin until a test
            // shows the object.
            object.SetActive(false);
            countdown& c = object.AddComponentWith<countdown>(
                [&](countdown& d) { d.counttext = engine::Handle<ui::Text>(text); });
            // These point at the component's own fields, so writing through a slot sets the field,
            // while the object is still hidden.
            std::array<engine::Handle<animation::Animator>*, 4> slots{&c.aianim, &c.ai1, &c.ai2,
                                                                      &c.ai3};
            for (int i = 0; i < 4; ++i) {
                engine::GameObject& horse = engine.CreateObject("ai" + std::to_string(i));
                auto& animator = horse.AddComponent<animation::Animator>(RunnerController());
                // Kept for all four horses, even those given to no slot, so a test can check that
                // the unset ones stay still. With two opponents, aianim and ai1 are set and horses
                // 2 and 3 are left out.
                runners_[static_cast<std::size_t>(i)] = animator;
                if (i < opponents)
                    *slots[static_cast<std::size_t>(i)] = animator;
            }
        });
    }
    engine::GameObject& Object() const { return *object_; }
    std::string Shown() const { return Object().GetComponent<ui::Text>()->text; }
    bool Running(int i) const { return runners_[static_cast<std::size_t>(i)]->GetBool("run"); }

    std::array<engine::Handle<animation::Animator>, 4> runners_;
    engine::Handle<engine::GameObject> object_;
};

struct StepCase {
    const char* name;
    float after;  // seconds after the countdown is shown
    const char* shown;
};

class CountdownSteps : public CountdownTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(CountdownSteps, CountsDownAtOneSecondSteps) {
    const StepCase& c = GetParam();
    Build(3, 1);
    gui().onHideHud();
    Object().SetActive(true);
    RunFrames(1);
    RunFor(c.after);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_FALSE(clock().timerIsRunning) << "the clock waits for 0";
    EXPECT_FALSE(Running(0));
    EXPECT_TRUE(Object().activeSelf());
}

// The times keep off the whole seconds, where float rounding over many frames could put a step on
// either side: 0.95 must still read 3 and 1.02 already 2.
INSTANTIATE_TEST_SUITE_P(Table, CountdownSteps,
                         ::testing::Values(StepCase{"Shown", 0, "3"},
                                           StepCase{"AlmostASecond", 0.95f, "3"},
                                           StepCase{"OneSecond", 1.02f, "2"},
                                           StepCase{"TwoSeconds", 2.02f, "1"},
                                           StepCase{"AlmostThree", 2.95f, "1"}),
                         CaseName<StepCase>);

struct ReleaseCase {
    const char* name;
    int mode;
    int opponents;
};

class CountdownRelease : public CountdownTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(CountdownRelease, AtZeroTheClockRunsTheHudReturnsAndTheOpponentsSetOff) {
    const ReleaseCase& c = GetParam();
    Build(c.mode, c.opponents);
    gui().onHideHud();
    ASSERT_FALSE(Active("hud"));
    Object().SetActive(true);
    RunFrames(1);
    RunFor(3.05f);
    EXPECT_EQ(Shown(), "0");
    EXPECT_TRUE(clock().timerIsRunning);
    EXPECT_TRUE(Active("hud"));
    EXPECT_FALSE(gui().joystickk->blockVertical);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Running(i), i < c.opponents) << "opponent " << i;
    EXPECT_FALSE(Object().activeSelf());

    // Shown again, it does not count again.
    clock().timerIsRunning = false;
    Object().SetActive(true);
    RunFor(4);
    EXPECT_EQ(Shown(), "0");
    EXPECT_FALSE(clock().timerIsRunning);
    EXPECT_TRUE(Object().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Table, CountdownRelease,
                         ::testing::Values(ReleaseCase{"RaceOneOpponent", 3, 1},
                                           ReleaseCase{"RaceFourOpponents", 3, 4},
                                           ReleaseCase{"CareerTwoOpponents", 1, 2}),
                         CaseName<ReleaseCase>);

TEST_F(CountdownTest, AHeldGameHoldsTheCount) {
    Build(3, 1);
    Object().SetActive(true);
    RunFrames(1);
    e.time().SetTimeScale(0);
    RunFor(5);
    EXPECT_EQ(Shown(), "3");
    e.time().SetTimeScale(1);
    RunFor(1.02f);
    EXPECT_EQ(Shown(), "2");
}

}  // namespace
}  // namespace career
