// The character's attack combo: which clip each hit plays, when its shot leaves and how it is
// armed, and the combo starting over after a pause.
#include <gtest/gtest.h>

#include <vector>

#include "CharacterScene.h"
#include "animation/Animation.h"
#include "support/NamedCase.h"
#include "support/VecNear.h"

namespace kit::testing {
namespace {

class AttackComboTest : public ::testing::Test {
protected:
    AttackComboTest() {
        s.trigger->attackSpeed = 0.2f;
        s.trigger->attackDelay = 0.1f;
        s.trigger->comboPause = 0.5f;
        s.RunFrames(1);
    }
    std::vector<std::string> Played() const { return s.bridge->played; }

    CharacterScene s;
};

TEST_F(AttackComboTest, TheShotLeavesAfterTheAttackSpeedArmedWithTheCharactersTotals) {
    s.trigger->Attack();
    EXPECT_TRUE(s.trigger->attacking());
    EXPECT_EQ(Played(), std::vector<std::string>{"AttackAnimation kick1"});
    s.RunFor(0.15f);
    EXPECT_TRUE(s.shots.empty()) << "not before attackSpeed";
    s.RunFor(0.1f);
    ASSERT_EQ(s.shots.size(), 1u);
    const BulletStatus* bullet = s.shots[0].bullet.get();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->totalDamage, 7) << "a physical shot takes the total attack";
    EXPECT_EQ(bullet->shooterTag, "Player");
    EXPECT_EQ(bullet->shooter.get(), &s.horse);
    EXPECT_TRUE(VecNear(s.shots[0].object->transform().position(), {0, 1.5f, 1}))
        << "from the attack point";
    EXPECT_TRUE(s.trigger->attacking()) << "still resting attackDelay";
    s.RunFor(0.1f);
    EXPECT_FALSE(s.trigger->attacking());
}

TEST_F(AttackComboTest, AMagicShotTakesTheTotalMagicAttack) {
    s.trigger->attackPrefab = engine::MakeTemplate("Spark", [this](engine::GameObject& root) {
        root.AddComponentWith<BulletStatus>([](BulletStatus& b) { b.AttackType = AtkType::Magic; });
        root.AddComponent<ShotProbe>(s.shots);
    });
    s.trigger->Attack();
    s.RunFor(0.3f);
    ASSERT_EQ(s.shots.size(), 1u);
    EXPECT_EQ(s.shots[0].bullet->totalDamage, 11);
}

struct ComboCase {
    const char* name;
    std::vector<float> presses;  // seconds after the first press
    std::vector<std::string> clips;
};

class AttackComboTable : public AttackComboTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(AttackComboTable, ClipsFollowThePresses) {
    const ComboCase& c = GetParam();
    float now = 0;
    for (const float at : c.presses) {
        s.RunFor(at - now);
        now = at;
        s.trigger->Attack();
    }
    s.RunFor(0.5f);
    std::vector<std::string> expected;
    for (const std::string& clip : c.clips)
        expected.push_back("AttackAnimation " + clip);
    EXPECT_EQ(Played(), expected);
    EXPECT_EQ(s.shots.size(), c.clips.size()) << "one shot per hit";
}

INSTANTIATE_TEST_SUITE_P(
    Table, AttackComboTable,
    ::testing::Values(
        ComboCase{
            "EachHitSoonAfterTheLast", {0, 0.4f, 0.8f, 1.2f}, {"kick1", "kick2", "bite", "kick1"}},
        ComboCase{"APauseStartsOver", {0, 1.0f, 2.0f}, {"kick1", "kick1", "kick1"}},
        ComboCase{"APauseInTheMiddle", {0, 0.4f, 1.5f, 1.9f}, {"kick1", "kick2", "kick1", "kick2"}},
        ComboCase{"APressDuringAHitIsLost", {0, 0.1f, 0.2f}, {"kick1"}},
        ComboCase{"JustWithinThePause", {0, 0.7f}, {"kick1", "kick2"}},
        ComboCase{"JustPastThePause", {0, 0.9f}, {"kick1", "kick1"}}),
    CaseName<ComboCase>);

TEST_F(AttackComboTest, HoldingTheAttackButtonChainsTheCombo) {
    s.in.QueueButtonDown("Fire1");
    s.RunFor(1.0f);
    s.in.QueueButtonUp("Fire1");
    s.RunFor(0.5f);
    EXPECT_EQ(Played(),
              (std::vector<std::string>{"AttackAnimation kick1", "AttackAnimation kick2",
                                        "AttackAnimation bite", "AttackAnimation kick1"}));
}

TEST_F(AttackComboTest, AFrozenCharacterDoesNotAttack) {
    s.status->freeze = true;
    s.trigger->Attack();
    s.RunFor(0.5f);
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(s.shots.empty());
}

TEST_F(AttackComboTest, WithoutAnAttackTemplateTheHitPlaysAndLogsWhyNothingFlew) {
    s.trigger->attackPrefab = nullptr;
    s.trigger->Attack();
    s.RunFor(0.5f);
    EXPECT_EQ(Played().size(), 1u);
    EXPECT_EQ(s.LogLineCount("AttackTrigger: Horse has no attack projectile"), 1);
    EXPECT_FALSE(s.trigger->attacking());
}

TEST(AttackComboWithoutBullet, AShotWithoutABulletStatusIsLogged) {
    CharacterScene s(false);
    s.RunFrames(1);
    s.trigger->Attack();
    s.RunFor(0.5f);
    EXPECT_EQ(s.shots.size(), 1u);
    EXPECT_EQ(s.LogCount("has no BulletStatus"), 1);
}

TEST(AttackComboLegacy, WithoutTheAnimatorBridgeTheClipPlaysOnTheMainModel) {
    CharacterScene s;
    engine::GameObject& model = s.e.CreateObject("model", &s.horse.transform());
    auto& anim = model.AddComponent<animation::Animation>(std::vector<animation::AnimationClip>{
        {.name = "kick1", .length = 1}, {.name = "kick2", .length = 1}});
    s.trigger->useMecanim = false;
    s.trigger->mainModel = engine::Handle<engine::GameObject>(model);
    s.trigger->attackCombo = {"kick1", "kick2"};
    s.RunFrames(1);
    s.trigger->Attack();
    s.RunFrames(2);
    EXPECT_TRUE(anim.IsPlaying("kick1"));
    EXPECT_TRUE(s.bridge->played.empty());
    s.RunFor(0.4f);
    s.trigger->Attack();
    s.RunFrames(2);
    EXPECT_TRUE(anim.IsPlaying("kick2"));
}

}  // namespace
}  // namespace kit::testing
