// The kit's bullet status: what a shot deals (by attack type and element, critical or not), whom
// it hurts (by side), the flinch it gives, when it is spent, and its explosion.
#include "kit/BulletStatus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <vector>

#include "KitScene.h"
#include "kit/DamagePopup.h"
#include "kit/EnemyHealthDisplay.h"
#include "physics/CharacterController.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"
#include "support/NamedCase.h"
#include "support/VecNear.h"

namespace kit::testing {
namespace {

using engine::Vec3;

// Keeps the direction of every "Flinch" its object is sent.
class FlinchLog final : public engine::Component {
public:
    FlinchLog() {
        Answer("Flinch", [this](const std::any& arg) {
            const auto* direction = std::any_cast<Vec3>(&arg);
            directions.push_back(direction ? *direction : Vec3{-99, -99, -99});
        });
    }
    std::vector<Vec3> directions;
};

struct Character {
    RecordingStatus* status;
    FlinchLog* flinches;
    engine::GameObject* object;
};

class BulletStatusTest : public ::testing::Test {
protected:
    // A shot standing at `at` (no motion of its own: the tests bring the characters to it),
    // armed by a shooter of side `side` with attack 12 and magic attack 30.
    BulletStatus& Shot(Vec3 at, const std::string& side = "Player",
                       const std::function<void(BulletStatus&)>& configure = {}) {
        engine::GameObject& o = s.e.CreateObject("Shot");
        o.transform().SetPosition(at);
        o.AddComponent<physics::SphereCollider>().SetIsTrigger(true);
        o.AddComponent<physics::Rigidbody>().SetIsKinematic(true);
        BulletStatus& bullet = o.AddComponentWith<BulletStatus>([&](BulletStatus& b) {
            if (configure)
                configure(b);
        });
        bullet.Setting(12, 30, side, engine::Handle<engine::GameObject>(&shooter));
        return bullet;
    }
    Character Place(const std::string& tag, Vec3 at) {
        engine::GameObject& o = s.e.CreateObject(tag + "Character");
        o.SetTag(tag);
        o.transform().SetPosition(at);
        o.AddComponent<physics::CharacterController>();
        return {&o.AddComponent<RecordingStatus>(), &o.AddComponent<FlinchLog>(), &o};
    }

    KitScene s;
    engine::GameObject& shooter = s.e.CreateObject("Shooter");
};

struct DamageCase {
    const char* name;
    AtkType type;
    Elementala element;
    int bonus;  // the projectile's own `damage`
    bool magic;
    int amount;
    int elementId;
};

class BulletStatusDamage : public BulletStatusTest,
                           public ::testing::WithParamInterface<DamageCase> {};

TEST_P(BulletStatusDamage, GoesToTheOperationOfItsAttackTypeWithItsElement) {
    const DamageCase& c = GetParam();
    BulletStatus& bullet = Shot({}, "Player", [&](BulletStatus& b) {
        b.AttackType = c.type;
        b.element = c.element;
        b.damage = c.bonus;
        b.penetrate = true;  // kept, to read its hits
    });
    EXPECT_EQ(bullet.totalDamage, c.amount);
    const Character enemy = Place("Enemy", {});
    s.RunFrames(2);
    const std::vector<RecordingStatus::Hit>& taken =
        c.magic ? enemy.status->magic : enemy.status->physical;
    const std::vector<RecordingStatus::Hit>& other =
        c.magic ? enemy.status->physical : enemy.status->magic;
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].amount, c.amount);
    EXPECT_EQ(taken[0].element, c.elementId);
    EXPECT_TRUE(other.empty());
    EXPECT_EQ(bullet.hits(),
              std::vector<std::string>{(c.magic ? "magic " : "hit ") + std::to_string(c.amount)});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BulletStatusDamage,
    ::testing::Values(
        DamageCase{"PhysicalUsesTheAttack", AtkType::Physic, Elementala::Normal, 0, false, 12, 0},
        DamageCase{"PhysicalPassesItsElement", AtkType::Physic, Elementala::Fire, 0, false, 12, 1},
        DamageCase{"MagicUsesTheMagicAttack", AtkType::Magic, Elementala::Ice, 0, true, 30, 2},
        DamageCase{"MagicLightning", AtkType::Magic, Elementala::Lightning, 0, true, 30, 4},
        DamageCase{"TheShotsOwnDamageIsAdded", AtkType::Magic, Elementala::Earth, 5, true, 35, 3}),
    CaseName<DamageCase>);

