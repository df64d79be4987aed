// Breaking: every body touched is logged by its tag; a "DestObj" body is destroyed, with its
// sound and break effect when those are set, and without them when they are not.
#include "career/DestroyObjects.h"

#include <gtest/gtest.h>

#include <vector>

#include "CareerSceneFixture.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "flow/QuestManager.h"
#include "support/NamedCase.h"

namespace career::testing {
namespace {

using engine::Vec3;

// Which optional parts the breaker gets, and whether the touched body is expected to go. Sound and
// effect are expected only when the body breaks as well.
struct BreakCase {
    const char* name;
    const char* tag;
    bool withSound, withEffect;
    bool breaks;
};

const BreakCase kBreaks[] = {
    {"APropWithSoundAndEffect", "DestObj", true, true, true},
    {"APropWithNeither", "DestObj", false, false, true},
    {"APropWithOnlyTheEffect", "DestObj", false, true, true},
    {"FoodStays", "Food", true, true, false},
    {"TagsAreCaseSensitive", "destobj", true, true, false},
};

// A career level; the test gives the horse its breaker.
class DestroyObjectsTest : public CareerSceneFixture {
protected:
    // Mode 1 is stored before the level is built, so the horse and the outcome controller exist
    // when a test body begins.
    void SetUp() override { Enter(1); }
};

class Breaking : public DestroyObjectsTest, public ::testing::WithParamInterface<BreakCase> {};

// Moves the horse onto a tagged trigger box and checks every result of the touch together: the log
// line, the destruction, the effect and the sound.
TEST_P(Breaking, BreaksOnlyBreakableBodies) {
    const BreakCase& c = GetParam();
    // The source starts without a clip, so if it is playing at the end, the breaker started it.
    horse().AddComponent<audio::AudioSource>(audio::ClipRef{}, false);
    auto& breaker = horse().AddComponentWith<DestroyObjects>([&](DestroyObjects& d) {
        if (c.withSound)
            d.WoodDestroySound = audio::AudioClip::Make("Crack", 100, std::vector<float>(50, 0.2f));
        if (c.withEffect)
            d.WoodParticles = engine::MakeTemplate("WoodParticles", [](engine::GameObject&) {});
    });
    const Vec3 at{2, 0, 3};
    // A handle turns false once its object is destroyed, so the later check is valid in both
    // outcomes; a plain reference would dangle after a break.
    const engine::Handle<engine::GameObject> prop(&Volume("Fence", at));
    prop->SetTag(c.tag);
    Move(horse(), at);
    EXPECT_EQ(LogCount(c.tag), 1) << "the body's tag is logged";
    EXPECT_EQ(static_cast<bool>(prop), !c.breaks);
    const engine::GameObject* effect = e.Find("WoodParticles");
    EXPECT_EQ(effect != nullptr, c.breaks && c.withEffect);
    if (effect) {
        // The effect must appear where the prop stood, not at the world origin.
        EXPECT_LT(engine::Distance(effect->transform().position(), at), 1e-4f);
    }
    EXPECT_EQ(horse().GetComponent<audio::AudioSource>()->isPlaying(), c.breaks && c.withSound);
    // The test never assigns QM, so a match means the breaker looked it up itself.
    EXPECT_EQ(breaker.QM.get(), &outcome()) << "it found the outcome controller";
}

INSTANTIATE_TEST_SUITE_P(Table, Breaking, ::testing::ValuesIn(kBreaks), CaseName<BreakCase>);

// The second call must leave the flag false: Success clears it and does not toggle it.
TEST_F(DestroyObjectsTest, SuccessClearsTheFlagOnce) {
    auto& breaker = horse().AddComponent<DestroyObjects>();
    EXPECT_TRUE(breaker.isSuccess);
    breaker.Success();
    EXPECT_FALSE(breaker.isSuccess);
    breaker.Success();
    EXPECT_FALSE(breaker.isSuccess);
}

}  // namespace
}  // namespace career::testing
