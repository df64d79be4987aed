// The shot that waits before it flies: its two phases, and a wall ending it while it waits.
#include "combat/DelayBulletMove.h"

#include <gtest/gtest.h>

#include "ProjectileScene.h"

namespace combat::testing {
namespace {

class DelayBulletMoveTest : public ProjectileScene {
protected:
    static engine::TemplateRef Delayed(const std::function<void(kit::BulletStatus&)>& bullet = {}) {
        return ShotTemplate([](engine::GameObject& root) { root.AddComponent<DelayBulletMove>(); },
                            bullet);
    }
};

TEST_F(DelayBulletMoveTest, LivesTwoSecondsOfWhichOneInFlight) {
    engine::GameObject& shot = Fire(Delayed(), {0, 0, 0});
    const DelayBulletMove& move = *shot.GetComponent<DelayBulletMove>();
    RunFor(0.95f);
    EXPECT_FALSE(move.isMoving());
    EXPECT_NEAR(shot.transform().position().z, 0, 1e-4f) << "it holds still through the delay";
    RunFor(0.55f);
    EXPECT_TRUE(move.isMoving());
    EXPECT_NEAR(shot.transform().position().z, 10, 1) << "half a second at 20 units a second";
    RunFor(0.4f);
    ASSERT_TRUE(Active("Shot")) << "1.9 s in all";
    EXPECT_NEAR(shot.transform().position().z, 18, 1);
    RunFor(0.2f);
    EXPECT_FALSE(Active("Shot")) << "gone once 1 s of flight has passed";
}

TEST_F(DelayBulletMoveTest, AWallEndsItWhileItStillWaits) {
    Wall({0, 0, 0.5f});
    Status& near = Body("Enemy", {2.5f, 0, 0});
    Fire(Delayed([&](kit::BulletStatus& b) {
             b.hitEffect = spark;
             ArmBomb(b, 3);
         }),
         {0, 0, 0});
    RunFor(0.1f);
    EXPECT_FALSE(Active("Shot"));
    EXPECT_TRUE(Active("Spark"));
    EXPECT_EQ(near.health, 980) << "its bomb went off at the wall";
}

}  // namespace
}  // namespace combat::testing
