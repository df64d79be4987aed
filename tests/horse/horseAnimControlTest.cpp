// The horse's animator handle: it registers itself, plays the meal and the celebration, and a
// celebration asked of a horse already gone plays nothing.
#include "horse/horseAnimControl.h"

#include <gtest/gtest.h>

#include "animation/Animator.h"
#include "engine/Engine.h"
#include "flow/GUIFunctions.h"
#include "kit/AnimalAnim.h"
#include "support/SceneRunner.h"

namespace horse {
namespace {

class horseAnimControlTest : public SceneTest {
protected:
    horseAnimControlTest() : SceneTest(0.1f) {
        control = &horse.AddComponentWith<horseAnimControl>([&](horseAnimControl& c) {
            c.playerAnimator = engine::Handle<animation::Animator>(animator);
        });
        RunFrames(1);
    }

    engine::GameObject& horse = e.CreateObject("Horse");
    animation::Animator& animator =
        horse.AddComponent<animation::Animator>(kit::AnimalAnim::MakeController());
    horseAnimControl* control = nullptr;
};

TEST_F(horseAnimControlTest, RegistersAndPlaysTheMealAndTheCelebration) {
    ASSERT_EQ(horseAnimControl::instance->get(), control);
    control->eat();
    RunFrames(1);
    EXPECT_TRUE(animator.IsInState(kit::AnimalAnim::kEat));
    horseAnimControl::instance->get()->Celebrate();
    RunFrames(1);
    EXPECT_TRUE(animator.IsInState(kit::AnimalAnim::kCelebrate));
}

TEST_F(horseAnimControlTest, EatingHidesTheHud) {
    engine::GameObject& hud = e.CreateObject("hud");
    e.CreateObject("LevelCanvas").AddComponentWith<flow::GUIFunctions>([&](flow::GUIFunctions& g) {
        g.hud = engine::Handle<engine::GameObject>(hud);
    });
    RunFrames(1);
    hud.SetActive(true);
    control->eat();
    EXPECT_FALSE(hud.activeSelf());
}

TEST_F(horseAnimControlTest, NothingIsPlayedOnAHorseThatWasDestroyed) {
    engine::GameObject& other = e.CreateObject("Other");
    auto& handle = other.AddComponentWith<horseAnimControl>([&](horseAnimControl& c) {
        c.playerAnimator = engine::Handle<animation::Animator>(animator);
    });
    e.Destroy(&horse);
    RunFrames(1);
    // The handle outlives the horse it played on: asking for a celebration is harmless.
    handle.Celebrate();
    handle.eat();
    EXPECT_EQ(handle.playerAnimator.get(), nullptr);
    EXPECT_EQ(horseAnimControl::instance->get(), &handle);
}

}  // namespace
}  // namespace horse
