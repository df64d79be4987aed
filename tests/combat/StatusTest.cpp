// The game's rules of the status component: the guard tests and their order, the physical and
// magic damage formulas, the horse's health bar, death (the failed level, the kill counter of
// the hunting levels, what is left behind), a kill counted once, and a decided level staying
// decided.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CombatScene.h"
#include "flow/QuestManager.h"
#include "flow/Timer.h"
#include "support/NamedCase.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace combat::testing {
namespace {

// [SECTION] guard tests ----------------------------------------------------------------------

struct GuardCase {
    const char* name;
    // Handed to Character as its configure callback, so each row sets its flags on the status the
    // test then hits.
    std::function<void(Status&)> arrange;
    // Both damage methods must return this same text. The rows with a dead target expect "10",
    // which is the amount of the hit made in the test, so the two must change together.
    const char* popup;
};

class GuardOrder : public CombatScene, public ::testing::WithParamInterface<GuardCase> {};

// Both hits land on one target, so the second also shows that the first did not use the guard up.
// Ten damage would leave 40 of the 50 health, so a hit that slips through is seen at once.
TEST_P(GuardOrder, TheFirstGuardThatAppliesTurnsEitherHitAwayUnchanged) {
    Enter(5);
    Status& target = Character("Enemy", 50, GetParam().arrange);
    // Read before the hits because some rows start with dead already set; the hits must leave the
    // flag as it was, whichever way it stood.
    const bool wasDead = target.dead;
    EXPECT_EQ(target.OnDamage(10, 0), GetParam().popup);
    EXPECT_EQ(target.OnMagicDamage(10, 0), GetParam().popup);
    EXPECT_EQ(target.health, 50);
    EXPECT_EQ(target.dead, wasDead);
    // A death that runs disables the component, so this catches one even in the rows where dead
    // was set by hand.
    EXPECT_TRUE(target.enabled());
    EXPECT_EQ(outcome().deathcounts, 0);
}

// Rows named "Before" set two neighbouring guards at once, and the popup tells which one answered.
// Chained together they fix the order dead, dodge, immortal, block. A new guard needs a pair with
// each neighbour to keep the chain complete.
INSTANTIATE_TEST_SUITE_P(
    Table, GuardOrder,
    ::testing::Values(GuardCase{"DeadShowsTheAmount", [](Status& s) { s.dead = true; }, "10"},
                      GuardCase{"DeadBeforeDodge",
                                [](Status& s) {
                                    s.dead = true;
                                    s.dodge = true;
                                },
                                "10"},
                      GuardCase{"Dodge", [](Status& s) { s.dodge = true; }, "Evaded"},
                      GuardCase{"DodgeBeforeImmortal",
                                [](Status& s) {
                                    s.dodge = true;
                                    s.immortal = true;
                                },
                                "Evaded"},
                      GuardCase{"Immortal", [](Status& s) { s.immortal = true; }, "Invulnerable"},
                      GuardCase{"ImmortalBeforeBlock",
                                [](Status& s) {
                                    s.immortal = true;
                                    s.block = true;
                                },
                                "Invulnerable"},
                      GuardCase{"Block", [](Status& s) { s.block = true; }, "Guard"},
                      GuardCase{"AutoGuardOfAHundredGuardsEveryHit",
                                [](Status& s) { s.hiddenStatus.autoGuard = 100; }, "Guard"}),
    CaseName<GuardCase>);

// Comparing a draw of 0 to 99 by "at most" would let even a chance of 0 guard on a draw of 0. The
// fifty hits look for such a stray guard; at 3 damage each they take 150 of the 1000 health, so
// the target never dies on the way.
TEST_F(CombatScene, WithoutAutoGuardEveryHitLands) {
    Enter(5);
    Status& target = Character("Enemy", 1000);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(target.OnDamage(3, 0), "3");
    EXPECT_EQ(target.health, 1000 - 150);
}

// The hits do 1 damage against 100000 health, so 400 of them cannot kill the target and bring the
// dead guard into play.
TEST_F(CombatScene, AutoGuardGuardsAHitWhenTheDrawIsAtMostItsChance) {
    Enter(5);
    Status& target = Character("Enemy", 100000, [](Status& s) { s.hiddenStatus.autoGuard = 50; });
    // The same generator, copied, foretells each draw of 0 to 99.
    engine::Random foretold = e.random();
    int guarded = 0;
    for (int i = 0; i < 400; ++i) {
        // "At most 50" covers the 51 draws 0 to 50, so about 204 of the 400 hits are guarded. The
        // copy stays in step only while each hit takes exactly one draw from the engine's
        // generator; another draw in between would shift every later answer.
        const bool guards = foretold.Range(0, 100) <= 50;
        guarded += guards;
        EXPECT_EQ(target.OnDamage(1, 0), guards ? "Guard" : "1") << "hit " << i;
    }
    // Both outcomes have to occur, otherwise the loop would have compared only one branch of the
    // rule.
    EXPECT_GT(guarded, 0);
    EXPECT_LT(guarded, 400);
    EXPECT_EQ(target.health, 100000 - (400 - guarded));
}

// [SECTION] damage formulas ------------------------------------------------------------------

struct PhysicalCase {
    const char* name;
    // The three defences are summed and taken from the amount: 20 - 3 - 2 - 1 = 14. With 8 + 3
    // against a hit of 10 the result is -1, which the floor lifts to 1.
    int amount, def, addDef, buffDef;
    int damage;
};

class PhysicalDamage : public CombatScene, public ::testing::WithParamInterface<PhysicalCase> {};

TEST_P(PhysicalDamage, IsTheAmountLessEveryDefenceButAtLeastOne) {
    const PhysicalCase& c = GetParam();
    Enter(5);
    Status& target = Character("Enemy", 100, [&](Status& s) {
        s.def = c.def;
        s.addDef = c.addDef;
        s.buffDef = c.buffDef;
    });
    // The popup shows the damage after defence, not the amount passed in. The second argument is 3
    // here and 0 in the other physical tests; the expected damage does not depend on it.
    EXPECT_EQ(target.OnDamage(c.amount, 3), std::to_string(c.damage));
    EXPECT_EQ(target.health, 100 - c.damage);
}

INSTANTIATE_TEST_SUITE_P(Table, PhysicalDamage,
                         ::testing::Values(PhysicalCase{"NoDefence", 10, 0, 0, 0, 10},
                                           PhysicalCase{"EveryDefenceCounts", 20, 3, 2, 1, 14},
                                           PhysicalCase{"DefenceAboveTheHit", 10, 8, 3, 0, 1},
                                           PhysicalCase{"DefenceEqualToTheHit", 6, 6, 0, 0, 1},
                                           PhysicalCase{"OneAboveTheDefence", 7, 6, 0, 0, 1},
                                           PhysicalCase{"TwoAboveTheDefence", 8, 6, 0, 0, 2},
                                           PhysicalCase{"ANegativeBuffWeakens", 10, 0, 0, -4, 14},
                                           PhysicalCase{"ZeroAmount", 0, 0, 0, 0, 1}),
                         CaseName<PhysicalCase>);

struct MagicCase {
    const char* name;
    // The three magic defences come off the amount before the percent is applied: 30 - 5 - 3 - 2 =
    // 20, and at 100 percent that stays 20.
    int amount, mdef, addMdef, buffMdef;
    int effective;  // percent for the element hit
    int damage;
};

class MagicDamage : public CombatScene, public ::testing::WithParamInterface<MagicCase> {};

// The product is divided by 100 as whole numbers: 3 * 66 = 198 gives 1, and 7 * 99 = 693 gives 6.
// The floor of 1 comes last, so a base of 0, a negative base and an element of 0 percent all still
// cost 1 health.
TEST_P(MagicDamage, IsTheBaseTimesTheElementsPercentTruncatedButAtLeastOne) {
    const MagicCase& c = GetParam();
    Enter(5);
    Status& target = Character("Enemy", 1000, [&](Status& s) {
        s.mdef = c.mdef;
        s.addMdef = c.addMdef;
        s.buffMdef = c.buffMdef;
        // Only index 2, the element the test hits with, carries the row's percent. Reading a
        // neighbouring entry would give 100 percent and fail the rows with another value.
        s.elementEffective = {100, 100, c.effective, 100, 100};
        s.def = 500;  // physical defence plays no part
    });
    EXPECT_EQ(target.OnMagicDamage(c.amount, 2), std::to_string(c.damage));
    EXPECT_EQ(target.health, 1000 - c.damage);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MagicDamage,
    ::testing::Values(MagicCase{"HalfAgainForTheElement", 20, 0, 0, 0, 150, 30},
                      MagicCase{"EveryMagicDefenceCounts", 30, 5, 3, 2, 100, 20},
                      MagicCase{"TruncatedNotRounded", 3, 0, 0, 0, 66, 1},
                      MagicCase{"TruncatedAboveAHundred", 7, 0, 0, 0, 99, 6},
                      MagicCase{"ProductOfExactlyAHundred", 1, 0, 0, 0, 100, 1},
                      MagicCase{"ProductBelowAHundred", 1, 0, 0, 0, 99, 1},
                      MagicCase{"BaseZero", 10, 10, 0, 0, 150, 1},
                      MagicCase{"NegativeBase", 5, 20, 0, 0, 100, 1},
                      MagicCase{"ImmuneElement", 50, 0, 0, 0, 0, 1}),
    CaseName<MagicCase>);

// The list has one entry and the hit uses index 7, past its end. Full damage of 20 is expected;
// falling back to the first entry would give 30.
TEST_F(CombatScene, MagicOfAnElementWithoutAnEntryTakesNormalDamage) {
    Enter(5);
    Status& target = Character("Enemy", 100, [](Status& s) { s.elementEffective = {150}; });
    EXPECT_EQ(target.OnMagicDamage(20, 7), "20");
    EXPECT_EQ(target.health, 80);
}

struct MagicDeathCase {
    const char* name;
    const char* tag;
    bool dies;
};

class MagicDeath : public CombatScene, public ::testing::WithParamInterface<MagicDeathCase> {};

TEST_P(MagicDeath, KillsOnlyTheHorseAndEnemies) {
    const MagicDeathCase& c = GetParam();
    Enter(5);
    Status& target = Character(c.tag, 10);
    const engine::Handle<engine::GameObject> object(&target.gameObject());
    EXPECT_EQ(target.OnMagicDamage(25, 0), "25");
    EXPECT_EQ(target.dead, c.dies);
    EXPECT_EQ(target.health, c.dies ? 0 : -15) << "a survivor keeps its health below 0";
    EXPECT_EQ(target.enabled(), !c.dies);
    RunFrames(1);
    EXPECT_EQ(static_cast<bool>(object), !c.dies);
}

INSTANTIATE_TEST_SUITE_P(Table, MagicDeath,
                         ::testing::Values(MagicDeathCase{"Horse", "Animal", true},
                                           MagicDeathCase{"Enemy", "Enemy", true},
                                           MagicDeathCase{"FreeModeCharacter", "Player", false},
                                           MagicDeathCase{"Ally", "Ally", false}),
                         CaseName<MagicDeathCase>);

TEST_F(CombatScene, PhysicalDamageKillsAnyCharacter) {
    Enter(5);
    Status& ally = Character("Ally", 10);
    const engine::Handle<engine::GameObject> object(&ally.gameObject());
    EXPECT_EQ(ally.OnDamage(25, 0), "25");
    EXPECT_TRUE(ally.dead);
    EXPECT_EQ(ally.health, 0) << "clamped at 0";
    EXPECT_FALSE(ally.enabled());
    RunFrames(1);
    EXPECT_FALSE(object);
}

// [SECTION] start and the horse's health bar -----------------------------------------------

struct StartCase {
    const char* name;
    const char* tag;
    // 1.0 means the start refilled the bar; 0.3 is the value the test puts there beforehand, so it
    // means the start left the bar alone.
    float barAfterStart;
};

class StatusStart : public CombatScene, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StatusStart, KeepsTheStartHealthAndFillsTheBarOfTheFreeModeCharacter) {
    Enter(5);
    healthBar().SetFillAmount(0.3f);
    Status& character = Character(GetParam().tag, 80, [](Status& s) {
        s.characterName = "Hero";
        s.health = 60;
    });
    // The callback's 60 replaces the 80 given to Character, so the start health is taken after the
    // configuration has run.
    EXPECT_FLOAT_EQ(character.Tempvalue, 60);
    EXPECT_EQ(character.gameObject().name(), "Hero");
    EXPECT_FLOAT_EQ(healthBar().fillAmount(), GetParam().barAfterStart);
}

