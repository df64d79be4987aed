// The character's shortcut skills: what a cast costs and fires and when, what refuses one
// (no mana, silence, freeze, cool-down, a missing projectile), and the extra hits of a
// multi-hit skill.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CharacterScene.h"
#include "animation/Animator.h"
#include "animation/AnimatorController.h"
#include "graphics/Camera.h"
#include "physics/BoxCollider.h"
#include "support/NamedCase.h"
#include "support/VecNear.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace kit::testing {
namespace {

class SkillCastTest : public ::testing::Test {
protected:
    SkillCastTest() {
        // The stamp: a shock wave around the hooves.
        s.trigger->skill[0] = SkillSetting{.skillName = "Stamp",
                                           .skillPrefab = s.Shot("ShockWave"),
                                           .skillAnimation = "stamp",
                                           .manaCost = 20,
                                           .castTime = 0.5f,
                                           .skillDelay = 0.3f,
                                           .coolDown = 2};
        s.RunFrames(1);
    }
    CharacterScene s;
};

TEST_F(SkillCastTest, ACastPaysManaAndFiresAfterTheCastTime) {
    ASSERT_TRUE(s.trigger->UseSkill(0));
    EXPECT_EQ(s.status->mana, 30);
    EXPECT_TRUE(s.trigger->attacking());
    EXPECT_EQ(s.trigger->currentWhileAttack(), whileAtk::Immobile);
    EXPECT_EQ(s.bridge->played, std::vector<std::string>{"PlayAnim stamp"});
    s.RunFor(0.45f);
    EXPECT_TRUE(s.shots.empty());
    s.RunFor(0.1f);
    ASSERT_EQ(s.shots.size(), 1u);
    EXPECT_EQ(s.shots[0].bullet->shooterTag, "Player");
    EXPECT_EQ(s.shots[0].bullet->totalDamage, 7);
    s.RunFor(0.35f);
    EXPECT_FALSE(s.trigger->attacking()) << "free again after the skill delay";
}

struct RefusalCase {
    const char* name;
    std::function<void(CharacterScene&)> arrange;
};

class SkillRefusals : public SkillCastTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SkillRefusals, NothingIsCastOrPaid) {
    GetParam().arrange(s);
    const int mana = s.status->mana;
    EXPECT_FALSE(s.trigger->UseSkill(0));
    s.RunFor(1.0f);
    EXPECT_TRUE(s.shots.empty());
    EXPECT_EQ(s.status->mana, mana);
    EXPECT_TRUE(s.bridge->played.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SkillRefusals,
    ::testing::Values(RefusalCase{"ShortOfMana", [](CharacterScene& c) { c.status->mana = 19; }},
                      RefusalCase{"Silenced", [](CharacterScene& c) { c.status->silence = true; }},
                      RefusalCase{"Frozen", [](CharacterScene& c) { c.status->freeze = true; }},
                      RefusalCase{"Dead", [](CharacterScene& c) { c.status->dead = true; }},
                      RefusalCase{"WithoutTheRequiredWeapon",
                                  [](CharacterScene& c) {
                                      c.trigger->skill[0].requireWeapon = true;
                                      c.trigger->skill[0].requireWeaponType = 2;
                                      c.horse.SendMessage("SetWeaponType", 1, false);
                                  }},
                      RefusalCase{
                          "NoProjectile",
                          [](CharacterScene& c) { c.trigger->skill[0].skillPrefab = nullptr; }}),
    CaseName<RefusalCase>);

TEST_F(SkillCastTest, ExactlyTheManaCostIsEnough) {
    s.status->mana = 20;
    EXPECT_TRUE(s.trigger->UseSkill(0));
    EXPECT_EQ(s.status->mana, 0);
}

TEST_F(SkillCastTest, TheRequiredWeaponAllowsTheCast) {
    s.trigger->skill[0].requireWeapon = true;
    s.trigger->skill[0].requireWeaponType = 2;
    s.horse.SendMessage("SetWeaponType", 2, false);
    EXPECT_TRUE(s.trigger->UseSkill(0));
}

TEST_F(SkillCastTest, TheSkillRestsItsCoolDownInSecondsFromTheCast) {
    ASSERT_TRUE(s.trigger->UseSkill(0));
    s.RunFor(1.0f);
    EXPECT_FALSE(s.trigger->UseSkill(0)) << "one second into a two-second cool-down";
    EXPECT_EQ(s.status->mana, 30);
    EXPECT_NEAR(s.trigger->coolDownLeft(0), 1.0f, 0.02f);
    s.RunFor(1.05f);
    EXPECT_FLOAT_EQ(s.trigger->coolDownLeft(0), 0);
    EXPECT_TRUE(s.trigger->UseSkill(0));
    EXPECT_EQ(s.status->mana, 10);
}

TEST_F(SkillCastTest, ASkillCannotStartWhileAHitIsPlaying) {
    s.trigger->Attack();
    EXPECT_FALSE(s.trigger->UseSkill(0));
    s.RunFor(0.4f);
    EXPECT_TRUE(s.trigger->UseSkill(0));
}

TEST_F(SkillCastTest, ItsKeyCastsTheShortcut) {
    s.in.QueueKeyPress("1");
    s.RunFrames(1);
    EXPECT_EQ(s.status->mana, 30);
}

TEST_F(SkillCastTest, AnUnknownShortcutIsLogged) {
    EXPECT_FALSE(s.trigger->UseSkill(5));
    EXPECT_EQ(s.LogLineCount("AttackTrigger: no skill shortcut 5 (of 3)"), 1);
}

TEST_F(SkillCastTest, TheExtraHitsFollowEachWithItsOwnTimes) {
    s.trigger->skill[0].multipleHit = {
        {.skillPrefab = s.Shot("Echo1"),
         .skillAnimation = "stamp2",
         .castTime = 0.2f,
         .skillDelay = 0.4f},
        {.skillPrefab = s.Shot("Echo2"), .castTime = 0.1f, .skillDelay = 0.2f},
    };
    ASSERT_TRUE(s.trigger->UseSkill(0));
    EXPECT_TRUE(s.RunUntil([&] { return s.shots.size() == 3; }, 3.0f));
    ASSERT_EQ(s.shots.size(), 3u);
    // First shot at its cast time; each extra hit after the previous delay and its cast time.
    const double start = s.shots[0].at - 0.5;
    EXPECT_NEAR(s.shots[1].at - start, 0.5 + 0.3 + 0.2, 0.05);
    EXPECT_NEAR(s.shots[2].at - start, 0.5 + 0.3 + 0.2 + 0.4 + 0.1, 0.05);
    EXPECT_EQ(s.shots[1].object->name(), "Echo1");
    EXPECT_EQ(s.bridge->played, (std::vector<std::string>{"PlayAnim stamp", "PlayAnim stamp2"}));
    EXPECT_TRUE(s.trigger->attacking());
    s.RunFor(0.25f);
    EXPECT_FALSE(s.trigger->attacking()) << "the last hit's delay ends the cast";
}

TEST_F(SkillCastTest, AnExtraHitWithoutAProjectileIsLoggedAndTheCastEnds) {
    s.trigger->skill[0].multipleHit = {{.castTime = 0.1f, .skillDelay = 0.1f}};
    ASSERT_TRUE(s.trigger->UseSkill(0));
    s.RunFor(1.2f);
    EXPECT_EQ(s.shots.size(), 1u);
    EXPECT_EQ(s.LogLineCount("AttackTrigger: Horse has no extra hit projectile"), 1);
    EXPECT_FALSE(s.trigger->attacking());
}

// A skill aimed at the pointer lands where the main camera's ray through it meets the ground.
class AimedSkillTest : public ::testing::Test {
protected:
    AimedSkillTest() {
        engine::GameObject& camera = s.e.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({3, 10, 5});
        camera.transform().SetRotation(engine::Quat::Euler(90, 0, 0));  // straight down
        camera.AddComponent<graphics::Camera>();
        s.trigger->skill[0] = SkillSetting{.skillPrefab = s.Shot("CallTheFoal"),
                                           .castTime = 0.2f,
                                           .skillSpawn = BSpawnType::AtMouse};
        s.in.SetPointer({640, 360});  // the middle of the screen
    }
    CharacterScene s;
};

TEST_F(AimedSkillTest, ItLandsUnderThePointer) {
    engine::GameObject& ground = s.e.CreateObject("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<physics::BoxCollider>().SetSize({100, 1, 100});
    s.RunFrames(1);
    ASSERT_TRUE(s.trigger->UseSkill(0));
    s.RunFor(0.25f);
    ASSERT_EQ(s.shots.size(), 1u);
    EXPECT_TRUE(VecNear(s.shots[0].object->transform().position(), {3, 0, 5}, 1e-3f));
    EXPECT_EQ(s.shots[0].bullet->shooterTag, "Player");
}

TEST_F(AimedSkillTest, WithNothingUnderThePointerItLeavesFromTheAttackPoint) {
    s.RunFrames(1);
    ASSERT_TRUE(s.trigger->UseSkill(0));
    s.RunFor(0.25f);
    ASSERT_EQ(s.shots.size(), 1u);
    EXPECT_TRUE(VecNear(s.shots[0].object->transform().position(), {0, 1.5f, 1}));
    EXPECT_EQ(
        s.LogLineCount("AttackTrigger: nothing under the pointer, the skill leaves from Horse"), 1);
}

// Hears what a cast tells its caster.
class CastListener final : public engine::Component {
public:
    CastListener() {
        Answer("Whinny", [this] { ++heard; });
    }
    int heard = 0;
};

TEST_F(SkillCastTest, TheCastTellsTheCasterAndShowsItsEffectAtOnce) {
    auto& listener = s.horse.AddComponent<CastListener>();
    s.horse.transform().SetPosition({4, 0, 2});
    s.trigger->skill[0].sendMsg = "Whinny";
    s.trigger->skill[0].castEffect = s.Shot("Dust");
    ASSERT_TRUE(s.trigger->UseSkill(0));
    EXPECT_EQ(listener.heard, 1);
    ASSERT_EQ(s.shots.size(), 1u) << "the effect comes before the cast time";
    EXPECT_EQ(s.shots[0].object->name(), "Dust");
    EXPECT_TRUE(VecNear(s.shots[0].object->transform().position(), {4, 0, 2}));
}

TEST_F(SkillCastTest, WithTheAnimatorAMecanimTriggerFires) {
    auto controller = std::make_shared<animation::AnimatorController>();
    controller->AddState("idle", 1).AddParameter("stamp", animation::ParameterType::Trigger);
    auto& animator = s.horse.AddComponent<animation::Animator>(controller);
    s.trigger->skill[0].mecanimTriggerName = "stamp";
    ASSERT_TRUE(s.trigger->UseSkill(0));
    EXPECT_TRUE(animator.GetBool("stamp"));
    EXPECT_TRUE(s.bridge->played.empty()) << "the trigger replaces the played state";
}

TEST_F(SkillCastTest, TheShortcutShowsItsIconAndCountsTheCoolDownDown) {
    engine::GameObject& cover = s.e.CreateObject("coolDownBackground");
    cover.SetActive(false);
    auto& seconds = s.e.CreateObject("coolDownText").AddComponent<ui::Text>();
    auto& icon = s.e.CreateObject("skillIcon").AddComponent<ui::Image>();
    s.trigger->skill[0].iconSprite = "stamp_icon";
    s.trigger->skillShortCut = {{.skillIcon = engine::Handle<ui::Image>(icon),
                                 .coolDownBackground = engine::Handle<engine::GameObject>(cover),
                                 .coolDownText = engine::Handle<ui::Text>(seconds)}};
    s.RunFrames(1);
    EXPECT_EQ(icon.sprite, "stamp_icon");
    EXPECT_FALSE(cover.activeSelf());
    ASSERT_TRUE(s.trigger->UseSkill(0));
    s.RunFor(0.5f);
    EXPECT_TRUE(cover.activeSelf());
    EXPECT_EQ(seconds.text, "2");
    s.RunFor(1.0f);
    EXPECT_EQ(seconds.text, "1");
    s.RunFor(0.6f);
    EXPECT_FALSE(cover.activeSelf());
    EXPECT_EQ(seconds.text, "");
}

}  // namespace
}  // namespace kit::testing
