// An enemy's skill on a timer: cast every interval while it has someone to chase, through the
// AI's own rules, and not at all without a target, a skill or an AI.
#include "combat/TimedSkill.h"

#include <gtest/gtest.h>

#include "combat/AiNavMesh.h"
#include "combat/Status.h"
#include "engine/Engine.h"
#include "kit/BulletStatus.h"
#include "nav/NavWorld.h"
#include "physics/CapsuleCollider.h"
#include "physics/CharacterController.h"
#include "physics/PhysicsWorld.h"
#include "platform/nav/NavFixture.h"
#include "support/SceneRunner.h"

namespace combat {
namespace {

using engine::Vec3;

class TimedSkillTest : public SceneTest {
protected:
    TimedSkillTest() {
        nav::testing::AddGround(e, 80);
        navWorld.Rebuild();
    }

    // A fox at the origin that does not walk, with its fire every second.
    engine::GameObject& Fox(bool withAi = true) {
        engine::GameObject& fox = e.CreateObject("Fox");
        fox.AddComponent<Status>();
        fox.AddComponent<nav::NavMeshAgent>();
        fox.AddComponent<physics::CharacterController>();
        if (withAi)
            fox.AddComponentWith<AiNavMesh>([this](AiNavMesh& a) {
                a.bulletPrefab = snap_;
                a.speed = 0;
                a.approachDistance = 1;
            });
        fox.AddComponentWith<TimedSkill>([this](TimedSkill& t) {
            t.skill = fire_;
            t.castTime = 0.2f;
            t.delay = 0.2f;
            t.interval = 1;
            t.range = 12;
        });
        return fox;
    }
    void Character(Vec3 at) {
        engine::GameObject& horse = e.CreateObject("Horse");
        horse.SetTag("Player");
        horse.transform().SetPosition(at);
        horse.AddComponent<physics::CapsuleCollider>();
    }

    physics::PhysicsWorld& physicsWorld = e.AddSubsystem<physics::PhysicsWorld>(e);
    nav::NavWorld& navWorld = e.AddSubsystem<nav::NavWorld>(e);
    int fires = 0;

private:
    engine::TemplateRef snap_ = engine::MakeTemplate("Snap", [](engine::GameObject&) {});
    engine::TemplateRef fire_ = engine::MakeTemplate("FoxFire", [this](engine::GameObject& root) {
        root.AddComponent<kit::BulletStatus>();
        ++fires;
    });
};

TEST_F(TimedSkillTest, CastsEveryIntervalAtACharacterInRange) {
    Fox();
    Character({0, 0, 6});
    RunFor(0.9f);
    EXPECT_EQ(fires, 0) << "the first cast waits a whole interval";
    RunFor(0.5f);
    EXPECT_EQ(fires, 1);
    RunFor(1.0f);
    EXPECT_EQ(fires, 2);
}

TEST_F(TimedSkillTest, CastsNothingAtACharacterOutOfRange) {
    Fox();
    Character({0, 0, 14});  // seen (within the detection range) but beyond the skill's reach
    RunFor(3);
    EXPECT_EQ(fires, 0);
}

TEST_F(TimedSkillTest, CastsNothingWithNoOneToChase) {
    Fox();
    RunFor(3);
    EXPECT_EQ(fires, 0);
}

TEST_F(TimedSkillTest, WithoutAnAiItSaysSoAndCastsNothing) {
    Fox(false);
    Character({0, 0, 6});
    RunFor(2);
    EXPECT_EQ(fires, 0);
    EXPECT_EQ(ErrorLogCount("Fox: TimedSkill has no AiNavMesh to cast with"), 1);
}

}  // namespace
}  // namespace combat