INSTANTIATE_TEST_SUITE_P(Table, StatusStart,
                         ::testing::Values(StartCase{"FreeModeCharacter", "Player", 1.0f},
                                           StartCase{"Horse", "Animal", 0.3f},
                                           StartCase{"Enemy", "Enemy", 0.3f}),
                         CaseName<StartCase>);

// No characterName is set here, so the start must skip the renaming that gives the object in
// StatusStart the name "Hero".
TEST_F(CombatScene, AnUnnamedCharacterKeepsItsObjectsName) {
    Enter(5);
    Status& character = Character("Enemy", 10);
    EXPECT_EQ(character.gameObject().name(), "EnemyCharacter");
}

TEST_F(CombatScene, TheHorsesBarFollowsItsHealthAgainstTheStartHealth) {
    Enter(5);
    Status& horse = Character("Animal", 100);
    EXPECT_EQ(horse.OnDamage(25, 0), "25");
    EXPECT_FLOAT_EQ(healthBar().fillAmount(), 0.75f);
    horse.CalculateStatus();  // a heal to the top leaves the start health as the full bar
    // Writing the field does not move the bar; the next hit does. 50 - 10 leaves 40, and 40 over
    // the start health of 100 is 0.4.
    horse.health = 50;
    horse.OnDamage(10, 0);
    EXPECT_FLOAT_EQ(healthBar().fillAmount(), 0.4f);
    EXPECT_TRUE(clock().timerIsRunning);
    EXPECT_EQ(Sequences(), 0u);
}

