// Level-scaled stats on a character: written into its status component when it is first
// activated and on request, health and mana filled, totals recomputed.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "freemode/AutoCalculateStatus.h"
#include "kit/Status.h"
#include "support/SceneRunner.h"

namespace freemode::testing {
namespace {

// A character whose damage does not matter here.
class PlainStatus final : public kit::Status {
public:
    std::string OnDamage(int amount, int) override { return std::to_string(amount); }
    std::string OnMagicDamage(int amount, int) override { return std::to_string(amount); }
    void Death() override { dead = true; }
};

class AutoCalculateStatusTest : public SceneTest {
protected:
    PlainStatus& Character(int level) {
        engine::GameObject& object = e.CreateObject("Wolf");
        object.SetActive(false);  // both components in place before it wakes
        PlainStatus& status = object.AddComponentWith<PlainStatus>([&](PlainStatus& s) {
            s.level = level;
            s.addMaxHealth = 10;
            s.addAtk = 2;
        });
        object.AddComponentWith<AutoCalculateStatus>([](AutoCalculateStatus& a) {
            a.minStatus = {
                .atk = 10, .def = 10, .matk = 10, .mdef = 10, .maxHealth = 10, .maxMana = 10};
            a.maxStatus = {.atk = 1000,
                           .def = 1000,
                           .matk = 1000,
                           .mdef = 1000,
                           .maxHealth = 1000,
                           .maxMana = 1000};
        });
        object.SetActive(true);
        return status;
    }
};

TEST_F(AutoCalculateStatusTest, GivesTheStatsOfTheLevelWhenFirstActivated) {
    const PlainStatus& status = Character(51);
    EXPECT_EQ(status.atk, 509);
    EXPECT_EQ(status.def, 509);
    EXPECT_EQ(status.matk, 509);
    EXPECT_EQ(status.mdef, 509);
    EXPECT_EQ(status.maxHealth, 509);
    EXPECT_EQ(status.maxMana, 509);
    EXPECT_EQ(status.mana, 509);
    EXPECT_EQ(status.totalMaxHealth, 519) << "the totals are recomputed";
    EXPECT_EQ(status.health, 509);
    EXPECT_EQ(status.totalAtk(), 511);
    EXPECT_EQ(status.gameObject().GetComponent<AutoCalculateStatus>()->currentLv, 51);
}

TEST_F(AutoCalculateStatusTest, RecomputesForANewLevelOnRequest) {
    PlainStatus& status = Character(1);
    EXPECT_EQ(status.atk, 10);
    status.level = 100;
    status.health = 3;
    auto& scaled = *status.gameObject().GetComponent<AutoCalculateStatus>();
    scaled.CalculateStatLv();
    EXPECT_EQ(scaled.currentLv, 100);
    EXPECT_EQ(status.atk, 1000);
    EXPECT_EQ(status.health, 1000) << "health is filled to the new maximum";
    EXPECT_EQ(status.totalMaxHealth, 1010);
}

TEST_F(AutoCalculateStatusTest, AMaxLevelBelowTwoIsLoggedAndGivesTheFirstLevelsStats) {
    PlainStatus& status = Character(40);
    auto& scaled = *status.gameObject().GetComponent<AutoCalculateStatus>();
    scaled.maxLevel = 1;
    scaled.CalculateStatLv();
    EXPECT_EQ(status.atk, 10);
    EXPECT_EQ(status.maxHealth, 10);
    EXPECT_EQ(ErrorLogCount("Wolf: maxLevel 1 is below 2; taking the stats of level 1"), 1);
}

TEST_F(AutoCalculateStatusTest, ACharacterWithoutAStatusIsLogged) {
    e.CreateObject("Stone").AddComponent<AutoCalculateStatus>();
    EXPECT_EQ(ErrorLogCount("Stone: AutoCalculateStatus has no status component"), 1);
}

}  // namespace
}  // namespace freemode::testing
