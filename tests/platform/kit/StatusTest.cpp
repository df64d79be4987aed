// The kit's part of the status component: the totals it derives from the base, equipment and
// buff values, and the element table's fallback.
#include <gtest/gtest.h>

#include "KitScene.h"

namespace kit::testing {
namespace {

// Checks the values the kit's status derives from its fields. Each test sets plain fields on a
// fresh component; the totals and the clamping come only with CalculateStatus, while the element
// lookup reads its table directly.
TEST(KitStatus, TotalsAddBaseEquipmentAndBuffs) {
    KitScene s;
    auto& status = s.e.CreateObject("Character").AddComponent<RecordingStatus>();
    status.atk = 7;
    status.addAtk = 2;
    status.buffAtk = 1;
    status.def = 3;
    status.addDef = 4;
    status.buffDef = 5;
    status.matk = 6;
    status.addMatk = 1;
    status.mdef = 2;
    status.buffMdef = 8;
    // Attack is 7 + 2 + 1 = 10. Parts left unset add nothing, so magic attack is 6 + 1 = 7 and
    // magic defence 2 + 8 = 10.
    status.CalculateStatus();
    EXPECT_EQ(status.totalAtk(), 10);
    EXPECT_EQ(status.totalDef(), 12);
    EXPECT_EQ(status.totalMatk(), 7);
    EXPECT_EQ(status.totalMdef(), 10);
}

TEST(KitStatus, HealthAndManaStayWithinTheirTotals) {
    KitScene s;
    auto& status = s.e.CreateObject("Character").AddComponent<RecordingStatus>();
    status.maxHealth = 40;
    status.health = 55;
    status.maxMana = 10;
    status.mana = 12;
    status.CalculateStatus();
    EXPECT_EQ(status.totalMaxHealth, 40);
    // 55 is cut to the total of 40, and mana likewise from 12 to 10.
    EXPECT_EQ(status.health, 40);
    EXPECT_EQ(status.mana, 10);

    status.health = 25;
    status.CalculateStatus();
    EXPECT_EQ(status.health, 25) << "health below the total is left alone";
}

TEST(KitStatus, AnElementOutsideTheTableTakesNormalDamageAndSaysSo) {
    KitScene s;
    auto& status = s.e.CreateObject("Character").AddComponent<RecordingStatus>();
    status.elementEffective = {100, 150};
    EXPECT_EQ(status.Effective(1), 150);
    // A lookup inside the table logs nothing, so the two lines counted below come from the two bad
    // indices.
    EXPECT_TRUE(s.e.log().Lines().empty());
    // Index 2 is one past the end and -1 lies before the start; both fall back to 100.
    EXPECT_EQ(status.Effective(2), 100);
    EXPECT_EQ(status.Effective(-1), 100);
    ASSERT_EQ(s.e.log().Lines().size(), 2u);
    EXPECT_EQ(s.e.log().Lines()[0].level, engine::LogLevel::Error);
}

}  // namespace
}  // namespace kit::testing