struct SideCase {
    const char* name;
    const char* shooter;
    const char* target;
    bool hurt;
};

class BulletStatusSides : public BulletStatusTest,
                          public ::testing::WithParamInterface<SideCase> {};

TEST_P(BulletStatusSides, AShotHurtsOnlyTheOtherSide) {
    const SideCase& c = GetParam();
    EXPECT_EQ(BulletStatus::Hurts(c.shooter, c.target), c.hurt);
    const engine::Handle<BulletStatus> bullet(Shot({}, c.shooter));
    const Character target = Place(c.target, {});
    s.RunFrames(2);
    EXPECT_EQ(target.status->physical.size(), c.hurt ? 1u : 0u);
    EXPECT_EQ(target.flinches->directions.size(), c.hurt ? 1u : 0u);
    EXPECT_EQ(bullet.get() == nullptr, c.hurt) << "a character it may not hurt does not stop it";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BulletStatusSides,
    ::testing::Values(SideCase{"PlayerHurtsEnemy", "Player", "Enemy", true},
                      SideCase{"AllyHurtsEnemy", "Ally", "Enemy", true},
                      SideCase{"AnimalHurtsEnemy", "Animal", "Enemy", true},
                      SideCase{"PlayerSparesAlly", "Player", "Ally", false},
                      SideCase{"AnimalSparesPlayer", "Animal", "Player", false},
                      SideCase{"PlayerSparesUntagged", "Player", "Untagged", false},
                      SideCase{"EnemyHurtsPlayer", "Enemy", "Player", true},
                      SideCase{"EnemyHurtsAlly", "Enemy", "Ally", true},
                      SideCase{"EnemyHurtsAnimal", "Enemy", "Animal", true},
                      SideCase{"EnemySparesEnemy", "Enemy", "Enemy", false},
                      SideCase{"NoSideHurtsNobody", "Untagged", "Enemy", false}),
    CaseName<SideCase>);

TEST_F(BulletStatusTest, AShooterTagOfNoSideIsOneErrorLine) {
    Shot({}, "Wolf");
    s.RunFrames(2);
    EXPECT_EQ(s.ErrorLogCount("the shooter tag \"Wolf\" is on no side"), 1)
        << "armed before its start: reported once";
}

TEST_F(BulletStatusTest, ACriticalHitDoublesTheDamage) {
    Shot({}, "Player", [](BulletStatus& b) { b.criticalChance = 100; });
    const Character first = Place("Enemy", {});
    s.RunFrames(2);
    ASSERT_EQ(first.status->physical.size(), 1u);
    EXPECT_EQ(first.status->physical[0].amount, 24);

    Shot({10, 0, 0}, "Player", [](BulletStatus& b) { b.criticalChance = 0; });
    const Character second = Place("Enemy", {10, 0, 0});
    s.RunFrames(2);
    ASSERT_EQ(second.status->physical.size(), 1u);
    EXPECT_EQ(second.status->physical[0].amount, 12);
}

