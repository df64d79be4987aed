#include "animation/Animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/Engine.h"
#include "support/SceneRunner.h"

namespace {

using animation::AnimatorController;
using animation::ConditionMode;
using animation::ParameterType;

// Idle and Run switched by the "run" bool; Attack from any state on the "attack" trigger,
// back to Idle when it has played once.
std::shared_ptr<AnimatorController> HorseController() {
    auto c = std::make_shared<AnimatorController>();
    // Idle comes first because no default state is set, which makes the first one the start. An
    // empty source name stands for any state, and the trailing 1.0f on Attack to Idle is its exit
    // time in plays of the state, which is why that transition can do without conditions.
    c->AddState("Idle", 1.0f)
        .AddState("Run", 0.5f)
        .AddState("Attack", 0.4f, false)
        .AddParameter("run", ParameterType::Bool)
        .AddParameter("attack", ParameterType::Trigger)
        .AddParameter("weaponType", ParameterType::Int, 2)
        .AddParameter("blend", ParameterType::Float, 0.25f)
        .AddTransition({"Idle", "Run", {{"run", ConditionMode::If}}})
        .AddTransition({"Run", "Idle", {{"run", ConditionMode::IfNot}}})
        .AddTransition({"", "Attack", {{"attack", ConditionMode::If}}})
        .AddTransition({"Attack", "Idle", {}, 1.0f});
    return c;
}

class AnimatorTest : public SceneTest {
protected:
    AnimatorTest() : SceneTest(0.1f) {}
    animation::Animator& MakeAnimator(std::shared_ptr<const AnimatorController> controller) {
        return e.CreateObject("Horse").AddComponent<animation::Animator>(std::move(controller));
    }
    std::size_t Errors() const { return static_cast<std::size_t>(ErrorLogCount()); }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
    auto c = HorseController();
    // Set before the animator is created, which enters its start state as soon as it is added: no
    // frame runs before the checks.
    c->SetDefaultState("Run");
    auto& a = MakeAnimator(c);
    EXPECT_EQ(a.currentState(), "Run");
    EXPECT_EQ(a.GetInteger("weaponType"), 2);
    EXPECT_FLOAT_EQ(a.GetFloat("blend"), 0.25f);
    EXPECT_FALSE(a.GetBool("run"));

    auto& first = e.CreateObject("Other").AddComponent<animation::Animator>(HorseController());
    EXPECT_EQ(first.currentState(), "Idle") << "without a default, the first state";
}

TEST_F(AnimatorTest, PlayEntersTheStateAtOnceFromItsStart) {
    auto& a = MakeAnimator(HorseController());
    a.SetBool("run", true);  // keeps Run from leaving to Idle
    EXPECT_TRUE(a.Play("Run"));
    EXPECT_EQ(a.currentState(), "Run");
    RunFrames(2);
    EXPECT_NEAR(a.normalizedTime(), 0.4f, 1e-4f);
    EXPECT_TRUE(a.Play("Run"));
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.0f) << "playing the current state restarts it";
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndChangesNothing) {
    auto& a = MakeAnimator(HorseController());
    RunFrames(3);
    const float before = a.normalizedTime();
    EXPECT_FALSE(a.Play("H_Fly"));
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_FLOAT_EQ(a.normalizedTime(), before);
    EXPECT_EQ(Errors(), 1u);
    EXPECT_TRUE(e.log().Contains("H_Fly"));
}

TEST_F(AnimatorTest, WithoutControllerEveryStateIsUnknown) {
    auto& a = e.CreateObject("Bare").AddComponent<animation::Animator>();
    EXPECT_EQ(a.currentState(), "");
    EXPECT_FALSE(a.Play("H_Eat"));
    EXPECT_FALSE(a.GetBool("run"));
    RunFrames(2);  // and frames do not crash
    EXPECT_EQ(a.currentState(), "");
}

TEST_F(AnimatorTest, RunBoolSwitchesBetweenIdleAndRun) {
    auto& a = MakeAnimator(HorseController());
    RunFrames(1);
    EXPECT_EQ(a.currentState(), "Idle");
    a.SetBool("run", true);
    EXPECT_EQ(a.currentState(), "Idle") << "transitions are followed in the frame";
    RunFrames(1);
    EXPECT_EQ(a.currentState(), "Run");
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.0f);
    RunFrames(3);
    EXPECT_EQ(a.currentState(), "Run") << "a bool that stays true keeps the state";
    a.SetBool("run", false);
    RunFrames(1);
    EXPECT_EQ(a.currentState(), "Idle");
}

TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsConsumed) {
    auto& a = MakeAnimator(HorseController());
    a.SetTrigger("attack");
    EXPECT_TRUE(a.GetBool("attack"));
    RunFrames(1);
    EXPECT_EQ(a.currentState(), "Attack");
    EXPECT_FALSE(a.GetBool("attack")) << "consumed by the transition";
    RunFrames(2);
    EXPECT_EQ(a.currentState(), "Attack");
    EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-4f) << "not re-entered while the trigger is gone";
    RunFrames(3);  // past 0.4 s: Attack has played once, its exit transition goes back to Idle
    EXPECT_EQ(a.currentState(), "Idle");
    RunFrames(5);
    EXPECT_EQ(a.currentState(), "Idle");
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionUsesItOrItIsReset) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Stand", 1)
        .AddState("Jump", 1)
        .AddParameter("jump", ParameterType::Trigger)
        .AddParameter("grounded", ParameterType::Bool)
        .AddTransition(
            {"Stand", "Jump", {{"jump", ConditionMode::If}, {"grounded", ConditionMode::If}}});
    auto& a = MakeAnimator(c);
    a.SetTrigger("jump");
    RunFrames(5);
    EXPECT_EQ(a.currentState(), "Stand");
    EXPECT_TRUE(a.GetBool("jump")) << "no transition could use it yet";
    a.SetBool("grounded", true);
    RunFrames(1);
    EXPECT_EQ(a.currentState(), "Jump");
    EXPECT_FALSE(a.GetBool("jump"));

    a.Play("Stand");
    a.SetTrigger("jump");
    a.ResetTrigger("jump");
    RunFrames(1);
    EXPECT_EQ(a.currentState(), "Stand") << "a reset trigger fires nothing";
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartItsOwnTarget) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", 1)
        .AddState("Death", 2, false)
        .AddParameter("dead", ParameterType::Bool)
        .AddTransition({"", "Death", {{"dead", ConditionMode::If}}});
    auto& a = MakeAnimator(c);
    a.SetBool("dead", true);
    RunFrames(6);
    EXPECT_EQ(a.currentState(), "Death");
    EXPECT_NEAR(a.normalizedTime(), 0.25f, 1e-4f) << "entered once, then left to play";
}

TEST_F(AnimatorTest, AnyStateTransitionsComeBeforeThoseOfTheCurrentState) {
    auto& a = MakeAnimator(HorseController());
    a.SetBool("run", true);
    a.SetTrigger("attack");  // both Idle->Run and any->Attack hold
    RunFrames(1);
    EXPECT_EQ(a.currentState(), "Attack");
}

// Threshold and value are floats for both parameter types; the test casts the value for Int, so
// Int rows need whole numbers. Fires tells whether the animator should have moved from A to B
// after one frame.
struct NumberCase {
    const char* name;
    ParameterType type;
    ConditionMode mode;
    float threshold;
    float value;
    bool fires;
};

class AnimatorNumberConditionTest : public AnimatorTest,
                                    public ::testing::WithParamInterface<NumberCase> {};

TEST_P(AnimatorNumberConditionTest, ConditionDecidesTheTransition) {
    const NumberCase& k = GetParam();
    auto c = std::make_shared<AnimatorController>();
    c->AddState("A", 1)
        .AddState("B", 1)
        .AddParameter("n", k.type)
        .AddTransition({"A", "B", {{"n", k.mode, k.threshold}}});
    auto& a = MakeAnimator(c);
    if (k.type == ParameterType::Int) {
        a.SetInteger("n", static_cast<int>(k.value));
    } else {
        a.SetFloat("n", k.value);
    }
    RunFrames(1);
    EXPECT_EQ(a.currentState(), k.fires ? "B" : "A");
    EXPECT_EQ(Errors(), 0u);
}

constexpr auto kInt = ParameterType::Int;
constexpr auto kFloat = ParameterType::Float;

