// The orientation helpers: the pointer at the goal and the turner towards the player face their
// object every frame; the panel hider keeps its panel hidden whatever shows it.
#include <gtest/gtest.h>

#include "career/Target.h"
#include "career/arrow.h"
#include "career/joghar.h"
#include "engine/Engine.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace career {
namespace {

using engine::Vec3;

class Orientation : public SceneTest {
protected:
    engine::GameObject& goal = e.CreateObject("goal");
    engine::GameObject& pointer = e.CreateObject("pointer");
};

TEST_F(Orientation, TheArrowFollowsItsDestination) {
    pointer.AddComponent<arrow>().destination = goal;
    goal.transform().SetPosition({0, 0, 10});
    RunFrames(1);
    EXPECT_TRUE(VecNear(pointer.transform().forward(), {0, 0, 1}, 1e-4f));
    goal.transform().SetPosition({-10, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(VecNear(pointer.transform().forward(), {-1, 0, 0}, 1e-4f));
}

TEST_F(Orientation, TheTargetFacesThePlayerAndWaitsWithoutOne) {
    auto& target = pointer.AddComponent<Target>();
    goal.transform().SetPosition({10, 0, 0});
    const Vec3 facing = pointer.transform().forward();
    RunFrames(1);
    EXPECT_TRUE(VecNear(pointer.transform().forward(), facing, 1e-6f)) << "no player yet";
    target.player = goal;
    RunFrames(1);
    EXPECT_TRUE(VecNear(pointer.transform().forward(), {1, 0, 0}, 1e-4f));
}

TEST_F(Orientation, TheHiderKeepsItsPanelHidden) {
    engine::GameObject& panel = e.CreateObject("myPanel");
    pointer.AddComponentWith<joghar>([&](joghar& j) { j.myPanel = panel; });
    EXPECT_FALSE(panel.activeSelf()) << "hidden when first activated";
    panel.SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(panel.activeSelf()) << "and again every frame";
}

}  // namespace
}  // namespace career