// A wound of 60 on 100 health would show as 0.4 if the enemy wrote to the bar as the horse does.
TEST_F(CombatScene, AnEnemysWoundsLeaveTheHorsesBarAlone) {
    Enter(5);
    Character("Animal", 100);
    Status& enemy = Character("Enemy", 100);
    enemy.OnDamage(60, 0);
    EXPECT_FLOAT_EQ(healthBar().fillAmount(), 1.0f);
}

TEST_F(CombatScene, TheHorseKilledEmptiesTheBarStopsTheClockAndFailsTheLevel) {
    Enter(5);
    Status& horse = Character("Animal", 100);
    horse.health = 30;
    const engine::Handle<engine::GameObject> object(&horse.gameObject());
    EXPECT_EQ(horse.OnDamage(40, 0), "40");
    // 30 - 40 over 100 is -0.1; the image shows that as empty.
    EXPECT_FLOAT_EQ(healthBar().fillAmount(), 0.0f);
    EXPECT_EQ(horse.health, 0);
    EXPECT_TRUE(horse.dead);
    EXPECT_FALSE(clock().timerIsRunning) << "its death decides the level";
    EXPECT_TRUE(SuccessCameraOn()) << "the failure sequence shows the outcome camera";
    EXPECT_EQ(Sequences(), 1u);
    EXPECT_EQ(outcome().deathcounts, 0) << "the horse is no kill";
    RunFrames(1);
    EXPECT_FALSE(object);
}

