// A part of a shot takes its damage and side from the master projectile the shooter armed.
#include "combat/BulletChildGetDamageC.h"

#include <gtest/gtest.h>

#include "ProjectileScene.h"

namespace combat::testing {
namespace {

class BulletChildGetDamageCTest : public ProjectileScene {
protected:
    // A part standing at `at`, never armed by a shooter itself.
    kit::BulletStatus& Part(engine::GameObject* master, engine::Vec3 at) {
        const engine::TemplateRef part = ShotTemplate([master](engine::GameObject& root) {
            root.AddComponentWith<BulletChildGetDamageC>(
                [&](BulletChildGetDamageC& c) { c.master = master; });
        });
        return *e.Instantiate(part, at, engine::Quat{}).GetComponent<kit::BulletStatus>();
    }
};

TEST_F(BulletChildGetDamageCTest, CopiesTheMastersDamageAndSideAndHurtsWithThem) {
    engine::GameObject& master = Fire(ShotTemplate({}), {0, 50, 0}, "Enemy");
    Status& player = Body("Player", {0, 0, 0});
    kit::BulletStatus& part = Part(&master, {0, 0, 0});
    EXPECT_EQ(part.totalDamage, 0);
    EXPECT_EQ(part.shooterTag, "Player");
    RunFrames(1);
    // The part is spent on the player it hit (gone once the frame ends), so what it copied shows
    // in the hit: a part of the player's own side would have left the player alone.
    EXPECT_EQ(player.health, 980) << "the master's damage, on the master's side, hurts the player";
}

// The parts of one blow strike a character once, however many of them touch it.
TEST_F(BulletChildGetDamageCTest, ACharacterTouchedByTheMasterAndAPartIsStruckOnce) {
    Status& player = Body("Player", {0, 0, 0});
    engine::GameObject& master = Fire(ShotTemplate({}), {0, 0, 0}, "Enemy");
    Part(&master, {0, 0, 0});
    Part(&master, {0.2f, 0, 0});
    RunFor(0.2f);
    EXPECT_EQ(player.health, 980) << "one blow of 20, not one a part";
}

TEST_F(BulletChildGetDamageCTest, APartsHitsAreTheMastersShooters) {
    engine::GameObject& horse = e.CreateObject("Horse");
    engine::GameObject& master = Fire(ShotTemplate({}), {0, 50, 0}, "Player", &horse);
    kit::BulletStatus& part = Part(&master, {0, 80, 0});
    RunFrames(1);
    EXPECT_EQ(part.shooter.get(), &horse) << "the shooter's enemy bar shows what a part hits";
}

TEST_F(BulletChildGetDamageCTest, AMasterWithoutABulletStatusIsOneErrorLine) {
    engine::GameObject& stone = e.CreateObject("Stone");
    kit::BulletStatus& part = Part(&stone, {0, 0, 0});
    RunFrames(2);
    EXPECT_EQ(ErrorLogCount("BulletChildGetDamageC needs a BulletStatus here and a master"), 1);
    EXPECT_EQ(part.totalDamage, 0);
}

}  // namespace
}  // namespace combat::testing
