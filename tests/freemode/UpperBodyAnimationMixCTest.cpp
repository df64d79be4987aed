// The upper-body mix: the listed clips of the main model animate only the upper body, up to
// the first empty name; missing parts are logged.
#include "freemode/UpperBodyAnimationMixC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/Animation.h"
#include "kit/Status.h"
#include "support/SceneRunner.h"

namespace freemode {
namespace {

// A status component that only carries the main model.
class ModelStatus final : public kit::Status {
public:
    std::string OnDamage(int, int) override { return {}; }
    std::string OnMagicDamage(int, int) override { return {}; }
    void Death() override {}
};

class UpperBodyAnimationMixCTest : public SceneTest {
protected:
    UpperBodyAnimationMixCTest() {
        neck.transform().SetParent(&model.transform());
        head.transform().SetParent(&neck.transform());
        leg.transform().SetParent(&model.transform());
        anim = &model.AddComponent<animation::Animation>(std::vector<animation::AnimationClip>{
            {.name = "bite"}, {.name = "toss"}, {.name = "walk"}, {.name = "graze"}});
        horse.AddComponentWith<ModelStatus>(
            [&](ModelStatus& s) { s.mainModel = engine::Handle<engine::GameObject>(model); });
    }
    UpperBodyAnimationMixC& Mix(std::vector<std::string> clips) {
        return horse.AddComponentWith<UpperBodyAnimationMixC>([&](UpperBodyAnimationMixC& m) {
            m.upperBody = engine::Handle<engine::GameObject>(neck);
            m.animationFile = std::move(clips);
        });
    }
    bool UpperOnly(const char* clip) const {
        const animation::AnimationState* s = anim->State(clip);
        return s->Animates(neck.transform()) && s->Animates(head.transform()) &&
               !s->Animates(leg.transform());
    }
    engine::GameObject& horse = e.CreateObject("Horse");
    engine::GameObject& model = e.CreateObject("HorseModel");
    engine::GameObject& neck = e.CreateObject("neck");
    engine::GameObject& head = e.CreateObject("head");
    engine::GameObject& leg = e.CreateObject("leg");
    animation::Animation* anim = nullptr;
};

TEST_F(UpperBodyAnimationMixCTest, ListedClipsAnimateOnlyTheUpperBodyUpToTheFirstEmptyName) {
    Mix({"bite", "toss", "", "graze"});
    RunFrames(1);
    EXPECT_TRUE(UpperOnly("bite"));
    EXPECT_TRUE(UpperOnly("toss"));
    EXPECT_TRUE(anim->State("graze")->mixingTransforms().empty()) << "after the empty name";
    EXPECT_TRUE(anim->State("walk")->Animates(leg.transform()));
}

TEST_F(UpperBodyAnimationMixCTest, TheDefaultListOfOneEmptyNameMixesNothing) {
    horse.AddComponentWith<UpperBodyAnimationMixC>(
        [&](UpperBodyAnimationMixC& m) { m.upperBody = engine::Handle<engine::GameObject>(neck); });
    RunFrames(1);
    for (const animation::AnimationState& s : anim->states())
        EXPECT_TRUE(s.mixingTransforms().empty()) << s.name();
}

TEST_F(UpperBodyAnimationMixCTest, AnUnknownClipIsLoggedAndTheRestStillMix) {
    Mix({"rear", "bite"});
    RunFrames(1);
    EXPECT_TRUE(UpperOnly("bite"));
    EXPECT_GE(LogCount("rear"), 1);
}

TEST_F(UpperBodyAnimationMixCTest, WithoutTheBoneItLogs) {
    horse.AddComponentWith<UpperBodyAnimationMixC>(
        [](UpperBodyAnimationMixC& m) { m.animationFile = {"bite"}; });
    RunFrames(1);
    EXPECT_EQ(LogLineCount("UpperBodyAnimationMixC: Horse has no upper body bone"), 1);
    EXPECT_TRUE(anim->State("bite")->mixingTransforms().empty());
}

TEST(UpperBodyAnimationMixCAlone, WithoutAModelItLogs) {
    SceneRunner s;
    s.e.CreateObject("Horse").AddComponent<UpperBodyAnimationMixC>();
    s.RunFrames(1);
    EXPECT_EQ(s.LogLineCount("UpperBodyAnimationMixC: Horse has no main model with an Animation"),
              1);
}

}  // namespace
}  // namespace freemode