// [SECTION] death ----------------------------------------------------------------------------

struct HuntCase {
    const char* name;
    int level;
    int killsToWin;  // 0: no kill counter rule
};

class KillCounter : public CombatScene, public ::testing::WithParamInterface<HuntCase> {};

TEST_P(KillCounter, CountsEveryKillAndCompletesTheHuntOnceAtItsCount) {
    const HuntCase& c = GetParam();
    Enter(c.level);
    const std::string before = counter().text;
    // Each row comes to 7 kills, since no target is above 4. The hunts therefore run on past their
    // win, which shows that later kills start no second sequence.
    const int kills = std::max(c.killsToWin, 4) + 3;  // on past the old rules' 4, 5 and 7
    for (int k = 1; k <= kills; ++k) {
        // A fresh enemy for each kill, because a dead one turns further hits away and is not
        // counted again.
        Character("Enemy", 5).OnDamage(10, 0);
        EXPECT_EQ(outcome().deathcounts, k);
        // Stays true for the kills after the winning one, so the clock must remain stopped and the
        // sequence count must remain 1.
        const bool won = c.killsToWin > 0 && k >= c.killsToWin;
        if (c.killsToWin > 0) {
            EXPECT_EQ(counter().text, std::to_string(c.killsToWin) + " = " + std::to_string(k));
        } else {
            EXPECT_EQ(counter().text, before) << "no counter rule on this level";
        }
        EXPECT_EQ(clock().timerIsRunning, !won) << "after kill " << k;
        EXPECT_EQ(Sequences(), won ? 1u : 0u) << "after kill " << k;
        EXPECT_EQ(SuccessCameraOn(), won) << "after kill " << k;
    }
    // No enemy here is given a death body, so each death writes this line once and the count
    // equals the number of deaths that ran.
    EXPECT_EQ(LogCount("This Object didn't assign the Death Body"), kills);
}

