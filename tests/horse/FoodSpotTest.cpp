// The placeholder feeding spot: the horse eats once each time it walks in, with a sound that
// outlives the moment and the eating state on the horse's animator; others do not eat.
#include "horse/FoodSpot.h"

#include <gtest/gtest.h>

#include "animation/Animator.h"
#include "kit/AnimalAnim.h"
#include "physics/CharacterController.h"
#include "support/WorldFixture.h"

namespace horse {
namespace {

using engine::Vec3;

class FoodSpotTest : public WorldFixture {
protected:
    int Meals() const { return LogCount("FoodSpot: the horse is eating"); }
    Vec3 Spot() { return Get("FoodSpot").transform().position(); }
};

TEST_F(FoodSpotTest, TheHorseEatsOncePerEntry) {
    RunFor(0.5f);
    ASSERT_EQ(Meals(), 0);
    ASSERT_TRUE(WalkHorseTo(Spot(), 0.5f, 10));
    EXPECT_EQ(Meals(), 1);
    RunFor(1);  // standing in it is one meal
    EXPECT_EQ(Meals(), 1);

    HoldStick(0, -1, 1.5f);  // out: 9 m back towards the camera
    EXPECT_EQ(Meals(), 1);
    ASSERT_TRUE(WalkHorseTo(Spot(), 0.5f, 10));
    EXPECT_EQ(Meals(), 2);
}

TEST_F(FoodSpotTest, EatingPlaysTheStateAndASoundThatOutlivesIt) {
    ASSERT_TRUE(WalkHorseUntil(
        Spot(), [this] { return Meals() > 0; }, 10));
    ASSERT_EQ(Meals(), 1);
    const auto* animator = Get("Horse").GetComponent<animation::Animator>();
    EXPECT_TRUE(animator->IsInState(kit::AnimalAnim::kEat));

    const engine::Handle<engine::GameObject> carrier(e.Find("TempAudio"));
    ASSERT_TRUE(carrier) << "no sound";
    EXPECT_LT(engine::GroundDistance(carrier->transform().position(), Spot()), 0.01f);
    // The spot goes away, the sound plays on.
    e.Destroy(&Get("FoodSpot"));
    RunFrames(1);
    EXPECT_TRUE(carrier);
    RunFor(1);
    EXPECT_FALSE(carrier) << "the sound's object stays after its clip";
    // The meal ends and the horse stands again.
    RunFor(2.5f);
    EXPECT_TRUE(animator->IsInState(kit::AnimalAnim::kIdle));
}

// Something else with a controller that turns up inside the spot: only the horse eats.
class FoodSpotVisitor : public WorldFixture,
                        public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(FoodSpotVisitor, EatsOnlyWhenItIsTheHorse) {
    const auto [tag, meals] = GetParam();
    engine::GameObject& visitor = e.CreateObject("Visitor");
    visitor.SetTag(tag);
    visitor.transform().SetPosition(Get("FoodSpot").transform().position());
    visitor.AddComponent<physics::CharacterController>().SetCenter({0, 1, 0});
    RunFor(0.5f);
    EXPECT_EQ(LogCount("FoodSpot: the horse is eating"), meals);
}

INSTANTIATE_TEST_SUITE_P(Tags, FoodSpotVisitor,
                         ::testing::Values(std::pair{"Animal", 1}, std::pair{"Player", 1},
                                           std::pair{"Ally", 0}, std::pair{"Untagged", 0}));

}  // namespace
}  // namespace horse
