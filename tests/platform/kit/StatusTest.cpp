// The kit's part of the status component: the totals it derives from the base, equipment and
// buff values, the element table's fallback, healing, timed buffs and stuns, and levelling.
#include <gtest/gtest.h>

#include <functional>

#include "KitScene.h"
#include "support/NamedCase.h"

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

// A character on an active object with its totals computed, as at its start.
RecordingStatus& Character(KitScene& s, const std::function<void(RecordingStatus&)>& arrange = {}) {
    auto& status = s.e.CreateObject("Character").AddComponent<RecordingStatus>();
    if (arrange)
        arrange(status);
    status.CalculateStatus();
    return status;
}

// [SECTION] healing ---------------------------------------------------------------------------

struct HealCase {
    const char* name;
    int health, mana;  // before, of totals 100 and 50
    int hp, mp;
    int healthAfter, manaAfter;
};

class KitHeal : public ::testing::TestWithParam<HealCase> {};

TEST_P(KitHeal, AddsHealthAndManaUpToTheTotals) {
    KitScene s;
    const HealCase& c = GetParam();
    RecordingStatus& status = Character(s, [&](RecordingStatus& st) {
        st.maxHealth = 90;
        st.addMaxHealth = 10;
        st.maxMana = 40;
        st.addMaxMana = 10;
    });
    status.health = c.health;
    status.mana = c.mana;
    status.Heal(c.hp, c.mp);
    EXPECT_EQ(status.health, c.healthAfter);
    EXPECT_EQ(status.mana, c.manaAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, KitHeal,
                         ::testing::Values(HealCase{.name = "WithinTheTotals",
                                                    .health = 40,
                                                    .mana = 10,
                                                    .hp = 30,
                                                    .mp = 5,
                                                    .healthAfter = 70,
                                                    .manaAfter = 15},
                                           HealCase{.name = "UpToTheTotalsWithEquipment",
                                                    .health = 95,
                                                    .mana = 45,
                                                    .hp = 30,
                                                    .mp = 30,
                                                    .healthAfter = 100,
                                                    .manaAfter = 50},
                                           HealCase{.name = "BelowZeroAddsNothing",
                                                    .health = 40,
                                                    .mana = 10,
                                                    .hp = -20,
                                                    .mp = -5,
                                                    .healthAfter = 40,
                                                    .manaAfter = 10},
                                           HealCase{.name = "HugeDoesNotWrap",
                                                    .health = 40,
                                                    .mana = 10,
                                                    .hp = 2147483647,
                                                    .mp = 2147483647,
                                                    .healthAfter = 100,
                                                    .manaAfter = 50}),
                         CaseName<HealCase>);

TEST(KitStatus, ADeadCharacterIsNotHealed) {
    KitScene s;
    RecordingStatus& status = Character(s);
    status.health = 0;
    status.dead = true;
    status.Heal(50, 0);
    EXPECT_EQ(status.health, 0);
}

// [SECTION] buffs -----------------------------------------------------------------------------

struct BuffCase {
    const char* name;
    int buff;
    int (Status::*total)() const;
};

class KitBuff : public ::testing::TestWithParam<BuffCase> {};

TEST_P(KitBuff, RaisesItsTotalForItsDurationThenEnds) {
    KitScene s;
    const BuffCase& c = GetParam();
    RecordingStatus& status = Character(s);
    const int before = (status.*c.total)();
    status.ApplyBuff(c.buff, 2, 7);
    EXPECT_EQ((status.*c.total)(), before + 7);
    EXPECT_TRUE(status.BuffRunning(c.buff));
    s.RunFor(1.9f);
    EXPECT_EQ((status.*c.total)(), before + 7);
    s.RunFor(0.2f);
    EXPECT_EQ((status.*c.total)(), before);
    EXPECT_FALSE(status.BuffRunning(c.buff));
}

INSTANTIATE_TEST_SUITE_P(
    Table, KitBuff,
    ::testing::Values(
        BuffCase{.name = "BarrierDefence", .buff = 1, .total = &Status::totalDef},
        BuffCase{.name = "MagicBarrierMagicDefence", .buff = 2, .total = &Status::totalMdef},
        BuffCase{.name = "BraveAttack", .buff = 3, .total = &Status::totalAtk},
        BuffCase{.name = "FaithMagicAttack", .buff = 4, .total = &Status::totalMatk}),
    CaseName<BuffCase>);

TEST(KitStatus, ABuffOfTheSameKindReplacesTheRunningOneAndRestartsItsTimer) {
    KitScene s;
    RecordingStatus& status = Character(s, [](RecordingStatus& st) { st.def = 3; });
    status.ApplyBuff(1, 2, 10);
    s.RunFor(1);
    status.ApplyBuff(1, 2, 4);
    EXPECT_EQ(status.buffDef, 4) << "replaced, not stacked";
    EXPECT_EQ(status.totalDef(), 7);
    s.RunFor(1.5f);  // past the first buff's end
    EXPECT_EQ(status.totalDef(), 7) << "the old timer does not end the new buff";
    s.RunFor(0.6f);
    EXPECT_EQ(status.buffDef, 0);
    EXPECT_EQ(status.totalDef(), 3);
}

TEST(KitStatus, BuffsOfDifferentKindsRunSideBySide) {
    KitScene s;
    RecordingStatus& status = Character(s);
    status.ApplyBuff(3, 1, 5);
    status.ApplyBuff(4, 3, 6);
    s.RunFor(1.1f);
    EXPECT_EQ(status.buffAtk, 0);
    EXPECT_EQ(status.buffMatk, 6);
    s.RunFor(2);
    EXPECT_EQ(status.buffMatk, 0);
}

TEST(KitStatus, AnUnknownBuffIsLoggedAndChangesNothing) {
    KitScene s;
    RecordingStatus& status = Character(s);
    status.ApplyBuff(0, 2, 10);
    status.ApplyBuff(5, 2, 10);
    EXPECT_EQ(s.ErrorLogCount("Character: no buff"), 2);
    EXPECT_EQ(status.totalAtk() + status.totalDef() + status.totalMatk() + status.totalMdef(), 5);
}

TEST(KitStatus, HidingACharacterEndsItsBuffsAndStuns) {
    KitScene s;
    RecordingStatus& status = Character(s);
    status.ApplyBuff(1, 5, 10);
    status.FreezeFor(5);
    status.gameObject().SetActive(false);
    EXPECT_EQ(status.buffDef, 0);
    EXPECT_EQ(status.totalDef(), 0);
    EXPECT_FALSE(status.freeze);
    status.gameObject().SetActive(true);
    s.RunFor(6);
    EXPECT_EQ(status.buffDef, 0) << "an ended buff is not taken off twice";
}

TEST(KitStatus, AHiddenCharacterGetsNoBuffThatCouldNeverEnd) {
    KitScene s;
    RecordingStatus& status = Character(s);
    status.gameObject().SetActive(false);
    status.ApplyBuff(3, 5, 10);
    status.SilenceFor(5);
    EXPECT_EQ(status.buffAtk, 0);
    EXPECT_FALSE(status.silence);
    EXPECT_EQ(s.ErrorLogCount("Character is hidden or switched off"), 2);
}

// [SECTION] stuns -----------------------------------------------------------------------------

struct StunCase {
    const char* name;
    void (Status::*start)(float);
    bool Status::*flag;
};

class KitStun : public ::testing::TestWithParam<StunCase> {};

TEST_P(KitStun, HoldsForItsSecondsThenClears) {
    KitScene s;
    const StunCase& c = GetParam();
    RecordingStatus& status = Character(s);
    (status.*c.start)(1.5f);
    EXPECT_TRUE(status.*c.flag);
    s.RunFor(1.4f);
    EXPECT_TRUE(status.*c.flag);
    s.RunFor(0.2f);
    EXPECT_FALSE(status.*c.flag);
}

TEST_P(KitStun, ANewStunRestartsTheTimer) {
    KitScene s;
    const StunCase& c = GetParam();
    RecordingStatus& status = Character(s);
    (status.*c.start)(1);
    s.RunFor(0.5f);
    (status.*c.start)(1);
    s.RunFor(0.7f);  // past the first stun's end
    EXPECT_TRUE(status.*c.flag);
    s.RunFor(0.4f);
    EXPECT_FALSE(status.*c.flag);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KitStun,
    ::testing::Values(
        StunCase{.name = "Freeze", .start = &Status::FreezeFor, .flag = &Status::freeze},
        StunCase{.name = "Silence", .start = &Status::SilenceFor, .flag = &Status::silence}),
    CaseName<StunCase>);

// [SECTION] experience and levels ---------------------------------------------------------------

TEST(KitStatus, ExperienceBelowTheNextLevelIsKept) {
    KitScene s;
    RecordingStatus& status = Character(s);
    status.gainEXP(99);
    EXPECT_EQ(status.level, 1);
    EXPECT_EQ(status.exp, 99);
    EXPECT_EQ(s.LogCount("is now level"), 0);
}

TEST(KitStatus, OneGainCanRaiseTwoLevels) {
    KitScene s;
    RecordingStatus& status = Character(s, [](RecordingStatus& st) {
        st.atk = 5;
        st.maxHealth = 100;
        st.maxMana = 20;
        st.addMaxHealth = 7;
    });
    status.health = 30;
    // Level 2 asks 100, level 3 a quarter more: 125; 5 are left over.
    status.gainEXP(230);
    EXPECT_EQ(status.level, 3);
    EXPECT_EQ(status.exp, 5);
    EXPECT_EQ(status.maxExp, 156);
    EXPECT_EQ(status.statusPoint, 2 * Status::kLevelStatusPoints);
    EXPECT_EQ(status.skillPoint, 2 * Status::kLevelSkillPoints);
    EXPECT_EQ(status.maxHealth, 100 + 2 * Status::kLevelHealth);
    EXPECT_EQ(status.totalMaxHealth, 107 + 2 * Status::kLevelHealth);
    EXPECT_EQ(status.health, status.totalMaxHealth) << "a level up refills";
    EXPECT_EQ(status.mana, 20 + 2 * Status::kLevelMana);
    EXPECT_EQ(status.totalAtk(), 5 + 2 * Status::kLevelStat);
    EXPECT_EQ(s.LogLineCount("Character is now level 2"), 1);
    EXPECT_EQ(s.LogLineCount("Character is now level 3"), 1);
}

TEST(KitStatus, NoExperienceForTheDeadNorFromNothing) {
    KitScene s;
    RecordingStatus& status = Character(s);
    status.gainEXP(0);
    status.gainEXP(-50);
    status.dead = true;
    status.gainEXP(500);
    EXPECT_EQ(status.exp, 0);
    EXPECT_EQ(status.level, 1);
}

TEST(KitStatus, AMaxExpBelowOneIsLoggedRatherThanLevellingForEver) {
    KitScene s;
    RecordingStatus& status = Character(s, [](RecordingStatus& st) { st.maxExp = 0; });
    status.gainEXP(10);
    EXPECT_EQ(status.level, 1);
    EXPECT_EQ(s.ErrorLogCount("Character: maxExp 0 is below 1"), 1);
}

}  // namespace
}  // namespace kit::testing