// Each character caught in one blast rolls its own critical: with a chance of 25 percent about
// a quarter of 120 are struck double, and the same seed strikes the same ones again.
std::vector<int> BlastWithSeed(std::uint32_t seed) {
    KitScene s;
    s.e.random().Seed(seed);
    std::vector<RecordingStatus*> enemies;
    for (int i = 0; i < 120; ++i) {
        engine::GameObject& o = s.e.CreateObject("Enemy");
        o.SetTag("Enemy");
        o.transform().SetPosition({static_cast<float>(i % 12), 0, static_cast<float>(i / 12)});
        o.AddComponent<physics::CharacterController>();
        enemies.push_back(&o.AddComponent<RecordingStatus>());
    }
    engine::GameObject& shot = s.e.CreateObject("Shot");
    shot.transform().SetPosition({5, 0, 5});
    BulletStatus& bullet = shot.AddComponentWith<BulletStatus>([](BulletStatus& b) {
        b.criticalChance = 25;
        b.bombHitSetting.bombRadius = 50;
    });
    bullet.Setting(10, 0, "Player", {});
    s.RunFrames(1);
    bullet.ExplosionDamage();
    std::vector<int> amounts;
    for (const RecordingStatus* enemy : enemies) {
        EXPECT_EQ(enemy->physical.size(), 1u);
        amounts.push_back(enemy->physical.empty() ? 0 : enemy->physical[0].amount);
    }
    return amounts;
}

TEST(BulletStatusCritical, TheChanceIsAPercentOfSeededDraws) {
    const std::vector<int> first = BlastWithSeed(7);
    const auto crits = std::count(first.begin(), first.end(), 20);
    EXPECT_EQ(std::count(first.begin(), first.end(), 10) + crits, 120);
    EXPECT_GT(crits, 15);
    EXPECT_LT(crits, 50);
    EXPECT_EQ(BlastWithSeed(7), first);
    EXPECT_NE(BlastWithSeed(8), first);
}

TEST_F(BulletStatusTest, ThePopupShowsWhatEachHitDidAtTheCharacter) {
    const engine::TemplateRef number = engine::MakeTemplate("Number", [](engine::GameObject& root) {
        root.engine().CreateObject("label", &root.transform()).AddComponent<DamagePopup>();
    });
    Shot({}, "Player", [&](BulletStatus& b) {
        b.popup = number;
        b.penetrate = true;
        b.criticalChance = 100;
    });
    Place("Enemy", {0.3f, 0, 0});
    s.RunFrames(2);
    const engine::GameObject* shown = s.Find("Number");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(VecNear(shown->transform().position(), {0.3f, 0, 0}));
    const DamagePopup* label = shown->GetComponentInChildren<DamagePopup>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->damage, "hit 24") << "the status's own text of the critical hit";
}

TEST_F(BulletStatusTest, TheShootersEnemyBarShowsTheCharacterItHit) {
    auto& bar = shooter.AddComponent<EnemyHealthDisplay>();
    Shot({});
    const Character wolf = Place("Enemy", {0.3f, 0, 0});
    s.RunFrames(2);
    EXPECT_EQ(bar.shown(), wolf.status);
}

TEST_F(BulletStatusTest, APopupTemplateWithoutADamagePopupIsOneErrorLineAndTheHitStillLands) {
    Shot({}, "Player", [](BulletStatus& b) {
        b.popup = engine::MakeTemplate("Bare", [](engine::GameObject&) {});
    });
    const Character enemy = Place("Enemy", {});
    s.RunFrames(2);
    EXPECT_EQ(enemy.status->physical.size(), 1u);
    EXPECT_EQ(s.ErrorLogCount("Shot: the popup template \"Bare\" has no damage popup"), 1);
}

TEST_F(BulletStatusTest, TheHitCharacterFlinchesAwayFromTheShot) {
    Shot({0, 1, 0}, "Enemy", [](BulletStatus& b) { b.penetrate = true; });
    const Character right = Place("Player", {0.4f, 0, 0});
    const Character centre = Place("Ally", {0, 0, 0});
    s.RunFrames(2);
    ASSERT_EQ(right.flinches->directions.size(), 1u);
    EXPECT_TRUE(VecNear(right.flinches->directions[0], {1, 0, 0})) << "level, and of unit length";
    ASSERT_EQ(centre.flinches->directions.size(), 1u);
    EXPECT_TRUE(VecNear(centre.flinches->directions[0], {0, 0, 1}))
        << "struck dead centre: along the shot's heading";
}

