// The heal skill: whom it reaches (its caster, or the caster's side around it), the spread of
// the amount and its clamp, the amount carried from target to target, the popup, the hit
// effect and buff, and when the heal object goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "combat/HealingSkillC.h"
#include "combat/Status.h"
#include "engine/Engine.h"
#include "kit/BulletStatus.h"
#include "kit/DamagePopup.h"
#include "physics/PhysicsWorld.h"
#include "physics/SphereCollider.h"
#include "support/NamedCase.h"
#include "support/SceneRunner.h"

namespace combat::testing {
namespace {

constexpr int kLow = 1;  // every character starts at this health of 1000

class HealingSkillCTest : public SceneTest {
protected:
    HealingSkillCTest() { e.AddSubsystem<physics::PhysicsWorld>(e); }

    Status& Character(std::string name, std::string tag, engine::Vec3 at) {
        engine::GameObject& object = e.CreateObject(std::move(name));
        object.SetTag(std::move(tag));
        object.transform().SetPosition(at);
        object.AddComponent<physics::SphereCollider>().SetRadius(0.5f);
        return object.AddComponentWith<Status>([](Status& s) {
            s.maxHealth = 1000;
            s.health = kLow;
        });
    }

    // A heal projectile cast by `shooter` (none: no shooter recorded), run through its start.
    engine::GameObject& Cast(engine::GameObject* shooter,
                             const std::function<void(HealingSkillC&)>& configure,
                             engine::Vec3 at = {}) {
        engine::GameObject& heal = e.CreateObject("Heal");
        heal.transform().SetPosition(at);
        heal.AddComponent<kit::BulletStatus>().shooter = shooter;
        heal.AddComponentWith<HealingSkillC>([&](HealingSkillC& h) {
            h.Popup = popup_;
            configure(h);
        });
        RunFrames(1);
        return heal;
    }

    // What one single-target heal of `amount` restores with this seed.
    int Restored(std::uint32_t seed, int amount, int variance) {
        Status& target = caster();
        target.health = kLow;
        e.random().Seed(seed);
        Cast(&target.gameObject(), [&](HealingSkillC& h) {
            h.hpRestore = amount;
            h.variance = variance;
        });
        return target.health - kLow;
    }

    Status& caster() {
        if (!caster_)
            caster_ = &Character("Caster", "Player", {});
        return *caster_;
    }

    std::vector<const kit::DamagePopup*> Popups() const {
        std::vector<const kit::DamagePopup*> out;
        e.ForEachObject([&](const engine::GameObject& o) {
            if (const auto* p = o.GetComponent<kit::DamagePopup>(); p && o.activeInHierarchy())
                out.push_back(p);
        });
        return out;
    }

    engine::TemplateRef popup_ = engine::MakeTemplate(
        "Popup", [](engine::GameObject& o) { o.AddComponent<kit::DamagePopup>(); });
    Status* caster_ = nullptr;
};

// [SECTION] the spread ------------------------------------------------------------------------

TEST_F(HealingSkillCTest, AHealOf100WithVariance15RestoresFrom85To114) {
    std::vector<int> seen;
    for (std::uint32_t seed = 1; seed <= 400; ++seed)
        seen.push_back(Restored(seed, 100, 15));
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 85);
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 114);
}

struct ClampCase {
    const char* name;
    int variance;
    int lowest, highest;  // restored by a heal of 100 over many seeds
};

class HealVariance : public HealingSkillCTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(HealVariance, IsClampedTo1To100) {
    std::vector<int> seen;
    for (std::uint32_t seed = 1; seed <= 1500; ++seed)
        seen.push_back(Restored(seed, 100, GetParam().variance));
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), GetParam().lowest);
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), GetParam().highest);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HealVariance,
    ::testing::Values(
        ClampCase{.name = "ZeroIsOne", .variance = 0, .lowest = 99, .highest = 100},
        ClampCase{.name = "NegativeIsOne", .variance = -5, .lowest = 99, .highest = 100},
        ClampCase{.name = "AboveAHundredIsAHundred", .variance = 250, .lowest = 0, .highest = 199}),
    CaseName<ClampCase>);

// [SECTION] single target ---------------------------------------------------------------------

TEST_F(HealingSkillCTest, HealsItsCasterShowsTheAmountThereAndGoes) {
    Status& target = caster();
    target.transform().SetPosition({3, 0, 4});
    Cast(&target.gameObject(), [](HealingSkillC& h) { h.hpRestore = 100; });
    const int restored = target.health - kLow;
    EXPECT_GE(restored, 85);
    EXPECT_LT(restored, 115);
    const std::vector<const kit::DamagePopup*> popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->damage, std::to_string(restored));
    EXPECT_NEAR(popups[0]->transform().position().x, 3, 1e-4);
    EXPECT_NEAR(popups[0]->transform().position().z, 4, 1e-4);
    EXPECT_FALSE(Active("Heal"));
}

TEST_F(HealingSkillCTest, ABuffWithoutHealthShowsNoPopupAndOnlyBuffs) {
    Status& target = caster();
    target.def = 2;
    engine::TemplateRef sparkle = engine::MakeTemplate("Sparkle", [](engine::GameObject& o) {
        o.transform().SetEulerAngles({0, 90, 0});
    });
    Cast(&target.gameObject(), [&](HealingSkillC& h) {
        h.buffs = HealingSkillC::buff::Barrier;
        h.statusAmount = 8;
        h.statusDuration = 1;
        h.hitEffect = sparkle;
    });
    EXPECT_EQ(target.health, kLow);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(target.totalDef(), 10);
    const engine::GameObject& effect = Get("Sparkle");
    EXPECT_NEAR(effect.transform().eulerAngles().y, 90, 1e-3) << "the effect's own rotation";
    EXPECT_FALSE(Active("Heal"));
    RunFor(1.1f);
    EXPECT_EQ(target.totalDef(), 2);
}

