// The projectile held by its shooter: how it is attached and follows, and what walls do to it.
#include "combat/BulletSetParentC.h"

#include <gtest/gtest.h>

#include "ProjectileScene.h"
#include "support/VecNear.h"

namespace combat::testing {
namespace {

using engine::Vec3;

class BulletSetParentCTest : public ProjectileScene {
protected:
    static engine::TemplateRef Held(const std::function<void(BulletSetParentC&)>& motion = {},
                                    const std::function<void(kit::BulletStatus&)>& bullet = {}) {
        return ShotTemplate(
            [motion](engine::GameObject& root) {
                root.AddComponentWith<BulletSetParentC>([&](BulletSetParentC& m) {
                    if (motion)
                        motion(m);
                });
            },
            bullet);
    }

    engine::GameObject& hero = e.CreateObject("Hero");
};

TEST_F(BulletSetParentCTest, FollowsItsShooterAtTheShootersDepthForItsDuration) {
    hero.transform().SetPosition({3, 0, 7});
    engine::GameObject& slash = Fire(Held(), {1, 0.5f, 2}, "Player", &hero);
    RunFrames(1);
    EXPECT_EQ(slash.transform().parent(), &hero.transform());
    EXPECT_TRUE(VecNear(slash.transform().position(), {1, 0.5f, 7}))
        << "its own x and y, the shooter's z";

    hero.transform().SetPosition({3, 0, 12});
    RunFor(0.5f);
    EXPECT_TRUE(VecNear(slash.transform().position(), {1, 0.5f, 12}));
    RunFor(0.55f);
    EXPECT_FALSE(Active("Hero/Shot")) << "gone after its duration of 1 s";
    EXPECT_TRUE(Active("Hero"));
}

TEST_F(BulletSetParentCTest, TurnsToItsSetRotationFirst) {
    hero.transform().SetEulerAngles({0, 45, 0});
    engine::GameObject& slash = Fire(Held([](BulletSetParentC& m) {
                                         m.setRotation = true;
                                         m.rotationSetTo = {0, 90, 0};
                                     }),
                                     {}, "Player", &hero);
    RunFrames(1);
    EXPECT_NEAR(slash.transform().eulerAngles().y, 90, 1e-3f) << "in the world, kept when held";
}

TEST_F(BulletSetParentCTest, AWallEndsItWithTheHitEffectButNoBomb) {
    Wall({0, 0, 0.5f});
    Fire(Held({},
              [&](kit::BulletStatus& b) {
                  b.hitEffect = spark;
                  ArmBomb(b, 20);
              }),
         {}, "Player", &hero);
    RunFor(0.1f);
    EXPECT_FALSE(Active("Hero/Shot"));
    EXPECT_TRUE(Active("Spark"));
    EXPECT_FALSE(Active("Blast")) << "only the straight shots explode";
}

TEST_F(BulletSetParentCTest, APenetratingOneIgnoresWallsAndNeverExplodes) {
    Wall({0, 0, 0.5f});
    Status& near = Body("Enemy", {2.5f, 0, 0});
    Fire(Held([](BulletSetParentC& m) { m.penetrate = true; },
              [&](kit::BulletStatus& b) {
                  b.hitEffect = spark;
                  ArmBomb(b, 3);
              }),
         {}, "Player", &hero);
    RunFor(0.5f);
    EXPECT_TRUE(Active("Hero/Shot"));
    EXPECT_FALSE(Active("Spark"));
    EXPECT_FALSE(Active("Blast"));
    EXPECT_EQ(near.health, 1000);
}

TEST_F(BulletSetParentCTest, WithoutAShooterItSaysSoAndStillEnds) {
    Fire(Held(), {}, "Player", nullptr);
    RunFrames(1);
    EXPECT_EQ(ErrorLogCount("Shot: BulletSetParentC has no shooter to hold on to"), 1);
    RunFor(1.1f);
    EXPECT_FALSE(Active("Shot"));
}

}  // namespace
}  // namespace combat::testing