INSTANTIATE_TEST_SUITE_P(Table, KillCounter,
                         ::testing::Values(HuntCase{"Level9TwoKills", 9, 2},
                                           HuntCase{"Level10ThreeKills", 10, 3},
                                           HuntCase{"Level3FourKills", 3, 4},
                                           HuntCase{"DestroyLevel5", 5, 0},
                                           HuntCase{"PenLevel13", 13, 0}, HuntCase{"Level1", 1, 0}),
                         CaseName<HuntCase>);

// Zero stands for "no kill rule", the same meaning killsToWin has in HuntCase. A level that gains
// a hunt has to leave the list of others and get a row in KillCounter too.
TEST(HuntRules, KillsToWinByCareerLevel) {
    EXPECT_EQ(Status::KillsToWin(9), 2);
    EXPECT_EQ(Status::KillsToWin(10), 3);
    EXPECT_EQ(Status::KillsToWin(3), 4);
    for (const int other : {0, 1, 2, 4, 5, 6, 7, 8, 11, 12, 13})
        EXPECT_EQ(Status::KillsToWin(other), 0) << "level " << other;
}

TEST_F(CombatScene, AMagicKillIsCountedOnceAndDeathRunsOnce) {
    Enter(9);
    Status& enemy = Character("Enemy", 5);
    enemy.OnMagicDamage(10, 0);
    EXPECT_EQ(outcome().deathcounts, 1);
    EXPECT_EQ(counter().text, "2 = 1");
    // No frame has run since the kill, so the object still exists and can be called again. Death
    // has to notice that it already ran, or the kill would count twice and win level 9 with one
    // enemy.
    enemy.Death();
    EXPECT_EQ(enemy.OnDamage(10, 0), "10");
    EXPECT_EQ(enemy.OnMagicDamage(10, 0), "10");
    EXPECT_EQ(outcome().deathcounts, 1);
    EXPECT_EQ(LogCount("This Object didn't assign the Death Body"), 1);
    EXPECT_EQ(Sequences(), 0u);

    Character("Enemy", 5).OnMagicDamage(10, 0);
    EXPECT_EQ(outcome().deathcounts, 2);
    EXPECT_EQ(Sequences(), 1u) << "the second kill wins level 9";
}

TEST_F(CombatScene, DeathCalledDirectlyEndsTheCharacterLikeAFatalHit) {
    Enter(10);
    Status& enemy = Character("Enemy", 50);
    const engine::Handle<engine::GameObject> object(&enemy.gameObject());
    enemy.Death();
    EXPECT_TRUE(enemy.dead);
    EXPECT_EQ(outcome().deathcounts, 1);
    EXPECT_EQ(counter().text, "3 = 1");
    RunFrames(1);
    EXPECT_FALSE(object);
}

// Answers the message a character sends when it dies.
class Mourner final : public engine::Component {
public:
    Mourner() {
        Answer("Howl", [this] { ++heard; });
    }
    // A count and not a flag, so a message sent twice would fail the test.
    int heard = 0;
};

TEST_F(CombatScene, DyingSendsItsMessageAndLeavesItsBodyWhereItStood) {
    Enter(5);
    const engine::TemplateRef remains = engine::MakeTemplate("Remains", [](engine::GameObject&) {});
    Status& enemy = Character("Enemy", 5, [&](Status& s) {
        s.sendMsgWhenDead = "Howl";
        s.deathBody = remains;
    });
    auto& mourner = enemy.gameObject().AddComponent<Mourner>();
    // Moved and turned after the start, so the body must take its place from the transform at the
    // moment of death and not from where the enemy began.
    enemy.transform().SetPosition({3, 0, 4});
    enemy.transform().SetEulerAngles({0, 90, 0});
    enemy.OnDamage(10, 0);
    EXPECT_EQ(mourner.heard, 1);
    EXPECT_EQ(LogCount("This Object didn't assign the Death Body"), 0);
    // Looked up without running a frame: the body has to be made within the fatal OnDamage call
    // itself.
    engine::GameObject* body = e.Find("Remains");
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->transform().position().x, 3, 1e-4);
    EXPECT_NEAR(body->transform().position().z, 4, 1e-4);
    EXPECT_NEAR(body->transform().eulerAngles().y, 90, 1e-3);
}

