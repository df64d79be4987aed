// The race's start and finish volumes and the cart: the horse walking into the start line hides
// the HUD and shows the countdown, once; the first runner through the finish decides the race
// (an opponent loses it, the horse wins it), stops everyone and opens one popup 3 s later.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "CareerSceneFixture.h"
#include "career/carwheel.h"
#include "career/racestart.h"
#include "career/racinglevelcheck.h"
#include "engine/Engine.h"
#include "extras/RotateObjectC.h"
#include "flow/GUIFunctions.h"
#include "flow/Timer.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "support/NamedCase.h"

namespace career {
namespace {

// Failure messages name the case.
using ::PrintTo;

using engine::GameObject;
using engine::Handle;

// [SECTION] the start volume ------------------------------------------------------------------

class RaceStartTest : public testing::CareerSceneFixture {
protected:
    // Leaves the level in the state the start line is meant to change: HUD shown, countdown hidden
    // and clock running. The HUD and clock are set after Enter because their controllers exist
    // only once the scene is built.
    void Build() {
        Enter(3, [this](engine::Engine& engine) {
            GameObject& count = engine.CreateObject("countdown");
            count.SetActive(false);
            GameObject& start = Volume("racestart", {0, 0, 0}, 4);
            start.AddComponent<racestart>().countdown = Handle<GameObject>(count);
            // Handles are kept because a lookup by name misses inactive objects, and the countdown
            // begins inactive while the start volume ends so.
            count_ = count;
            start_ = start;
            // The volume covers x and z from -2 to 2, so at (5, 0, -10) the opponent touches
            // nothing until a test moves it.
            Body("Opponent", "AI", {5, 0, -10});
        });
        gui().onShowHud();
        clock().timerIsRunning = true;
    }
    Handle<GameObject> count_, start_;
};

// The clock was set running by Build, so finding it still running shows that the start volume did
// not stop it.
TEST_F(RaceStartTest, TheHorseWalkingInHidesTheHudAndShowsTheCountdownOnce) {
    Build();
    horse().transform().SetPosition({0, 0, 0});
    RunFor(0.1f);
    EXPECT_FALSE(Active("hud"));
    EXPECT_TRUE(gui().joystickk->blockVertical);
    EXPECT_TRUE(count_->activeSelf());
    EXPECT_FALSE(start_->activeSelf()) << "it fires once";
    EXPECT_TRUE(clock().timerIsRunning) << "the start line leaves the clock alone";
}

// Uses the same position and waiting time as the horse's test, so the tag is what makes the
// difference.
TEST_F(RaceStartTest, AnOpponentWalkingInChangesNothing) {
    Build();
    e.Find("Opponent")->transform().SetPosition({0, 0, 0});
    RunFor(0.1f);
    EXPECT_TRUE(Active("hud"));
    EXPECT_FALSE(count_->activeSelf());
    EXPECT_TRUE(start_->activeSelf());
}

// [SECTION] the finish volume -----------------------------------------------------------------

struct FinishCase {
    // One race decided, or not, by a single runner. All four opponents are always in the scene;
    // the count only limits how many of them the finish volume is told about.
    const char* name;
    const char* firstTag;  // of the runner that crosses first
    int opponents;         // animator slots filled, in order
    bool optionalsSet;     // extraoff and chechpoint
    const char* popup;     // opened 3 s later; empty: none
};

class RaceFinishFixture : public testing::CareerSceneFixture {
protected:
    // Builds the finish, four running opponents and one further runner whose tag comes from the
    // case. The case is captured by reference, so it has to live until Enter has built the scene.
    void Build(const FinishCase& c) {
        Enter(3, [this, &c](engine::Engine& engine) {
            GameObject& finish = Volume("racinglevelcheck", {0, 0, 0}, 4);
            std::array<Handle<animation::Animator>, 4> slots;
            for (int i = 0; i < 4; ++i) {
                // Places the opponents at x = 3, 6, 9 and 12 with z = -10, all clear of the
                // volume, which ends at 2 on each side.
                GameObject& ai = Body("ai" + std::to_string(i), "AI",
                                      {3.0f + 3.0f * static_cast<float>(i), 0, -10});
                auto& animator = ai.AddComponent<animation::Animator>(RunnerController());
                // All four animators are remembered, including those left out of the slots, so a
                // test can check that the unknown ones keep running.
                animators_[static_cast<std::size_t>(i)] = animator;
                if (i < c.opponents)
                    slots[static_cast<std::size_t>(i)] = animator;
            }
            Body("Other", c.firstTag, {-3, 0, -10});
            GameObject& extraoff = engine.CreateObject("extraoff");
            GameObject& chechpoint = engine.CreateObject("chechpoint");
            finish.AddComponentWith<racinglevelcheck>([&](racinglevelcheck& f) {
                f.maincam = Handle<GameObject>(engine.Find("MainCamera"));
                f.ai_horseanima = slots[0];
                f.ai_horseanima1 = slots[1];
                f.ai_horseanima2 = slots[2];
                f.ai_horseanima3 = slots[3];
                // Otherwise both handles stay empty, and the finish has to cope with that when the
                // horse wins.
                if (c.optionalsSet) {
                    f.extraoff = extraoff;
                    f.chechpoint = chechpoint;
                }
            });
        });
        gui().onShowHud();
        clock().timerIsRunning = true;
        // Every opponent runs beforehand, so a "run" of false afterwards can only come from the
        // finish.
        for (auto& a : animators_)
            a->SetBool("run", true);
    }
    // Takes an object's name, not its tag, and waits six frames for the contact to be handled.
    void Cross(const char* name) {
        e.Find(name)->transform().SetPosition({0, 0, 0});
        RunFor(0.1f);
    }