TEST_F(HealingSkillCTest, AHealWithoutAShooterIsLoggedAndStays) {
    Cast(nullptr, [](HealingSkillC& h) { h.hpRestore = 100; });
    EXPECT_EQ(ErrorLogCount("Heal: a heal without a shooter to heal"), 1);
    EXPECT_TRUE(Active("Heal"));
}

TEST_F(HealingSkillCTest, ATargetWithoutAStatusIsLogged) {
    engine::GameObject& rock = e.CreateObject("Rock");
    Cast(&rock, [](HealingSkillC& h) { h.hpRestore = 100; });
    EXPECT_EQ(ErrorLogCount("Rock has no status component to heal"), 1);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(HealingSkillCTest, APopupTemplateWithoutADamagePopupIsLoggedAndTheHealStillLands) {
    Status& target = caster();
    popup_ = engine::MakeTemplate("Blank", [](engine::GameObject&) {});
    Cast(&target.gameObject(), [](HealingSkillC& h) { h.hpRestore = 100; });
    EXPECT_GT(target.health, kLow);
    EXPECT_EQ(ErrorLogCount("Heal: the Popup template has no damage popup"), 1);
}

// [SECTION] area --------------------------------------------------------------------------------

struct SideCase {
    const char* name;
    const char* shooterTag;
    bool healsPlayer, healsAlly, healsEnemy;
};

class HealSide : public HealingSkillCTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(HealSide, ReachesTheCastersSideWithinTheRadius) {
    const SideCase& c = GetParam();
    Status& player = Character("Rider", "Player", {1, 0, 0});
    Status& ally = Character("Friend", "Ally", {0, 0, 2});
    Status& enemy = Character("Wolf", "Enemy", {-1, 0, 0});
    Status& farPlayer = Character("FarRider", "Player", {20, 0, 0});
    Status& farEnemy = Character("FarWolf", "Enemy", {0, 0, -20});
    Cast(nullptr, [&](HealingSkillC& h) {
        h.hpRestore = 100;
        h.shooterTag = c.shooterTag;
        h.effectRadius = 5;
    });
    EXPECT_EQ(player.health > kLow, c.healsPlayer);
    EXPECT_EQ(ally.health > kLow, c.healsAlly);
    EXPECT_EQ(enemy.health > kLow, c.healsEnemy);
    EXPECT_EQ(farPlayer.health, kLow);
    EXPECT_EQ(farEnemy.health, kLow);
    const bool reached = c.healsPlayer || c.healsAlly || c.healsEnemy;
    EXPECT_EQ(Active("Heal"), !reached) << "an area heal that reaches no one stays";
}

INSTANTIATE_TEST_SUITE_P(Table, HealSide,
                         ::testing::Values(SideCase{.name = "PlayerSide",
                                                    .shooterTag = "Player",
                                                    .healsPlayer = true,
                                                    .healsAlly = true,
                                                    .healsEnemy = false},
                                           SideCase{.name = "EnemySide",
                                                    .shooterTag = "Enemy",
                                                    .healsPlayer = false,
                                                    .healsAlly = false,
                                                    .healsEnemy = true},
                                           SideCase{.name = "NoSide",
                                                    .shooterTag = "Animal",
                                                    .healsPlayer = false,
                                                    .healsAlly = false,
                                                    .healsEnemy = false}),
                         CaseName<SideCase>);

TEST_F(HealingSkillCTest, EachTargetOfAnAreaHealStartsFromTheAmountBefore) {
    Status& first = Character("Rider", "Player", {1, 0, 0});
    Status& second = Character("Friend", "Ally", {0, 0, 1});
    // A second collider on one character: still healed once.
    second.gameObject().AddComponent<physics::SphereCollider>().SetRadius(0.3f);
    // The two draws this seed gives, in the order the targets are reached.
    e.random().Seed(7);
    const int firstPercent = e.random().Range(50, 150);
    const int secondPercent = e.random().Range(50, 150);
    const int firstAmount = 100 * firstPercent / 100;
    const int secondAmount = firstAmount * secondPercent / 100;
    ASSERT_NE(firstAmount, secondAmount) << "pick a seed that tells the two apart";
    e.random().Seed(7);
    Cast(nullptr, [](HealingSkillC& h) {
        h.hpRestore = 100;
        h.variance = 50;
        h.effectRadius = 5;
    });
    std::vector<int> restored = {first.health - kLow, second.health - kLow};
    std::vector<int> expected = {firstAmount, secondAmount};
    std::sort(restored.begin(), restored.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(restored, expected);
    std::vector<std::string> texts;
    for (const kit::DamagePopup* p : Popups())
        texts.push_back(p->damage);
    std::sort(texts.begin(), texts.end());
    std::vector<std::string> expectedTexts = {std::to_string(firstAmount),
                                              std::to_string(secondAmount)};
    std::sort(expectedTexts.begin(), expectedTexts.end());
    EXPECT_EQ(texts, expectedTexts);
}

}  // namespace
}  // namespace combat::testing
