#include "animation/Animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/SceneRunner.h"

namespace {

using animation::Animation;
using animation::AnimationClip;
using animation::PlayMode;
using animation::QueueMode;
using animation::WrapMode;

std::vector<AnimationClip> HorseClips() {
    return {{"idle", 1.0f, WrapMode::Loop},
            {"walk", 1.0f, WrapMode::Loop},
            {"attack", 0.5f, WrapMode::Once},
            {"hurt", 0.3f, WrapMode::Once}};
}

class AnimationTest : public SceneTest {
protected:
    AnimationTest() : SceneTest(0.1f) {}
    const animation::AnimationState& S(const char* name) const { return *anim.State(name); }

    Animation& anim = e.CreateObject("Horse").AddComponent<Animation>(HorseClips());
};

TEST_F(AnimationTest, PlayCutsTheSameLayerOnlyAndDoesNotRewind) {
    anim.State("hurt")->layer = 10;
    anim.Play("hurt");
    anim.Play("idle");
    RunFrames(2);
    anim.Play("walk");
    EXPECT_TRUE(anim.IsPlaying("walk"));
    EXPECT_FALSE(anim.IsPlaying("idle"));
    EXPECT_FLOAT_EQ(S("idle").time, 0.0f) << "a stopped state is rewound";
    EXPECT_TRUE(anim.IsPlaying("hurt")) << "another layer plays on";
    EXPECT_FLOAT_EQ(S("walk").weight, 1.0f);

    RunFrames(2);
    anim.Play("walk");
    EXPECT_NEAR(S("walk").time, 0.2f, 1e-5f) << "playing the clip that plays does not rewind";

    anim.Play("attack", PlayMode::StopAll);
    EXPECT_FALSE(anim.IsPlaying("hurt"));
    EXPECT_FALSE(anim.IsPlaying("walk"));
}

TEST_F(AnimationTest, OnceClipStopsAndRewindsAtItsEndLoopWraps) {
    anim.Play("attack");
    anim.State("idle")->layer = 1;
    anim.Play("idle");
    RunFrames(4);
    EXPECT_TRUE(anim.IsPlaying("attack"));
    EXPECT_NEAR(S("attack").normalizedTime(), 0.8f, 1e-5f);
    RunFrames(1);
    EXPECT_FALSE(anim.IsPlaying("attack"));
    EXPECT_FLOAT_EQ(S("attack").time, 0.0f);
    RunFrames(7);  // 1.2 s of a 1 s loop
    EXPECT_TRUE(anim.IsPlaying("idle"));
    EXPECT_NEAR(S("idle").time, 0.2f, 1e-4f);
}

TEST_F(AnimationTest, StateSpeedScalesItsTime) {
    anim.State("attack")->speed = 2.5f;  // 0.5 s clip plays in 0.2 s
    anim.Play("attack");
    RunFrames(1);
    EXPECT_TRUE(anim.IsPlaying("attack"));
    RunFrames(1);
    EXPECT_FALSE(anim.IsPlaying("attack"));
}

TEST_F(AnimationTest, CrossFadeMovesWeightsOverTheFadeLength) {
    anim.Play("idle");
    RunFrames(3);
    ASSERT_TRUE(anim.CrossFade("walk", 1.0f));
    EXPECT_TRUE(anim.IsPlaying("walk"));
    EXPECT_FLOAT_EQ(S("walk").weight, 0.0f) << "the fade starts from nothing";
    EXPECT_FLOAT_EQ(S("idle").weight, 1.0f);
    RunFrames(5);
    EXPECT_NEAR(S("walk").weight, 0.5f, 1e-4f);
    EXPECT_NEAR(S("idle").weight, 0.5f, 1e-4f);
    EXPECT_TRUE(anim.IsPlaying("idle")) << "still blending out";
    EXPECT_NEAR(S("walk").time, 0.5f, 1e-4f) << "the target plays while it fades in";
    RunFrames(5);
    EXPECT_FLOAT_EQ(S("walk").weight, 1.0f);
    EXPECT_FALSE(anim.IsPlaying("idle")) << "faded out, so stopped";
}

TEST_F(AnimationTest, CrossFadeLeavesOtherLayersAlone) {
    anim.State("hurt")->layer = 10;
    anim.Play("hurt");
    anim.Play("idle");
    anim.CrossFade("walk", 0.2f);
    RunFrames(2);
    EXPECT_TRUE(anim.IsPlaying("hurt"));
    EXPECT_FLOAT_EQ(S("hurt").weight, 1.0f);
    EXPECT_FALSE(anim.IsPlaying("idle"));
}

TEST_F(AnimationTest, CrossFadeWithoutLengthCutsAtOnce) {
    anim.Play("idle");
    // NaN compares false with any number, so a length check written as a single comparison can let
    // it through; it gets its own round here.
    for (const float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        // Cuts the walk left over from the previous round, so each length starts from idle playing
        // alone.
        anim.Play("idle");
        anim.CrossFade("walk", bad);
        EXPECT_FALSE(anim.IsPlaying("idle")) << bad;
        EXPECT_FLOAT_EQ(S("walk").weight, 1.0f) << bad;
    }
    // One line each for -1 and NaN. Zero is an accepted way to ask for a cut and logs nothing.
    EXPECT_EQ(e.log().Lines().size(), 2u) << "negative and NaN lengths are logged";
}

TEST_F(AnimationTest, QueuedCompleteOthersStartsWhenTheCurrentClipEnds) {
    anim.Play("attack");  // 0.5 s, once
    ASSERT_TRUE(anim.PlayQueued("idle"));
    EXPECT_FALSE(anim.IsPlaying("idle"));
    EXPECT_EQ(anim.queued(), std::vector<std::string>{"idle"});
    RunFrames(4);
    EXPECT_TRUE(anim.IsPlaying("attack"));
    EXPECT_FALSE(anim.IsPlaying("idle"));
    RunFrames(1);
    EXPECT_FALSE(anim.IsPlaying("attack"));
    EXPECT_TRUE(anim.IsPlaying("idle"));
    EXPECT_FLOAT_EQ(S("idle").time, 0.0f);
    EXPECT_TRUE(anim.queued().empty());
}

TEST_F(AnimationTest, QueuedAfterALoopWaitsForTheEndOfItsCycle) {
    anim.Play("walk");
    RunFrames(3);
    anim.PlayQueued("attack");
    RunFrames(6);
    EXPECT_TRUE(anim.IsPlaying("walk")) << "0.9 s into a 1 s cycle";
    EXPECT_FALSE(anim.IsPlaying("attack"));
    RunFrames(1);
    EXPECT_FALSE(anim.IsPlaying("walk"));
    EXPECT_TRUE(anim.IsPlaying("attack"));
}

TEST_F(AnimationTest, QueuedClipsStartOneAfterAnother) {
    anim.Play("hurt");          // 0.3 s
    anim.PlayQueued("attack");  // then 0.5 s
    anim.PlayQueued("idle");
    RunFrames(3);
    EXPECT_TRUE(anim.IsPlaying("attack"));
    EXPECT_FALSE(anim.IsPlaying("idle"));
    RunFrames(5);
    EXPECT_TRUE(anim.IsPlaying("idle"));
    EXPECT_FALSE(anim.IsPlaying("attack"));
}

TEST_F(AnimationTest, QueuedWithNothingPlayingStartsAtOnce) {
    // With no clip to wait for, the entry is started inside the call, before any frame runs.
    anim.PlayQueued("attack");
    EXPECT_TRUE(anim.IsPlaying("attack"));
    EXPECT_TRUE(anim.queued().empty());
}

TEST_F(AnimationTest, QueuedOnAnotherLayerDoesNotWait) {
    anim.Play("walk");
    // Waiting is per layer: nothing plays on layer 10, so hurt starts although walk loops on below
    // it.
    anim.State("hurt")->layer = 10;
    anim.PlayQueued("hurt");
    EXPECT_TRUE(anim.IsPlaying("hurt"));
    EXPECT_TRUE(anim.IsPlaying("walk"));
}

TEST_F(AnimationTest, QueuedPlayNowRestartsAndCutsAtOnce) {
    anim.Play("attack");
    RunFrames(3);
    anim.PlayQueued("attack", QueueMode::PlayNow);
    EXPECT_TRUE(anim.IsPlaying("attack"));
    EXPECT_FLOAT_EQ(S("attack").time, 0.0f) << "the next hit of a combo starts over";

    anim.PlayQueued("hurt", QueueMode::PlayNow);
    EXPECT_TRUE(anim.IsPlaying("hurt"));
    EXPECT_FALSE(anim.IsPlaying("attack"));
}

TEST_F(AnimationTest, StopEndsEverythingAndForgetsTheQueue) {
    anim.Play("attack");
    anim.PlayQueued("idle");
    anim.Stop();
    EXPECT_FALSE(anim.isPlaying());
    RunFrames(10);
    EXPECT_FALSE(anim.isPlaying()) << "the queued clip never starts";

    anim.Play("walk");
    anim.State("hurt")->layer = 3;
    anim.Play("hurt");
    anim.Stop("walk");
    EXPECT_FALSE(anim.IsPlaying("walk"));
    EXPECT_TRUE(anim.IsPlaying("hurt"));
}

TEST_F(AnimationTest, HeldWorldFreezesClipsFadesAndQueues) {
    anim.State("attack")->layer = 1;
    anim.State("hurt")->layer = 1;
    anim.Play("attack");
    anim.PlayQueued("hurt");
    anim.Play("walk");
    RunFrames(2);
    anim.CrossFade("idle", 1.0f);
    e.time().SetTimeScale(0);
    RunFrames(20);
    EXPECT_NEAR(S("attack").time, 0.2f, 1e-5f);
    EXPECT_NEAR(S("walk").time, 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(S("idle").weight, 0.0f);
    EXPECT_FLOAT_EQ(S("walk").weight, 1.0f);
    EXPECT_FALSE(anim.IsPlaying("hurt"));
    e.time().SetTimeScale(1);
    RunFrames(3);
    EXPECT_NEAR(S("idle").weight, 0.3f, 1e-4f);
    EXPECT_NEAR(S("walk").weight, 0.7f, 1e-4f);
    EXPECT_TRUE(anim.IsPlaying("hurt"));
}

struct UnknownClipCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they get the component
    // as argument. The result is true when the operation accepted the name.
    bool (*call)(Animation&);
};

class AnimationUnknownClipTest : public AnimationTest,
                                 public ::testing::WithParamInterface<UnknownClipCase> {};

TEST_P(AnimationUnknownClipTest, IsLoggedAndChangesNothing) {
    anim.Play("walk");
    RunFrames(2);
    EXPECT_FALSE(GetParam().call(anim));
    EXPECT_TRUE(anim.IsPlaying("walk"));
    EXPECT_NEAR(S("walk").time, 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(S("walk").weight, 1.0f);
    EXPECT_TRUE(anim.queued().empty());
    ASSERT_EQ(e.log().Lines().size(), 1u);
    EXPECT_NE(e.log().Lines()[0].text.find("gallop"), std::string::npos);
}

// The name field becomes the test name suffix, so it must be unique and made of letters and
// digits. PlayQueued appears in both queue modes, as each has to refuse the name without cutting
// walk or leaving an entry.
INSTANTIATE_TEST_SUITE_P(
    Operations, AnimationUnknownClipTest,
    ::testing::Values(
        UnknownClipCase{"Play", [](Animation& a) { return a.Play("gallop"); }},
        UnknownClipCase{"CrossFade", [](Animation& a) { return a.CrossFade("gallop", 0.2f); }},
        UnknownClipCase{"PlayQueued", [](Animation& a) { return a.PlayQueued("gallop"); }},
        UnknownClipCase{"PlayNow",
                        [](Animation& a) { return a.PlayQueued("gallop", QueueMode::PlayNow); }},
        UnknownClipCase{"State", [](Animation& a) { return a.State("gallop") != nullptr; }}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(AnimationTest, NonNumbersInStateFieldsAreLoggedAndReplaced) {
    anim.Play("walk");
    anim.State("walk")->speed = std::numeric_limits<float>::quiet_NaN();
    RunFrames(1);
    EXPECT_FLOAT_EQ(S("walk").speed, 1.0f);
    EXPECT_NEAR(S("walk").time, 0.1f, 1e-5f);
    EXPECT_TRUE(std::isfinite(S("walk").weight));
    EXPECT_EQ(e.log().Lines().size(), 1u);
}

TEST_F(AnimationTest, DefaultClipPlaysWhenEnabled) {
    auto& go = e.CreateObject("Notifier");
    // Inactive before the component is added, so that SetActive(true) is what first enables it and
    // starts the default clip.
    go.SetActive(false);
    auto& a = go.AddComponent<Animation>(HorseClips(), "idle");
    EXPECT_FALSE(a.IsPlaying("idle"));
    go.SetActive(true);
    EXPECT_TRUE(a.IsPlaying("idle"));

    auto& quiet = e.CreateObject("Quiet").AddComponent<Animation>(HorseClips());
    quiet.SetDefaultClip("idle");
    quiet.SetPlayAutomatically(false);
    // Off and on again enables the component a second time, now with a default clip set but
    // automatic play turned off. Play without a name still finds that default.
    quiet.gameObject().SetActive(false);
    quiet.gameObject().SetActive(true);
    EXPECT_FALSE(quiet.isPlaying());
    EXPECT_TRUE(quiet.Play());
    EXPECT_TRUE(quiet.IsPlaying("idle"));
}

TEST_F(AnimationTest, AddClipReplacesAClipOfTheSameName) {
    anim.AddClip({"attack", 2.0f, WrapMode::Loop});
    // Still four states: the new attack took the place of the old one, with its length and wrap
    // mode.
    ASSERT_EQ(anim.states().size(), 4u);
    EXPECT_FLOAT_EQ(S("attack").length(), 2.0f);
    EXPECT_EQ(S("attack").wrapMode, WrapMode::Loop);
}

class MixingTransformTest : public SceneTest {
protected:
    MixingTransformTest() : SceneTest(0.1f) {}
    engine::GameObject& model = e.CreateObject("Model");
    engine::GameObject& spine = e.CreateObject("Spine", &model.transform());
    engine::GameObject& arm = e.CreateObject("Arm", &spine.transform());
    engine::GameObject& leg = e.CreateObject("Leg", &model.transform());
    Animation& anim = model.AddComponent<Animation>(HorseClips());
};

// An empty list of mixing transforms means no restriction, not that no bone is animated.
TEST_F(MixingTransformTest, StateWithoutMixingTransformsAnimatesEveryBone) {
    const animation::AnimationState& s = *anim.State("attack");
    EXPECT_TRUE(s.Animates(spine.transform()));
    EXPECT_TRUE(s.Animates(leg.transform()));
}

TEST_F(MixingTransformTest, RecursiveMixingTransformCoversItsChildren) {
    // Recursive is the default: it reaches down to Arm but neither up to Model nor across to Leg.
    anim.State("attack")->AddMixingTransform(spine.transform());
    const animation::AnimationState& s = *anim.State("attack");
    EXPECT_TRUE(s.Animates(spine.transform()));
    EXPECT_TRUE(s.Animates(arm.transform()));
    EXPECT_FALSE(s.Animates(leg.transform()));
    EXPECT_FALSE(s.Animates(model.transform()));
    EXPECT_TRUE(anim.State("idle")->Animates(leg.transform())) << "recorded per state";
}

TEST_F(MixingTransformTest, NonRecursiveMixingTransformIsThatBoneOnly) {
    anim.State("attack")->AddMixingTransform(spine.transform(), false);
    EXPECT_TRUE(anim.State("attack")->Animates(spine.transform()));
    EXPECT_FALSE(anim.State("attack")->Animates(arm.transform()));
}

TEST_F(MixingTransformTest, AddingTheSameBoneTwiceKeepsOneEntryAndRemoveWorks) {
    animation::AnimationState& s = *anim.State("attack");
    s.AddMixingTransform(spine.transform(), false);
    // The second call updates the flag of the existing entry, from false to true, instead of
    // adding another.
    s.AddMixingTransform(spine.transform(), true);
    ASSERT_EQ(s.mixingTransforms().size(), 1u);
    EXPECT_TRUE(s.mixingTransforms()[0].recursive);
    // Leg keeps the list from becoming empty when Spine is removed; with an empty list the state
    // would animate Arm again.
    s.AddMixingTransform(leg.transform());
    s.RemoveMixingTransform(spine.transform());
    EXPECT_FALSE(s.Animates(arm.transform()));
    EXPECT_TRUE(s.Animates(leg.transform()));
}

TEST_F(MixingTransformTest, DestroyedBoneReadsAsAbsent) {
    anim.State("attack")->AddMixingTransform(arm.transform());
    e.Destroy(&arm);
    RunFrames(1);
    EXPECT_FALSE(anim.State("attack")->mixingTransforms()[0].bone);
    EXPECT_FALSE(anim.State("attack")->Animates(spine.transform()));
}

}  // namespace