    std::array<Handle<animation::Animator>, 4> animators_;
};

class RaceFinish : public RaceFinishFixture, public ::testing::WithParamInterface<FinishCase> {};

// Checks the immediate effects first and the delayed popup afterwards. An empty popup name marks a
// runner that decides nothing, for which everything must stay as Build left it.
TEST_P(RaceFinish, TheFirstRunnerThroughDecidesTheRace) {
    const FinishCase& c = GetParam();
    Build(c);
    const std::string tag = c.firstTag;
    // The real horse crosses for "Animal". In those cases "Other" carries the same tag but stays
    // off the volume.
    Cross(tag == "Animal" ? "Horse" : "Other");
    const bool decided = *c.popup != '\0';
    EXPECT_EQ(clock().timerIsRunning, !decided);
    EXPECT_EQ(Active("hud"), !decided);
    EXPECT_EQ(Active("MainCamera"), !decided);
    EXPECT_EQ(Active("successcam"), decided);
    EXPECT_EQ(Active("successcam2"), decided);
    for (int i = 0; i < 4; ++i) {
        // Only the opponents the volume knows are stopped.
        const bool stopped = decided && i < c.opponents;
        EXPECT_EQ(animators_[static_cast<std::size_t>(i)]->GetBool("run"), !stopped) << "ai" << i;
    }
    const bool won = tag == "Animal";
    // The optional objects are hidden only when the horse wins and they were assigned. After an
    // opponent's win they stay visible even though they were set.
    EXPECT_EQ(Active("extraoff"), !(won && c.optionalsSet));
    EXPECT_EQ(Active("chechpoint"), !(won && c.optionalsSet));

    // Brackets the 3 s delay. The crossing took 0.1 s, so this reaches about 2.9 s, with no popup
    // yet; the next 0.2 s reaches about 3.1 s, when it must be open.
    RunFor(2.8f);
    EXPECT_FALSE(Active("scuccessPopup"));
    EXPECT_FALSE(Active("failPopup"));
    RunFor(0.2f);
    EXPECT_EQ(Active("scuccessPopup"), std::string(c.popup) == "scuccessPopup");
    EXPECT_EQ(Active("failPopup"), std::string(c.popup) == "failPopup");
}

INSTANTIATE_TEST_SUITE_P(
    Table, RaceFinish,
    ::testing::Values(FinishCase{"HorseFirstOneOpponent", "Animal", 1, true, "scuccessPopup"},
                      FinishCase{"HorseFirstFourOpponents", "Animal", 4, true, "scuccessPopup"},
                      FinishCase{"HorseFirstNoOptionals", "Animal", 2, false, "scuccessPopup"},
                      FinishCase{"OpponentFirstOneOpponent", "AI", 1, true, "failPopup"},
                      FinishCase{"OpponentFirstThreeOpponents", "AI", 3, true, "failPopup"},
                      FinishCase{"EnemyChangesNothing", "Enemy", 2, true, ""}),
    CaseName<FinishCase>);

// The first two strings after the name are object names handed to Cross; the last is the popup
// that the first crossing earns.
struct SecondCrossingCase {
    const char* name;
    const char* first;
    const char* second;
    const char* popup;
};

class RaceFinishTwice : public RaceFinishFixture,
                        public ::testing::WithParamInterface<SecondCrossingCase> {};

// The race stays decided by the first runner. The wait of 4 s is longer than the popup delay
// counted from either crossing, so a second popup would have opened by the check.
TEST_P(RaceFinishTwice, ALaterCrossingByTheOtherSideOpensNoSecondPopup) {
    const SecondCrossingCase& c = GetParam();
    // "Other" is tagged "AI" here, so the two crossings come from opposite sides.
    Build({c.name, "AI", 1, true, c.popup});
    Cross(c.first);
    Cross(c.second);
    RunFor(4);
    EXPECT_EQ(Active("scuccessPopup"), std::string(c.popup) == "scuccessPopup");
    EXPECT_EQ(Active("failPopup"), std::string(c.popup) == "failPopup");
}

INSTANTIATE_TEST_SUITE_P(
    Table, RaceFinishTwice,
    ::testing::Values(SecondCrossingCase{"HorseThenOpponent", "Horse", "Other", "scuccessPopup"},
                      SecondCrossingCase{"OpponentThenHorse", "Other", "Horse", "failPopup"}),
    CaseName<SecondCrossingCase>);

// [SECTION] the cart --------------------------------------------------------------------------

class CarwheelTest : public testing::CareerSceneFixture {
protected:
    // Lets each test choose how many wheels and cargo pieces the cart has, so the counts can be
    // above or below what the cart handles.
    void Build(std::size_t wheels, std::size_t cargo) {
        Enter(3, [&](engine::Engine& engine) {
            GameObject& cart = engine.CreateObject("carwheel");
            carwheel& c = cart.AddComponent<carwheel>();
            for (std::size_t i = 0; i < wheels; ++i) {
                GameObject& w = engine.CreateObject("wheel" + std::to_string(i), &cart.transform());
                w.AddComponent<extras::RotateObjectC>().rotateY = 0;
                c.wheel.emplace_back(w);
            }
            for (std::size_t i = 0; i < cargo; ++i) {
                GameObject& b =
                    engine.CreateObject("barrail" + std::to_string(i), &cart.transform());
                b.AddComponent<physics::BoxCollider>();
                // Cargo begins fully frozen, so Free returns false until the cart releases it.
                b.AddComponent<physics::Rigidbody>().SetConstraints(
                    physics::RigidbodyConstraints::FreezeAll);
                c.barrail.emplace_back(b);
            }
            cart_ = c;
        });
    }
    float Spin(std::size_t i) const {
        return cart_->wheel[i]->GetComponent<extras::RotateObjectC>()->rotateZ;
    }
    // Counts a piece as free only when no constraint at all is left; a partly released one would
    // still fail.
    bool Free(std::size_t i) const {
        return cart_->barrail[i]->GetComponent<physics::Rigidbody>()->constraints() ==
               physics::RigidbodyConstraints::None;
    }
    Handle<carwheel> cart_;
};

TEST_F(CarwheelTest, RunwheelSpinsTheFirstFourWheelsAndFreesTheFirstThreeCargo) {
    Build(5, 4);
    cart_->runwheel();
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(Spin(i), i < 4 ? 100.0f : 0) << "wheel " << i;
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Free(i), i < 3) << "cargo " << i;

    cart_->runwheelstop();
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(Spin(i), 0);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(Free(i)) << "the cargo stays free";
}

TEST_F(CarwheelTest, AShortCartSpinsWhatItHas) {
    Build(2, 1);
    cart_->runwheel();
    EXPECT_FLOAT_EQ(Spin(0), 100);
    EXPECT_FLOAT_EQ(Spin(1), 100);
    EXPECT_TRUE(Free(0));
}

}  // namespace
}  // namespace career