TEST_F(CombatScene, ADeathMessageWithoutAReceiverIsNoError) {
    Enter(5);
    Status& enemy = Character("Enemy", 5, [](Status& s) { s.sendMsgWhenDead = "Howl"; });
    enemy.OnDamage(10, 0);
    // Every line is checked, not just those about the message. The enemy has no death body either,
    // so the line logged for that must also stay below the error level.
    for (const auto& line : e.log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// [SECTION] a decided level stays decided ----------------------------------------------------

// Ways a level gets decided before the horse is hit or the hunt's kills come in.
class DecidingScene : public CombatScene {
public:
    // Two kills win only on level 9, so tests that use this to win must enter that level. On a
    // level already decided the same kills just add to the count.
    void WinTheHunt() {
        Character("Enemy", 5).OnDamage(10, 0);
        Character("Enemy", 5).OnDamage(10, 0);
    }
    void RunOutTheClock() {
        // 0.05 s is about three frames, so the 0.2 s that follow carry the clock well past zero.
        clock().timeRemaining = 0.05f;
        RunFor(0.2f);
    }
    void KillTheHorse() { Character("Animal", 10).OnDamage(100, 0); }
    // Before the start panel's OK the clock has not started.
    void NotStartedYet() { clock().timerIsRunning = false; }
};

struct DecidedCase {
    const char* name;
    // A member pointer lets each row name its step. The test has to call it on a fixture derived
    // from DecidingScene.
    void (DecidingScene::*decide)();
};

class DecidedLevel : public DecidingScene, public ::testing::WithParamInterface<DecidedCase> {};

// In the BeforeTheStart row nothing but the clock's flag has changed, so a clock that is not
// running must be enough by itself to protect the horse. The hits of 1000 would otherwise kill it
// ten times over.
TEST_P(DecidedLevel, LeavesTheHorseUnhurt) {
    Enter(9);
    Status& horse = Character("Animal", 100);
    (this->*GetParam().decide)();
    // Taken after the decision, since winning the hunt has already started one sequence; only a
    // further one would be wrong.
    const std::size_t sequences = Sequences();
    EXPECT_EQ(horse.OnDamage(1000, 0), "Invulnerable");
    EXPECT_EQ(horse.OnMagicDamage(1000, 0), "Invulnerable");
    EXPECT_EQ(horse.health, 100);
    EXPECT_FALSE(horse.dead);
    EXPECT_FLOAT_EQ(healthBar().fillAmount(), 1.0f);
    EXPECT_EQ(Sequences(), sequences) << "no failure follows";
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecidedLevel,
    ::testing::Values(DecidedCase{"DuringTheSuccessSequence", &DecidingScene::WinTheHunt},
                      DecidedCase{"AfterTheTimeOut", &DecidingScene::RunOutTheClock},
                      DecidedCase{"BeforeTheStart", &DecidingScene::NotStartedYet}),
    CaseName<DecidedCase>);

TEST_F(CombatScene, ADeadHorsesLevelCannotAlsoTimeOut) {
    Enter(5);
    clock().timeRemaining = 0.5f;
    Character("Animal", 10).OnDamage(100, 0);
    // Read right after the kill, with no frame between. The 2 s run is four times the 0.5 s left,
    // so a clock still running would reach zero and log its line.
    const float left = clock().timeRemaining;
    RunFor(2);
    EXPECT_EQ(LogCount("Time has run out!"), 0);
    EXPECT_FLOAT_EQ(clock().timeRemaining, left) << "the clock stopped at the death";
}

class NoWinAfterDecision : public DecidingScene,
                           public ::testing::WithParamInterface<DecidedCase> {};

// On level 9 the second kill would normally win. Here the counter still reaches "2 = 2", so
// counting and winning are separate steps and only the winning depends on the level being
// undecided.
TEST_P(NoWinAfterDecision, KillsStillCountButNoLongerWinTheHunt) {
    Enter(9);
    (this->*GetParam().decide)();
    const std::size_t sequences = Sequences();
    WinTheHunt();
    EXPECT_EQ(outcome().deathcounts, 2);
    EXPECT_EQ(counter().text, "2 = 2");
    EXPECT_EQ(Sequences(), sequences) << "no success sequence follows";
}

// A decision used here must not kill enemies itself, because the test expects exactly the two
// kills of its own WinTheHunt. The horse's death fits, as it is not counted as a kill.
INSTANTIATE_TEST_SUITE_P(
    Table, NoWinAfterDecision,
    ::testing::Values(DecidedCase{"TheHorseDied", &DecidingScene::KillTheHorse},
                      DecidedCase{"TheClockRanOut", &DecidingScene::RunOutTheClock}),
    CaseName<DecidedCase>);

}  // namespace
}  // namespace combat::testing
