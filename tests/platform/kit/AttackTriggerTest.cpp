// The kit's attack volume: what an opening strikes (tag, place, once each), with what strength,
// when it is open, and the flinch it gives.
#include <gtest/gtest.h>

#include <any>
#include <optional>

#include "KitScene.h"
#include "kit/AttackTrigger.h"
#include "physics/BoxCollider.h"
#include "physics/CharacterController.h"
#include "support/NamedCase.h"

namespace kit::testing {
namespace {

using engine::Vec3;

// Hears the "Flinch" a hit sends, with its direction.
class FlinchRecorder final : public engine::Component {
public:
    // Drives an attack volume through real physics frames and reads what it did from the targets.
    // The fixture builds an attacker with a trigger box in front of it; a test places tagged
    // targets, calls Attack and runs frames, since hits are found while frames run. Targets record
    // damage in their status and count the "Flinch" messages answered here, and the trigger's own
    // list of hits is compared with both.
    FlinchRecorder() {
        Answer("Flinch", [this](const std::any& arg) {
            ++flinches;
            // The pointer form of any_cast gives null for another type instead of throwing, so
            // such a flinch is still counted but leaves no direction.
            if (const auto* away = std::any_cast<Vec3>(&arg))
                direction = *away;
        });
    }
    int flinches = 0;
    std::optional<Vec3> direction;
};

class AttackTriggerTest : public ::testing::Test {
protected:
    AttackTriggerTest() {
        engine::GameObject& attacker = s.e.CreateObject("Attacker");
        attacker.SetTag("Animal");
        attacker.AddComponent<physics::CharacterController>().SetCenter({0, 1, 0});
        attackerStatus = &attacker.AddComponentWith<RecordingStatus>([](RecordingStatus& r) {
            r.atk = 9;
            r.addAtk = 3;
        });
        attackerStatus->CalculateStatus();
        engine::GameObject& volume = s.e.CreateObject("attackVolume", &attacker.transform());
        volume.transform().SetLocalPosition({0, 1, 1.6f});
        auto& box = volume.AddComponent<physics::BoxCollider>();
        box.SetSize({2.4f, 2, 2.6f});
        box.SetIsTrigger(true);
        trigger = &volume.AddComponent<AttackTrigger>();
        s.RunFrames(1);
    }

    struct Target {
        RecordingStatus* status;
        FlinchRecorder* flinch;
        engine::GameObject* object;
    };
    // Puts a target with its feet at the given point; the controller's centre is raised by 1 to
    // match the height of the volume. Without a status the returned status pointer is null, so a
    // caller must check it before use.
    Target Place(const std::string& tag, Vec3 at, bool withStatus = true) {
        engine::GameObject& o = s.e.CreateObject("Target");
        o.SetTag(tag);
        o.transform().SetPosition(at);
        o.AddComponent<physics::CharacterController>().SetCenter({0, 1, 0});
        RecordingStatus* status = withStatus ? &o.AddComponent<RecordingStatus>() : nullptr;
        return {status, &o.AddComponent<FlinchRecorder>(), &o};
    }