TEST_F(BulletStatusTest, AShotIsSpentOnTheFirstCharacterItHits) {
    Shot({});
    const Character a = Place("Enemy", {0.2f, 0, 0});
    const Character b = Place("Enemy", {-0.2f, 0, 0});
    const auto hits = [&] { return a.status->physical.size() + b.status->physical.size(); };
    ASSERT_TRUE(s.RunUntil([&] { return hits() > 0; }, 0.1f));
    EXPECT_EQ(hits(), 1u) << "two in reach in one step: one is hurt";
    EXPECT_FALSE(s.Active("Shot")) << "removed at the end of the frame it hit";
}

TEST_F(BulletStatusTest, APenetratingShotHurtsEachCharacterOnceAndGoesOn) {
    Shot({}, "Player", [](BulletStatus& b) { b.penetrate = true; });
    const Character a = Place("Enemy", {0.2f, 0, 0});
    engine::GameObject& hitBox = s.e.CreateObject("hitBox", &a.object->transform());
    hitBox.SetTag("Enemy");
    hitBox.AddComponent<physics::SphereCollider>();
    const Character b = Place("Enemy", {-0.2f, 0, 0});
    s.RunFrames(3);
    EXPECT_EQ(a.status->physical.size(), 1u) << "two colliders of one character: one hit";
    EXPECT_EQ(b.status->physical.size(), 1u);
    EXPECT_TRUE(s.Active("Shot"));
}

TEST_F(BulletStatusTest, ADeadCharacterIsNeitherHurtNorSpendsTheShot) {
    Shot({});
    const Character corpse = Place("Enemy", {});
    corpse.status->dead = true;
    s.RunFrames(2);
    EXPECT_TRUE(corpse.status->physical.empty());
    EXPECT_TRUE(corpse.flinches->directions.empty());
    EXPECT_TRUE(s.Active("Shot"));
}

TEST_F(BulletStatusTest, TheExplosionHurtsTheOtherSideWithinTheRadiusOnceAndShowsTheBomb) {
    const engine::TemplateRef blast = engine::MakeTemplate("Blast", [](engine::GameObject&) {});
    BulletStatus& bullet = Shot({}, "Enemy", [&](BulletStatus& b) {
        b.penetrate = true;
        b.bombHitSetting.enable = true;
        b.bombHitSetting.bombEffect = blast;
        b.bombHitSetting.bombRadius = 5;
    });
    const Character struck = Place("Player", {0.3f, 0, 0});  // touched by the shot too
    const Character near = Place("Ally", {0, 0, 4});
    const Character far = Place("Animal", {0, 0, 7});
    const Character friendOfShooter = Place("Enemy", {2, 0, 0});
    s.RunFrames(2);
    ASSERT_EQ(struck.status->physical.size(), 1u);

    bullet.ExplosionDamage();
    EXPECT_EQ(struck.status->physical.size(), 2u) << "the blast is a blow of its own";
    EXPECT_EQ(near.status->physical.size(), 1u);
    EXPECT_EQ(near.flinches->directions.size(), 1u);
    EXPECT_TRUE(VecNear(near.flinches->directions[0], {0, 0, 1})) << "away from the blast";
    EXPECT_TRUE(far.status->physical.empty()) << "outside the radius";
    EXPECT_TRUE(friendOfShooter.status->physical.empty());
    const engine::GameObject* effect = s.Find("Blast");
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(VecNear(effect->transform().position(), {0, 0, 0}));
}

TEST(BulletStatusWithoutPhysics, AnExplosionLogsAndStillShowsTheBomb) {
    SceneRunner s;
    engine::GameObject& shot = s.e.CreateObject("Shot");
    BulletStatus& bullet = shot.AddComponentWith<BulletStatus>([](BulletStatus& b) {
        b.bombHitSetting.bombEffect = engine::MakeTemplate("Blast", [](engine::GameObject&) {});
    });
    s.RunFrames(1);
    bullet.ExplosionDamage();
    EXPECT_EQ(s.ErrorLogCount("no physics world, the explosion hurts nobody"), 1);
    EXPECT_TRUE(s.Active("Blast"));
}

}  // namespace
}  // namespace kit::testing
