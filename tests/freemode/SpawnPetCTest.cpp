// Calling a pet with a summoning projectile: where the pet appears and whom it follows, one pet
// at a time, and the stats of the summoner's level.
#include "freemode/SpawnPetC.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "kit/AllyAi.h"
#include "kit/AttackTrigger.h"
#include "kit/BulletStatus.h"
#include "kit/Status.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace freemode::testing {
namespace {

using engine::Vec3;

// A character whose damage does not matter here; its death is only recorded.
class PlainStatus final : public kit::Status {
public:
    std::string OnDamage(int amount, int) override { return std::to_string(amount); }
    std::string OnMagicDamage(int amount, int) override { return std::to_string(amount); }
    void Death() override { dead = true; }
};

const StatusParam kLow{
    .atk = 10, .def = 10, .matk = 10, .mdef = 10, .maxHealth = 10, .maxMana = 10};
const StatusParam kHigh{
    .atk = 1000, .def = 1000, .matk = 1000, .mdef = 1000, .maxHealth = 1000, .maxMana = 1000};

class SpawnPetCTest : public SceneTest {
protected:
    SpawnPetCTest() {
        horse.transform().SetPosition({3, 0, 4});
        horse.transform().SetEulerAngles({0, 90, 0});
        horse.AddComponentWith<PlainStatus>([](PlainStatus& s) { s.level = 51; });
        trigger = &horse.AddComponent<kit::AttackTrigger>();
        RunFrames(1);
    }

    // A summoning projectile fired by the horse from `at`.
    engine::Handle<engine::GameObject> Summon(Vec3 at, bool autoLevel = false,
                                              engine::TemplateRef pet = Foal()) {
        engine::GameObject& shot = e.CreateObject("CallFoal");
        shot.SetActive(false);
        shot.transform().SetPosition(at);
        shot.AddComponentWith<kit::BulletStatus>([this](kit::BulletStatus& b) {
            b.shooter = engine::Handle<engine::GameObject>(horse);
        });
        shot.AddComponentWith<SpawnPetC>([&](SpawnPetC& s) {
            s.petPrefab = pet;
            s.autoSetLvStatus = autoLevel;
            s.minStatus = kLow;
            s.maxStatus = kHigh;
        });
        shot.SetActive(true);
        const engine::Handle<engine::GameObject> handle(shot);
        RunFrames(2);
        return handle;
    }

    static engine::TemplateRef Foal() {
        return engine::MakeTemplate("PetFoal", [](engine::GameObject& root) {
            root.AddComponentWith<PlainStatus>([](PlainStatus& s) {
                s.atk = 7;
                s.maxHealth = 60;
                s.health = 60;
            });
            root.AddComponent<kit::AllyAi>();
        });
    }

    engine::GameObject& horse = e.CreateObject("Horse");
    kit::AttackTrigger* trigger = nullptr;
};

TEST_F(SpawnPetCTest, ThePetAppearsAboveTheShotTurnedAsItsSummonerAndFollowsIt) {
    const engine::Handle<engine::GameObject> shot = Summon({5, 0, 6});
    EXPECT_FALSE(shot) << "the projectile goes once the pet is there";
    ASSERT_TRUE(trigger->pet);
    engine::GameObject& pet = *trigger->pet;
    EXPECT_EQ(pet.name(), "PetFoal");
    EXPECT_TRUE(VecNear(pet.transform().position(), {5, 0.3f, 6}));
    EXPECT_TRUE(RotationNear(pet.transform().rotation(), horse.transform().rotation()));
    EXPECT_EQ(pet.GetComponent<kit::AllyAi>()->master.get(), &horse);
}

TEST_F(SpawnPetCTest, ASecondPetKillsTheFirst) {
    Summon({5, 0, 6});
    const engine::Handle<engine::GameObject> first = trigger->pet;
    ASSERT_TRUE(first);
    Summon({-2, 0, 1});
    ASSERT_TRUE(first) << "the pet's own death rule removes it; this one only records it";
    EXPECT_TRUE(first->GetComponent<PlainStatus>()->dead);
    ASSERT_TRUE(trigger->pet);
    EXPECT_NE(trigger->pet.get(), first.get());
    EXPECT_FALSE(trigger->pet->GetComponent<PlainStatus>()->dead);
}

TEST_F(SpawnPetCTest, WithAutoLevelThePetGetsTheStatsOfTheSummonersLevel) {
    Summon({5, 0, 6}, true);
    ASSERT_TRUE(trigger->pet);
    const auto& status = *trigger->pet->GetComponent<PlainStatus>();
    // 10 × 49 / 99 + 1000 × 50 / 99 = 4 + 505
    EXPECT_EQ(status.atk, 509);
    EXPECT_EQ(status.maxHealth, 509);
    EXPECT_EQ(status.health, 509);
    EXPECT_EQ(status.mana, 509);
}

TEST_F(SpawnPetCTest, WithoutAutoLevelThePetKeepsItsTemplatesStats) {
    Summon({5, 0, 6});
    ASSERT_TRUE(trigger->pet);
    const auto& status = *trigger->pet->GetComponent<PlainStatus>();
    EXPECT_EQ(status.atk, 7);
    EXPECT_EQ(status.maxHealth, 60);
}

TEST_F(SpawnPetCTest, AShotWithoutAPetTemplateIsLoggedAndGoes) {
    const engine::Handle<engine::GameObject> shot = Summon({5, 0, 6}, false, nullptr);
    EXPECT_FALSE(shot);
    EXPECT_FALSE(trigger->pet);
    EXPECT_EQ(LogCount("CallFoal: SpawnPetC has no pet template; no pet comes"), 1);
}

}  // namespace
}  // namespace freemode::testing