    // Owns the engine and with it the objects behind the two pointers below, which are valid only
    // as long as the scene.
    KitScene s;
    RecordingStatus* attackerStatus = nullptr;
    AttackTrigger* trigger = nullptr;
};

TEST_F(AttackTriggerTest, AnOpeningStrikesTheEnemyInFrontOnceWithTheAttackersTotalAttack) {
    const Target enemy = Place("Enemy", {0.3f, 0, 2});
    s.RunFrames(2);
    EXPECT_TRUE(enemy.status->physical.empty()) << "a closed volume strikes nothing";

    trigger->Attack();
    EXPECT_TRUE(trigger->open());
    s.RunFor(0.2f);
    ASSERT_EQ(enemy.status->physical.size(), 1u) << "once, although it stays inside";
    EXPECT_EQ(enemy.status->physical[0].amount, 12);
    EXPECT_EQ(enemy.status->physical[0].element, 0);
    EXPECT_TRUE(enemy.status->magic.empty());
    EXPECT_EQ(trigger->lastHits(), std::vector<std::string>{"hit 12"});

    s.RunFor(0.2f);
    EXPECT_FALSE(trigger->open()) << "open for openTime (0.25 s)";
    trigger->Attack();
    s.RunFrames(2);
    EXPECT_EQ(enemy.status->physical.size(), 2u) << "the next opening strikes again";
}

TEST_F(AttackTriggerTest, TheAttackerNeverStrikesItselfEvenWhenItCarriesTheTargetTag) {
    // With the target tag on the attacker, the tag check alone no longer spares it.
    attackerStatus->gameObject().SetTag("Enemy");
    const Target enemy = Place("Enemy", {0, 0, 2});
    trigger->Attack();
    s.RunFor(0.3f);
    EXPECT_TRUE(attackerStatus->physical.empty());
    EXPECT_EQ(enemy.status->physical.size(), 1u);
}

TEST_F(AttackTriggerTest, AnAttackWhileOpenChangesNothing) {
    const Target enemy = Place("Enemy", {0, 0, 2});
    trigger->Attack();
    s.RunFrames(3);
    trigger->Attack();
    s.RunFrames(3);
    EXPECT_EQ(enemy.status->physical.size(), 1u);
}

// One row of the table: where a target stands, what it carries and whether the opening should
// strike it.
struct PlaceCase {
    const char* name;
    const char* tag;
    Vec3 at;
    bool withStatus;
    bool struck;
};

class AttackTriggerPlaces : public AttackTriggerTest,
                            public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(AttackTriggerPlaces, StrikesOnlyEnemiesInFront) {
    const PlaceCase& c = GetParam();
    const Target target = Place(c.tag, c.at, c.withStatus);
    trigger->Attack();
    s.RunFor(0.3f);
    // The row without a status has nothing to record damage; its flinch count and the trigger's
    // hit list are still checked.
    if (target.status) {
        EXPECT_EQ(target.status->physical.size(), c.struck ? 1u : 0u);
    }
    EXPECT_EQ(target.flinch->flinches, c.struck ? 1 : 0);
    EXPECT_EQ(trigger->lastHits().size(), c.struck ? 1u : 0u);
}

// The box ends at z = 2.9, yet the enemy at 3.2 is struck because its body, not its centre, has to
// touch the box; at 4.5 the body is out of reach too. The ally and the enemy without a status
// stand at the same spot as the first row, so only tag and status decide there.
INSTANTIATE_TEST_SUITE_P(
    Table, AttackTriggerPlaces,
    ::testing::Values(PlaceCase{"EnemyInFront", "Enemy", {0, 0, 2}, true, true},
                      PlaceCase{"EnemyAtTheFarEdge", "Enemy", {0, 0, 3.2f}, true, true},
                      PlaceCase{"EnemyOutOfReach", "Enemy", {0, 0, 4.5f}, true, false},
                      PlaceCase{"EnemyBehind", "Enemy", {0, 0, -2}, true, false},
                      PlaceCase{"EnemyBesideIt", "Enemy", {3, 0, 0}, true, false},
                      PlaceCase{"AllyInFront", "Ally", {0, 0, 2}, true, false},
                      PlaceCase{"EnemyWithoutStatus", "Enemy", {0, 0, 2}, false, false}),
    CaseName<PlaceCase>);

TEST_F(AttackTriggerTest, TwoEnemiesInFrontAreStruckOnceEach) {
    // Both stand within the box's half width of 1.2, so one opening meets them together and has to
    // remember each separately.
    const Target left = Place("Enemy", {-0.8f, 0, 2});
    const Target right = Place("Enemy", {0.8f, 0, 2.2f});
    trigger->Attack();
    s.RunFor(0.3f);
    EXPECT_EQ(left.status->physical.size(), 1u);
    EXPECT_EQ(right.status->physical.size(), 1u);
    EXPECT_EQ(trigger->lastHits().size(), 2u);
}

TEST_F(AttackTriggerTest, TheFlinchPointsAwayFromTheVolume) {
    const Target enemy = Place("Enemy", {1, 0, 2});
    trigger->Attack();
    s.RunFrames(3);
    ASSERT_TRUE(enemy.flinch->direction.has_value());
    EXPECT_GT(enemy.flinch->direction->x, 0);
    EXPECT_GT(enemy.flinch->direction->z, 0);
    EXPECT_FLOAT_EQ(enemy.flinch->direction->y, 0);
}

TEST_F(AttackTriggerTest, AHitThatEndsTheCharacterLeavesNoFlinch) {
    const Target enemy = Place("Enemy", {0, 0, 2});
    enemy.status->dead = true;  // as the game's rules leave one that the hit killed
    trigger->Attack();
    s.RunFrames(3);
    EXPECT_EQ(enemy.status->physical.size(), 1u);
    EXPECT_EQ(enemy.flinch->flinches, 0);
}

TEST(AttackTriggerAlone, WithoutAStatusOnTheAttackerItStrikesWithItsOwnDamage) {
    KitScene s;
    engine::GameObject& attacker = s.e.CreateObject("Attacker");
    engine::GameObject& volume = s.e.CreateObject("attackVolume", &attacker.transform());
    volume.AddComponent<physics::BoxCollider>().SetIsTrigger(true);
    auto& trigger = volume.AddComponentWith<AttackTrigger>([](AttackTrigger& t) { t.damage = 4; });
    engine::GameObject& enemy = s.e.CreateObject("Enemy");
    enemy.SetTag("Enemy");
    enemy.AddComponent<physics::CharacterController>();
    auto& status = enemy.AddComponent<RecordingStatus>();
    s.RunFrames(1);
    trigger.Attack();
    s.RunFrames(3);
    ASSERT_EQ(status.physical.size(), 1u);
    EXPECT_EQ(status.physical[0].amount, 4);
}

}  // namespace
}  // namespace kit::testing