// Each row asks whether value, mode, threshold holds, with the threshold written first: Less with
// 3, 2 means 2 < 3 and fires. Greater with 3, 3 does not, as the comparison is strict. Equals and
// NotEqual are tried on Int only.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorNumberConditionTest,
    ::testing::Values(
        NumberCase{"IntGreaterAbove", kInt, ConditionMode::Greater, 2, 3, true},
        NumberCase{"IntGreaterSame", kInt, ConditionMode::Greater, 3, 3, false},
        NumberCase{"IntLessBelow", kInt, ConditionMode::Less, 3, 2, true},
        NumberCase{"FloatGreaterAbove", kFloat, ConditionMode::Greater, 0.5f, 0.6f, true},
        NumberCase{"FloatGreaterBelow", kFloat, ConditionMode::Greater, 0.5f, 0.4f, false},
        NumberCase{"FloatLessBelow", kFloat, ConditionMode::Less, 0.5f, 0.4f, true},
        NumberCase{"FloatLessAbove", kFloat, ConditionMode::Less, 0.5f, 0.6f, false},
        NumberCase{"IntEquals", kInt, ConditionMode::Equals, 4, 4, true},
        NumberCase{"IntEqualsOther", kInt, ConditionMode::Equals, 4, 5, false},
        NumberCase{"IntNotEqual", kInt, ConditionMode::NotEqual, 4, 5, true},
        NumberCase{"IntNotEqualSame", kInt, ConditionMode::NotEqual, 4, 4, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(AnimatorTest, TimeAdvancesWithSpeedAndWrapsOnlyForLoopingStates) {
    auto& a = MakeAnimator(HorseController());
    RunFrames(15);  // Idle: 1 s loop
    EXPECT_NEAR(a.normalizedTime(), 1.5f, 1e-4f);
    EXPECT_NEAR(a.cyclePosition(), 0.5f, 1e-4f);

    a.SetSpeed(2);
    RunFrames(1);
    EXPECT_NEAR(a.normalizedTime(), 1.7f, 1e-4f);

    auto c = std::make_shared<AnimatorController>();
    c->AddState("Once", 0.4f, false);
    auto& once = e.CreateObject("Once").AddComponent<animation::Animator>(c);
    RunFrames(6);
    EXPECT_NEAR(once.normalizedTime(), 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(once.cyclePosition(), 1.0f) << "a finished state holds its last pose";
}

TEST_F(AnimatorTest, HeldWorldHoldsTimeAndTransitions) {
    auto& a = MakeAnimator(HorseController());
    RunFrames(3);
    const float before = a.normalizedTime();
    e.time().SetTimeScale(0);
    a.SetBool("run", true);
    RunFrames(10);
    EXPECT_FLOAT_EQ(a.normalizedTime(), before);
    EXPECT_EQ(a.currentState(), "Idle");
    e.time().SetTimeScale(1);
    RunFrames(1);
    EXPECT_EQ(a.currentState(), "Run");
}

TEST_F(AnimatorTest, WrongParameterNamesAndTypesAreLoggedOncePerNameAndIgnored) {
    auto& a = MakeAnimator(HorseController());
    a.SetBool("gallop", true);
    a.SetBool("gallop", true);  // the game may set it every frame: one line is enough
    EXPECT_FALSE(a.GetBool("gallop"));
    a.SetFloat("run", 1);       // a bool
    a.SetInteger("blend", 3);   // a float
    a.SetBool("attack", true);  // a trigger is set with SetTrigger only
    // One line for gallop, however often it is set or read, and one each for run, blend and
    // attack, which exist but have another type.
    EXPECT_EQ(Errors(), 4u);
    EXPECT_FALSE(a.GetBool("run"));
    EXPECT_FLOAT_EQ(a.GetFloat("blend"), 0.25f);
    EXPECT_FALSE(a.GetBool("attack"));
    // Run was already reported for SetFloat, yet reading it as an integer adds a fifth line, so
    // the limit does not go by name alone.
    EXPECT_EQ(a.GetInteger("run"), 0);
    EXPECT_EQ(Errors(), 5u);
}

TEST_F(AnimatorTest, NonFiniteValuesAreRefused) {
    auto& a = MakeAnimator(HorseController());
    // Refused in the setter: the former value stays and no frame is needed for the error to
    // appear.
    a.SetFloat("blend", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(a.GetFloat("blend"), 0.25f);
    a.SetSpeed(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(a.speed(), 1.0f);
    EXPECT_EQ(Errors(), 2u);
}

TEST_F(AnimatorTest, BrokenTransitionsAreDroppedWithALineAndTheRestStillWork) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", 1)
        .AddState("Run", 1)
        .AddParameter("run", ParameterType::Bool)
        .AddParameter("speed", ParameterType::Float)
        .AddTransition({"Idle", "Fly", {{"run", ConditionMode::If}}})      // unknown target
        .AddTransition({"Swim", "Run", {{"run", ConditionMode::If}}})      // unknown source
        .AddTransition({"Idle", "Run", {{"jump", ConditionMode::If}}})     // unknown parameter
        .AddTransition({"Idle", "Run", {{"speed", ConditionMode::If}}})    // a float is no flag
        .AddTransition({"Idle", "Run", {{"run", ConditionMode::Equals}}})  // a bool is no int
        .AddTransition({"Idle", "Run", {}})                                // nothing to wait for
        .AddTransition({"Idle", "Run", {{"run", ConditionMode::If}}});
    auto& a = MakeAnimator(c);
    EXPECT_EQ(Errors(), 6u);
    RunFrames(2);
    EXPECT_EQ(a.currentState(), "Idle") << "no dropped transition fires";
    a.SetBool("run", true);
    RunFrames(1);
    EXPECT_EQ(a.currentState(), "Run");
}

TEST_F(AnimatorTest, DeactivationResetsStateAndParametersUnlessKept) {
    auto& a = MakeAnimator(HorseController());
    a.SetBool("run", true);
    RunFrames(2);
    ASSERT_EQ(a.currentState(), "Run");
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_FALSE(a.GetBool("run"));

    a.SetKeepStateOnDisable(true);
    a.SetBool("run", true);
    RunFrames(2);
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
    EXPECT_EQ(a.currentState(), "Run");
    EXPECT_TRUE(a.GetBool("run"));
}

}  // namespace
