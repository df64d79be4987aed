// Setting clip speeds on a model: without a model only the log line; with one, the clips it
// names (an empty entry names none) play at `speed`, the others as they were.
#include "extras/SetAnimationSpeedC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/Animation.h"
#include "engine/Engine.h"
#include "support/SceneRunner.h"

namespace {

struct SpeedCase {
    const char* name;
    bool withModel;
    std::vector<std::string> clips;  // the `animations` entries, by name
    float gallop, trot;              // the model's clip speeds afterwards
    bool logged;
};

void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << c.name;
}

class SetAnimationSpeeds : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SetAnimationSpeeds, ApplyToTheNamedClips) {
    const SpeedCase& c = GetParam();
    SceneRunner run(0.1f);
    engine::Engine& e = run.e;
    engine::GameObject& model = e.CreateObject("Model");
    auto& clips = model.AddComponent<animation::Animation>(
        std::vector<animation::AnimationClip>{{"gallop", 1}, {"trot", 1}});
    e.CreateObject("Speeder").AddComponentWith<extras::SetAnimationSpeedC>(
        [&](extras::SetAnimationSpeedC& s) {
            if (c.withModel)
                s.model = engine::Handle<engine::GameObject>(model);
            s.animations.clear();
            for (const std::string& name : c.clips)
                s.animations.push_back({name, 1});
        });
    run.RunFrames(1);
    EXPECT_FLOAT_EQ(clips.State("gallop")->speed, c.gallop);
    EXPECT_FLOAT_EQ(clips.State("trot")->speed, c.trot);
    EXPECT_EQ(e.log().Contains("Please assign the model"), c.logged);
}

INSTANTIATE_TEST_SUITE_P(
    Start, SetAnimationSpeeds,
    ::testing::Values(SpeedCase{"no model: only the log line", false, {"gallop"}, 1, 1, true},
                      SpeedCase{"one clip named", true, {"gallop"}, 1.5f, 1, false},
                      SpeedCase{
                          "an empty entry and an unknown clip", true, {"", "canter"}, 1, 1, false},
                      SpeedCase{"both", true, {"trot", "gallop"}, 1.5f, 1.5f, false}));

TEST(SetAnimationSpeedC, StartsWithOneEmptyEntryAndSpeedOneAndAHalf) {
    const extras::SetAnimationSpeedC fresh;
    ASSERT_EQ(fresh.animations.size(), 1u);
    EXPECT_TRUE(fresh.animations[0].name.empty());
    EXPECT_FLOAT_EQ(fresh.speed, 1.5f);
}

}  // namespace
