// The straight shot: its flight and lifetime, what a wall does to it (the hit effect, the bomb),
// and the damage it brings to the game's status rules.
#include "combat/BulletShotC.h"

#include <gtest/gtest.h>

#include "ProjectileScene.h"
#include "physics/Rigidbody.h"
#include "support/NamedCase.h"
#include "support/VecNear.h"

namespace combat::testing {
namespace {

using engine::Vec3;

class BulletShotCTest : public ProjectileScene {
protected:
    static engine::TemplateRef Straight(
        const std::function<void(kit::BulletStatus&)>& bullet = {}) {
        return ShotTemplate([](engine::GameObject& root) { root.AddComponent<BulletShotC>(); },
                            bullet);
    }
};

TEST_F(BulletShotCTest, FliesAlongItsOwnHeadingForItsLifetime) {
    engine::GameObject& shot = Fire(Straight(), {0, 0, 0});
    shot.transform().SetEulerAngles({0, 90, 0});
    RunFor(0.5f);
    ASSERT_TRUE(Active("Shot"));
    const Vec3 at = shot.transform().position();
    EXPECT_NEAR(at.x, 10, 0.5f) << "20 units a second along its forward, now +x";
    EXPECT_NEAR(at.z, 0, 1e-3f);
    EXPECT_TRUE(shot.GetComponent<physics::Rigidbody>()->isKinematic());
    RunFor(0.4f);
    EXPECT_TRUE(Active("Shot"));
    RunFor(0.2f);
    EXPECT_FALSE(Active("Shot")) << "gone after its duration of 1 s";
}

TEST_F(BulletShotCTest, AWallStopsItAndShowsTheHitEffectWhereItStopped) {
    Wall({0, 0, 5});
    Status& behind = Body("Enemy", {0, 0, 7});
    Fire(Straight([&](kit::BulletStatus& b) { b.hitEffect = spark; }), {0, 0, 0});
    RunFor(0.1f);
    EXPECT_TRUE(Active("Shot"));
    EXPECT_FALSE(Active("Spark"));
    RunFor(0.3f);
    EXPECT_FALSE(Active("Shot"));
    const engine::GameObject* effect = Find("Spark");
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->transform().position().z, 4.25f, 0.4f) << "at the wall's face";
    EXPECT_EQ(behind.health, 1000) << "the wall shields what stands behind it";
    EXPECT_FALSE(Active("Blast")) << "no bomb set";
}

TEST_F(BulletShotCTest, ABombExplodesAtTheWallAndHurtsTheOtherSideWithinItsRadiusOnly) {
    Wall({0, 0, 5});
    Status& near = Body("Enemy", {2.5f, 0, 4});
    Status& far = Body("Enemy", {6, 0, 4});
    Status& ally = Body("Ally", {-2.5f, 0, 4});
    Fire(Straight([&](kit::BulletStatus& b) { ArmBomb(b, 3); }), {0, 0, 0});
    RunFor(0.5f);
    EXPECT_FALSE(Active("Shot"));
    EXPECT_TRUE(Active("Blast"));
    EXPECT_EQ(near.health, 980) << "20 of attack, no defence";
    EXPECT_EQ(far.health, 1000) << "beyond the radius";
    EXPECT_EQ(ally.health, 1000) << "the shooter's own side";
}

TEST_F(BulletShotCTest, AShotWithoutABodyOrBulletStatusSaysSo) {
    const engine::TemplateRef bare = engine::MakeTemplate(
        "Bare", [](engine::GameObject& root) { root.AddComponent<BulletShotC>(); });
    e.Instantiate(bare, {}, engine::Quat{});
    RunFrames(2);
    EXPECT_EQ(ErrorLogCount("BulletShotC on \"Bare\": no rigid body, so no wall stops it"), 1);
    EXPECT_EQ(ErrorLogCount("BulletShotC on \"Bare\": no BulletStatus, so the shot hurts nobody"),
              1);
    EXPECT_TRUE(Active("Bare")) << "it still flies out its lifetime";
}

// What a shot brings to the game's damage rules, fired with attack 20 and magic attack 40.
struct DamageCase {
    const char* name;
    kit::AtkType type;
    kit::Elementala element;
    int def;
    int mdef;
    int fireEffective;
    int damage;
};

class ShotDamage : public BulletShotCTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(ShotDamage, DependsOnTheAttackTypeAndTheElement) {
    const DamageCase& c = GetParam();
    Status& enemy = Body("Enemy", {0, 0, 3});
    enemy.def = c.def;
    enemy.mdef = c.mdef;
    enemy.elementEffective[static_cast<int>(kit::Elementala::Fire)] = c.fireEffective;
    engine::GameObject& shot = Fire(Straight([&](kit::BulletStatus& b) {
                                        b.AttackType = c.type;
                                        b.element = c.element;
                                        b.penetrate = true;  // kept, to read its hits
                                    }),
                                    {0, 0, 0});
    kit::BulletStatus& bullet = *shot.GetComponent<kit::BulletStatus>();
    bullet.Setting(20, 40, "Player", {});
    RunFor(0.3f);
    EXPECT_EQ(enemy.health, 1000 - c.damage);
    EXPECT_EQ(bullet.hits(), std::vector<std::string>{std::to_string(c.damage)});
}

using kit::AtkType;
using kit::Elementala;
INSTANTIATE_TEST_SUITE_P(
    Cases, ShotDamage,
    ::testing::Values(
        DamageCase{"PhysicalLessDefence", AtkType::Physic, Elementala::Normal, 5, 0, 100, 15},
        DamageCase{"PhysicalIgnoresTheElement", AtkType::Physic, Elementala::Fire, 0, 0, 150, 20},
        DamageCase{"MagicByTheElementsPercent", AtkType::Magic, Elementala::Fire, 0, 0, 150, 60},
        DamageCase{"MagicOfBaseZeroDealsOne", AtkType::Magic, Elementala::Fire, 0, 40, 150, 1},
        DamageCase{"MagicOfAnotherElement", AtkType::Magic, Elementala::Ice, 0, 10, 150, 30}),
    CaseName<DamageCase>);

}  // namespace
}  // namespace combat::testing
