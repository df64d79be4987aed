// Free mode's enemy on a real navigation mesh: noticing, the combo's timing, flinching, giving
// up, the holds, walls, wandering and skills. Every shot it fires is recorded as it is made,
// with the combo hit and the clip playing at that moment.
#include "combat/AiNavMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ProjectileScene.h"
#include "animation/AnimatorController.h"
#include "combat/AiModeSet.h"
#include "combat/BulletShotC.h"
#include "combat/Status.h"
#include "engine/Engine.h"
#include "freemode/GlobalConditionC.h"
#include "kit/BulletStatus.h"
#include "nav/NavSurface.h"
#include "nav/NavWorld.h"
#include "physics/BoxCollider.h"
#include "physics/CapsuleCollider.h"
#include "physics/PhysicsWorld.h"
#include "platform/nav/NavFixture.h"
#include "support/NamedCase.h"
#include "support/SceneRunner.h"

namespace combat {
namespace {

using engine::Vec3;
using State = AiNavMesh::AIState;

const char* const kHits[] = {"hit1", "hit2", "hit3"};

class AiNavMeshTest : public SceneTest {
protected:
    struct Shot {
        float time;        // seconds since the scene started
        int hit;           // the combo index when it was fired
        std::string clip;  // the attack clip playing then
        engine::Handle<kit::BulletStatus> bullet;
    };

    AiNavMeshTest() {
        nav::testing::AddGround(e, 80);
        navWorld.Rebuild();
    }

    float Now() const { return static_cast<float>(e.time().frameCount()) * kFrame; }

    // A projectile template that records each copy made of it.
    engine::TemplateRef ShotTemplate(std::string name = "Bolt") {
        return engine::MakeTemplate(name, [this](engine::GameObject& root) {
            kit::BulletStatus& bullet = root.AddComponent<kit::BulletStatus>();
            Shot shot{.time = Now(), .hit = enemy ? enemy->c : -1, .bullet = bullet};
            if (const auto* clips =
                    enemy ? enemy->gameObject().GetComponent<animation::Animation>() : nullptr) {
                for (const char* hit : kHits) {
                    if (clips->IsPlaying(hit))
                        shot.clip = hit;
                }
            }
            shots.push_back(shot);
        });
    }

    // An enemy at `at` facing +z, with three attack clips on a legacy clip component.
    AiNavMesh& Enemy(Vec3 at, const std::function<void(AiNavMesh&, Status&)>& configure = {}) {
        auto& go = e.CreateObject("Wolf");
        go.transform().SetPosition(at);
        auto& status = go.AddComponentWith<Status>([](Status& s) { s.atk = 7; });
        go.AddComponent<nav::NavMeshAgent>();
        go.AddComponent<physics::CharacterController>();
        std::vector<animation::AnimationClip> clips = {
            {.name = "idle", .wrapMode = animation::WrapMode::Loop},
            {.name = "run", .wrapMode = animation::WrapMode::Loop},
            {.name = "hurt"}};
        for (const char* hit : kHits)
            clips.push_back({.name = hit, .length = 2});
        go.AddComponent<animation::Animation>(clips);
        AiNavMesh& ai = go.AddComponentWith<AiNavMesh>([&](AiNavMesh& a) {
            a.idleAnimation = {.name = "idle"};
            a.movingAnimation = {.name = "run"};
            a.hurtAnimation = {.name = "hurt"};
            a.attackAnimation = {{.name = "hit1"}};
            a.bulletPrefab = ShotTemplate();
            if (configure)
                configure(a, status);
        });
        enemy = ai;
        return ai;
    }

    engine::GameObject& Character(Vec3 at, std::string tag = "Player") {
        auto& go = e.CreateObject(tag);
        go.SetTag(tag);
        go.transform().SetPosition(at);
        go.AddComponent<physics::CapsuleCollider>();
        return go;
    }

    engine::GameObject& Box(Vec3 at, Vec3 size, std::string tag) {
        auto& go = e.CreateObject("Box");
        go.SetTag(std::move(tag));
        go.transform().SetPosition(at);
        go.AddComponent<physics::BoxCollider>().SetSize(size);
        return go;
    }

    static float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

    physics::PhysicsWorld& physicsWorld = e.AddSubsystem<physics::PhysicsWorld>(e);
    nav::NavWorld& navWorld = e.AddSubsystem<nav::NavWorld>(e);
    engine::Handle<AiNavMesh> enemy;
    std::vector<Shot> shots;
};

// [SECTION] noticing -------------------------------------------------------------------------

struct NoticeCase {
    const char* name;
    Vec3 target;
    bool hurt;
    const char* tag;
    State expected;
};

class Noticing : public AiNavMeshTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(Noticing, TheTargetIsChasedOnlyWhenNoticed) {
    const NoticeCase& p = GetParam();
    AiNavMesh& ai = Enemy({0, 0, 0}, [&](AiNavMesh&, Status& s) {
        if (p.hurt)
            s.health = 50;
    });
    Character(p.target, p.tag);
    RunFrames(2);
    EXPECT_EQ(ai.followState, p.expected);
}

INSTANTIATE_TEST_SUITE_P(
    AiNavMesh, Noticing,
    ::testing::Values(NoticeCase{"Near", {0, 0, 10}, false, "Player", State::Moving},
                      NoticeCase{"JustInside", {0, 0, 14.5f}, false, "Player", State::Moving},
                      NoticeCase{"BeyondRange", {0, 0, 16}, false, "Player", State::Idle},
                      NoticeCase{"AnAlly", {6, 0, 0}, false, "Ally", State::Moving},
                      NoticeCase{"NotACharacter", {0, 0, 5}, false, "Enemy", State::Idle},
                      NoticeCase{"ALittleAbove", {0, 3.5f, 5}, false, "Player", State::Moving},
                      NoticeCase{"FiveAbove", {0, 5, 3}, false, "Player", State::Idle},
                      NoticeCase{"FiveBelow", {0, -5, 3}, false, "Player", State::Idle},
                      NoticeCase{"FiveAboveWhenHurt", {0, 5, 3}, true, "Player", State::Moving},
                      NoticeCase{"FarWhenHurt", {0, 0, 40}, true, "Player", State::Moving},
                      NoticeCase{
                          "BeyondTheWidenedSearch", {0, 0, 119}, true, "Player", State::Idle}),
    CaseName<NoticeCase>);

struct SearchCase {
    const char* name;
    float away;  // the character's centre; its capsule reaches half a unit nearer
    bool hurt;
    bool found;
};

class Search : public AiNavMeshTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(Search, TheSearchRadiusWidensWhenHurt) {
    AiNavMesh& ai = Enemy({-50, 0, 0}, [&](AiNavMesh&, Status& s) {
        if (GetParam().hurt)
            s.health = 50;
    });
    engine::GameObject& target = Character({-50 + GetParam().away, 0, 0});
    RunFrames(1);
    EXPECT_EQ(ai.followTarget.get() == &target, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(AiNavMesh, Search,
                         ::testing::Values(SearchCase{"DetectRange", 15.3f, false, true},
                                           SearchCase{"PastDetectRange", 16, false, false},
                                           SearchCase{"WidenedWhenHurt", 117.5f, true, true},
                                           SearchCase{"PastTheWidenedRadius", 119, true, false}),
                         CaseName<SearchCase>);

TEST_F(AiNavMeshTest, TheNearestCharacterIsChasedAndTheFirstOfEquallyNearOnesWins) {
    AiNavMesh& ai = Enemy({0, 0, 0});
    engine::GameObject& first = Character({0, 0, 8});
    Character({0, 0, -8}, "Ally");
    engine::GameObject& nearest = Character({4, 0, 4});
    RunFrames(1);
    EXPECT_EQ(ai.followTarget.get(), &nearest);
    nearest.SetActive(false);
    RunFrames(1);
    EXPECT_EQ(ai.followTarget.get(), &first);
}

// [SECTION] the combo ------------------------------------------------------------------------

TEST_F(AiNavMeshTest, ThreeHitsWaitComboDelayComboDelayAttackDelayAndTheFourthIsTheFirstClip) {
    constexpr float kCast = 0.2f, kCombo = 0.3f, kAfter = 0.7f;
    AiNavMesh& ai = Enemy({0, 0, 0}, [](AiNavMesh& a, Status&) {
        a.attackAnimation = {{.name = "hit1"}, {.name = "hit2"}, {.name = "hit3"}};
        a.attackCast = kCast;
        a.comboDelay = kCombo;
        a.attackDelay = kAfter;
    });
    engine::GameObject& target = Character({0, 0, 1.5f});
    ASSERT_TRUE(RunUntil([&] { return shots.size() == 5; }, 6));

    const std::vector<int> hits = {0, 1, 2, 0, 1};
    const std::vector<std::string> clips = {"hit1", "hit2", "hit3", "hit1", "hit2"};
    const std::vector<float> gaps = {kCast + kCombo, kCast + kCombo, kCast + kAfter,
                                     kCast + kCombo};
    for (std::size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shots[i].hit, hits[i]);
        EXPECT_EQ(shots[i].clip, clips[i]);
        if (i > 0) {
            EXPECT_NEAR(shots[i].time - shots[i - 1].time, gaps[i - 1], 1.5f * kFrame);
        }
    }
    // Armed as the enemy's: its side, itself, its attack as it was at start.
    const kit::BulletStatus* bullet = shots[0].bullet.get();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->shooterTag, "Enemy");
    EXPECT_EQ(bullet->shooter.get(), &ai.gameObject());
    EXPECT_EQ(bullet->totalDamage, 7);
    EXPECT_EQ(ai.gameObject().tag(), "Enemy");
    EXPECT_EQ(ai.followState, State::Pausing);
    EXPECT_EQ(ai.followTarget.get(), &target);
}

TEST_F(AiNavMeshTest, LaterChangesOfTheAttackValueDoNotReachTheShots) {
    Enemy({0, 0, 0});
    Character({0, 0, 1.5f});
    RunFrames(1);
    enemy->gameObject().GetComponent<Status>()->atk = 40;
    ASSERT_TRUE(RunUntil([&] { return !shots.empty(); }, 2));
    EXPECT_EQ(shots[0].bullet->totalDamage, 7);
}

struct StepAwayCase {
    const char* name;
    float away;  // distance of the target after the first shot
    int nextHit;
};

class StepAway : public AiNavMeshTest, public ::testing::WithParamInterface<StepAwayCase> {};

TEST_P(StepAway, ATargetPastTheMarginRestartsTheCombo) {
    AiNavMesh& ai = Enemy({0, 0, 0}, [](AiNavMesh& a, Status&) {
        a.attackAnimation = {{.name = "hit1"}, {.name = "hit2"}, {.name = "hit3"}};
    });
    engine::GameObject& target = Character({0, 0, 1.5f});
    ASSERT_TRUE(RunUntil([&] { return shots.size() == 1; }, 2));
    const Vec3 here = ai.transform().position();
    target.transform().SetPosition(here + Vec3{0, 0, GetParam().away});
    RunFor(ai.comboDelay + 0.1f);
    target.transform().SetPosition(here + Vec3{0, 0, 1.5f});
    ASSERT_TRUE(RunUntil([&] { return shots.size() == 2; }, 3));
    EXPECT_EQ(shots[1].hit, GetParam().nextHit);
}

INSTANTIATE_TEST_SUITE_P(AiNavMesh, StepAway,
                         ::testing::Values(StepAwayCase{"StaysClose", 1.5f, 1},
                                           StepAwayCase{"WithinTheMargin", 2.4f, 1},
                                           StepAwayCase{"PastTheMargin", 2.7f, 0}),
                         CaseName<StepAwayCase>);

// [SECTION] chasing and giving up -------------------------------------------------------------

struct FarCase {
    const char* name;
    float away;
    bool chased;
};

class HurtChase : public AiNavMeshTest, public ::testing::WithParamInterface<FarCase> {};

TEST_P(HurtChase, AHurtEnemyChasesAtAnyDistanceBelowLostSight) {
    AiNavMesh& ai = Enemy({-35, 0, 0}, [](AiNavMesh&, Status& s) { s.health = 30; });
    Character({-35 + GetParam().away, 0, 0});
    RunFor(0.5f);
    const Status& status = *ai.gameObject().GetComponent<Status>();
    if (GetParam().chased) {
        EXPECT_EQ(ai.followState, State::Moving);
        EXPECT_GT(ai.transform().position().x, -34.5f);  // walking to it
        EXPECT_EQ(status.health, 30);
    } else {
        EXPECT_EQ(ai.followState, State::Idle);
        EXPECT_EQ(status.health, status.maxHealth);
    }
}

INSTANTIATE_TEST_SUITE_P(AiNavMesh, HurtChase,
                         ::testing::Values(FarCase{"Twenty", 20, true}, FarCase{"Sixty", 60, true},
                                           FarCase{"JustBelowLostSight", 99.5f, true},
                                           FarCase{"JustPastLostSight", 100.5f, false},
                                           FarCase{"WithinTheSearchOnly", 110, false}),
                         CaseName<FarCase>);

TEST_F(AiNavMeshTest, AGivenUpTargetIsNotChasedAgainUntilItComesBackIntoSight) {
    AiNavMesh& ai = Enemy({-35, 0, 0}, [](AiNavMesh&, Status& s) { s.health = 30; });
    engine::GameObject& target = Character({70, 0, 0});
    RunFor(0.5f);
    ASSERT_EQ(ai.followState, State::Idle);
    EXPECT_EQ(ai.followTarget.get(), &target);  // still recorded
    RunFor(0.5f);
    EXPECT_EQ(ai.followState, State::Idle);
    target.transform().SetPosition(ai.transform().position() + Vec3{10, 0, 0});
    RunFor(0.2f);
    EXPECT_EQ(ai.followState, State::Moving);
}

// [SECTION] hits -----------------------------------------------------------------------------

struct HitCase {
    const char* name;
    bool stability;
    std::size_t shots;
    int c;
};

class HitWhileCasting : public AiNavMeshTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitWhileCasting, AFlinchCancelsTheHitUnlessTheEnemyIsStable) {
    AiNavMesh& ai = Enemy({0, 0, 0}, [](AiNavMesh& a, Status&) {
        a.attackAnimation = {{.name = "hit1"}, {.name = "hit2"}};
        a.attackCast = 0.5f;
        a.stability = GetParam().stability;
    });
    Character({0, 0, 1.5f});
    ASSERT_TRUE(RunUntil([&] { return ai.freeze; }, 1));
    RunFor(0.2f);
    ai.gameObject().SendMessage("Flinch", Vec3{0, 0, -1});
    EXPECT_EQ(ai.flinch, !GetParam().stability);
    RunFor(0.4f);  // past the shot's moment
    EXPECT_EQ(shots.size(), GetParam().shots);
    EXPECT_EQ(ai.c, GetParam().c);
    if (!GetParam().stability) {
        EXPECT_FALSE(ai.freeze);
        EXPECT_EQ(ai.followState, State::Moving);
        // And it fights on once it is back in range.
        ASSERT_TRUE(RunUntil([&] { return shots.size() == 1; }, 3));
        EXPECT_EQ(shots[0].hit, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(AiNavMesh, HitWhileCasting,
                         ::testing::Values(HitCase{"Flinches", false, 0, 0},
                                           HitCase{"Stable", true, 1, 1}),
                         CaseName<HitCase>);

TEST_F(AiNavMeshTest, AKnockBackLastsAFifthOfASecondAndSlidesAboutOnePointTwoUnitsBack) {
    AiNavMesh& ai = Enemy({0, 0, 0});
    RunFrames(2);
    const Vec3 start = ai.transform().position();
    ai.Flinch({});
    RunFor(0.1f);
    EXPECT_TRUE(ai.flinch);
    RunFor(0.15f);
    EXPECT_FALSE(ai.flinch);
    const Vec3 end = ai.transform().position();
    EXPECT_NEAR(end.z - start.z, -1.2f, 0.11f);  // it faced +z: pushed along -z
    EXPECT_NEAR(end.x, start.x, 0.01f);
    RunFor(0.3f);
    EXPECT_NEAR(Flat(ai.transform().position(), end), 0, 0.01f);
}

// [SECTION] holds ----------------------------------------------------------------------------

struct HoldCase {
    const char* name;
    bool freezeAll;  // else the enemy is stunned (its status's freeze)
};

class Holds : public AiNavMeshTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(Holds, AHeldEnemyNeitherMovesNorAttacksUntilReleased) {
    const bool world = GetParam().freezeAll;
    if (world)
        freemode::GlobalConditionC::freezeAll = true;
    AiNavMesh& ai = Enemy({0, 0, 0}, [&](AiNavMesh& a, Status& s) {
        a.patrolSetting = {.enable = true, .idleDuration = 0.3f, .moveDuration = 0.3f};
        s.freeze = !world;
    });
    Character({0, 0, 5});
    RunFrames(1);
    const Vec3 start = ai.transform().position();
    const Vec3 facing = ai.transform().forward();
    RunFor(3);
    EXPECT_NEAR(Flat(ai.transform().position(), start), 0, 0.01f);
    EXPECT_NEAR((ai.transform().forward() - facing).Length(), 0, 1e-4f);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(ai.followState, State::Idle);

    if (world) {
        freemode::GlobalConditionC::freezeAll = false;
    } else {
        ai.gameObject().GetComponent<Status>()->freeze = false;
    }
    EXPECT_TRUE(RunUntil([&] { return !shots.empty(); }, 4));
}

INSTANTIATE_TEST_SUITE_P(AiNavMesh, Holds,
                         ::testing::Values(HoldCase{"FreezeAll", true}, HoldCase{"Stunned", false}),
                         CaseName<HoldCase>);

TEST_F(AiNavMeshTest, FreezeAllSendsAChasingEnemyToIdle) {
    AiNavMesh& ai = Enemy({0, 0, 0});
    Character({0, 0, 8});
    RunFrames(3);
    ASSERT_EQ(ai.followState, State::Moving);
    freemode::GlobalConditionC::freezeAll = true;
    RunFrames(1);
    EXPECT_EQ(ai.followState, State::Idle);
}

// [SECTION] walls ----------------------------------------------------------------------------

struct WallCase {
    const char* name;
    const char* tag;  // of the box between them; nullptr: none
    bool fires;
};

class LineOfSight : public AiNavMeshTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(LineOfSight, AWallStopsTheShotAndTheEnemyWaits) {
    AiNavMesh& ai = Enemy({0, 0, 0});
    engine::GameObject& target = Character({0, 0, 1.8f});
    if (GetParam().tag)
        Box({0, 0, 0.9f}, {4, 3, 0.1f}, GetParam().tag);
    RunFor(1.5f);
    EXPECT_EQ(!shots.empty(), GetParam().fires);
    if (!GetParam().fires) {
        EXPECT_EQ(ai.followState, State::Pausing);
        const nav::NavMeshAgent& agent = *ai.gameObject().GetComponent<nav::NavMeshAgent>();
        EXPECT_LT(Flat(agent.destination(), target.transform().position()), 0.3f);
        // A skill is stopped the same way.
        ai.ActivateSkill(ShotTemplate("Fireball"), 0.1f, 0.1f, "hit1", 10);
        RunFor(0.5f);
        EXPECT_TRUE(shots.empty());
        EXPECT_EQ(ai.followState, State::Pausing);
    }
}

INSTANTIATE_TEST_SUITE_P(AiNavMesh, LineOfSight,
                         ::testing::Values(WallCase{"Open", nullptr, true},
                                           WallCase{"Wall", "Wall", false},
                                           WallCase{"SomethingElse", "Untagged", true}),
                         CaseName<WallCase>);

// [SECTION] wandering ------------------------------------------------------------------------

TEST_F(AiNavMeshTest, AWanderingEnemyAlternatesStandingAndWalking) {
    constexpr float kIdle = 1.0f, kMove = 0.5f, kSpeed = 2;
    AiNavMesh& ai = Enemy({0, 0, 0}, [](AiNavMesh& a, Status&) {
        a.patrolSetting = {
            .enable = true, .patrolSpeed = kSpeed, .idleDuration = kIdle, .moveDuration = kMove};
    });
    RunFrames(1);
    // Spans of standing and walking, in seconds, and how far each walk went.
    std::vector<float> spans;
    std::vector<float> walks;
    bool walking = false;
    float span = 0;
    Vec3 last = ai.transform().position();
    Vec3 walkStart = last;
    for (int i = 0; i < FramesIn(4.9f); ++i) {
        RunFrames(1);
        const Vec3 now = ai.transform().position();
        const bool moved = Flat(now, last) > 1e-4f;
        if (moved != walking) {
            spans.push_back(span);
            if (walking)
                walks.push_back(Flat(last, walkStart));
            walkStart = last;
            walking = moved;
            span = 0;
        }
        span += kFrame;
        last = now;
    }
    ASSERT_GE(spans.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(spans[i], i % 2 == 0 ? kIdle : kMove, 2.5f * kFrame);
    }
    for (const float walk : walks)
        EXPECT_NEAR(walk, kSpeed * kMove, 0.1f);
    // Each turn is a whole number of degrees.
    const float yaw = ai.transform().eulerAngles().y;
    EXPECT_NEAR(yaw, std::round(yaw), 0.01f);
    EXPECT_EQ(ai.followState, State::Idle);
}

// [SECTION] skills ---------------------------------------------------------------------------

struct SkillCase {
    const char* name;
    float reach;  // the skill's range less the distance to the target
    bool silence;
    bool stunned;
    bool twice;
    bool target;
    std::size_t shots;
};

class Skills : public AiNavMeshTest, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(Skills, ASkillIsCastOnlyInRangeAndWhenFreeToCast) {
    const SkillCase& p = GetParam();
    AiNavMesh& ai = Enemy({0, 0, 0}, [](AiNavMesh& a, Status&) { a.speed = 0; });
    if (p.target)
        Character({0, 0, 3});
    RunFrames(2);
    Status& status = *ai.gameObject().GetComponent<Status>();
    status.silence = p.silence;
    status.freeze = p.stunned;
    const engine::TemplateRef skill = ShotTemplate("Fireball");
    const float dist = (Vec3{0, 0, 3} - ai.transform().position()).Length() + p.reach;
    ai.ActivateSkill(skill, 0.3f, 0.5f, "hit2", dist);
    if (p.twice)
        ai.ActivateSkill(skill, 0.3f, 0.5f, "hit2", dist);
    EXPECT_EQ(ai.freeze, p.shots > 0);
    RunFor(0.4f);
    EXPECT_EQ(shots.size(), p.shots);
    RunFor(0.5f);
    EXPECT_FALSE(ai.freeze);
}

INSTANTIATE_TEST_SUITE_P(
    AiNavMesh, Skills,
    ::testing::Values(SkillCase{"InRange", 0.5f, false, false, false, true, 1},
                      SkillCase{"AtTheRangeExactly", 0, false, false, false, true, 0},
                      SkillCase{"OutOfRange", -0.5f, false, false, false, true, 0},
                      SkillCase{"Silenced", 0.5f, true, false, false, true, 0},
                      SkillCase{"Stunned", 0.5f, false, true, false, true, 0},
                      SkillCase{"AlreadyCasting", 0.5f, false, false, true, true, 1},
                      SkillCase{"NoTarget", 0.5f, false, false, false, false, 0}),
    CaseName<SkillCase>);

TEST_F(AiNavMeshTest, AFlinchCancelsASkillBeingCast) {
    AiNavMesh& ai = Enemy({0, 0, 0}, [](AiNavMesh& a, Status&) { a.speed = 0; });
    Character({0, 0, 3});
    RunFrames(2);
    ai.ActivateSkill(ShotTemplate("Fireball"), 0.3f, 0.5f, "hit2", 5);
    RunFor(0.1f);
    ai.Flinch({});
    RunFor(0.4f);
    EXPECT_TRUE(shots.empty());
    EXPECT_FALSE(ai.freeze);
}

// [SECTION] animation and aim ----------------------------------------------------------------

TEST_F(AiNavMeshTest, WithAnAnimatorTheBoolsFollowTheChaseAndTheHitsPlayTheirStates) {
    auto controller = std::make_shared<animation::AnimatorController>();
    controller->AddState("Idle", 1).AddState("Bite", 1, false).AddState("Howl", 1, false);
    controller->AddParameter("run", animation::ParameterType::Bool)
        .AddParameter("hurt", animation::ParameterType::Bool);
    AiNavMesh& ai = Enemy({0, 0, 0}, [&](AiNavMesh& a, Status&) {
        a.useMecanim = true;
        a.attackAnimation = {{.name = "Bite"}};
        auto& model = e.CreateObject("Model");
        model.transform().SetParent(&a.transform(), false);
        model.AddComponent<animation::Animator>(controller);
        a.mainModel = model;
    });
    Character({0, 0, 6});
    RunFrames(2);
    const animation::Animator& animator = *ai.animator;
    EXPECT_EQ(&animator.gameObject(), ai.mainModel.get());
    EXPECT_TRUE(ai.gameObject().GetComponent<Status>()->useMecanim);
    EXPECT_EQ(ai.gameObject().GetComponent<Status>()->mainModel.get(), ai.mainModel.get());
    EXPECT_TRUE(animator.GetBool("run"));
    ASSERT_TRUE(RunUntil([&] { return ai.freeze; }, 3));
    RunFrames(1);
    EXPECT_EQ(animator.currentState(), "Bite");
    ai.Flinch({});
    RunFrames(1);
    EXPECT_TRUE(animator.GetBool("hurt"));
    RunFor(0.3f);
    EXPECT_FALSE(animator.GetBool("hurt"));
    ai.ActivateSkill(ShotTemplate("Fireball"), 0.2f, 0.2f, "Howl", 10);
    RunFrames(1);
    EXPECT_EQ(animator.currentState(), "Howl");
}

TEST_F(AiNavMeshTest, WithLegacyClipsTheHurtClipPlaysOverTheOthers) {
    AiNavMesh& ai = Enemy({0, 0, 0});
    RunFrames(1);
    const animation::Animation& clips = *ai.gameObject().GetComponent<animation::Animation>();
    EXPECT_TRUE(clips.IsPlaying("idle"));
    EXPECT_EQ(clips.State("hurt")->layer, AiNavMesh::kHurtLayer);
    ai.Flinch({});
    RunFrames(1);
    EXPECT_TRUE(clips.IsPlaying("hurt"));
    EXPECT_EQ(ai.followState, State::Moving);
}

struct AimCase {
    const char* name;
    float pointHeight;  // of the attack point above the enemy
    bool aim;
    float aimAbove;  // the height aimed at, above the target's feet
};

class Aim : public AiNavMeshTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(Aim, TheAttackPointTurnsToTheTargetAndALittleUpWhenLevelsDiffer) {
    const AimCase& p = GetParam();
    AiNavMesh& ai = Enemy({0, 0, 0}, [&](AiNavMesh& a, Status&) {
        auto& muzzle = e.CreateObject("Muzzle");
        muzzle.transform().SetParent(&a.transform(), false);
        muzzle.transform().SetLocalPosition({0, p.pointHeight, 0});
        a.attackPoint = muzzle;
        a.aimAtTarget = p.aim;
    });
    engine::GameObject& target = Character({1, 0, 1.2f});
    ASSERT_TRUE(RunUntil([&] { return !shots.empty(); }, 2));
    ASSERT_TRUE(shots[0].bullet);
    const Vec3 from = ai.attackPoint->transform().position();
    const Vec3 shot = shots[0].bullet->transform().forward();
    EXPECT_NEAR((shots[0].bullet->transform().position() - from).Length(), 0, 1e-3f);
    if (p.aim) {
        const Vec3 aimAt = target.transform().position() + Vec3{0, p.aimAbove, 0};
        const Vec3 want = (aimAt - from).Normalized();
        EXPECT_NEAR((shot - want).Length(), 0, 1e-3f);
    } else {
        EXPECT_NEAR(shot.y, 0, 1e-3f);  // level, the way the enemy faces
    }
}

INSTANTIATE_TEST_SUITE_P(AiNavMesh, Aim,
                         ::testing::Values(AimCase{"Level", 0.2f, true, 0},
                                           AimCase{"Raised", 1, true, 0.8f},
                                           AimCase{"NoAim", 1, false, 0}),
                         CaseName<AimCase>);

// [SECTION] with real shots ----------------------------------------------------------------

// The enemy's shots as the game makes them: a flying projectile whose bullet status hurts the
// player's side.
class EnemyShots : public testing::ProjectileScene {
protected:
    EnemyShots() {
        nav::testing::AddGround(e);
        navWorld.Rebuild();
    }
    nav::NavWorld& navWorld = e.AddSubsystem<nav::NavWorld>(e);
};

TEST_F(EnemyShots, TheShotsOfAChasingEnemyHurtThePlayerWithItsAttack) {
    Status& player = Body("Player", {0, 0, 6}, 1000);
    auto& wolf = e.CreateObject("Wolf");
    wolf.AddComponentWith<Status>([](Status& s) { s.atk = 30; });
    wolf.AddComponent<nav::NavMeshAgent>();
    wolf.AddComponent<physics::CharacterController>();
    wolf.AddComponentWith<AiNavMesh>([](AiNavMesh& a) {
        a.bulletPrefab = ShotTemplate([](engine::GameObject& root) {
            root.AddComponentWith<BulletShotC>([](BulletShotC& shot) { shot.duration = 0.3f; });
        });
    });
    ASSERT_TRUE(RunUntil([&] { return player.health < 1000; }, 4));
    EXPECT_EQ(player.health % 30, 1000 % 30) << "each hit takes the enemy's attack";
    EXPECT_EQ(wolf.GetComponent<Status>()->health, 100) << "its own shots leave it unhurt";
}

// [SECTION] bad set-ups -----------------------------------------------------------------------

TEST_F(AiNavMeshTest, MissingPartsAreNamedInTheLogAndTheEnemyCarriesOn) {
    auto& go = e.CreateObject("Bare");
    go.AddComponentWith<AiNavMesh>([](AiNavMesh& a) { a.attackAnimation.clear(); });
    Character({0, 0, 1.5f});
    RunFor(2);
    EXPECT_EQ(LogCount("AiNavMesh on Bare: no NavMeshAgent"), 1);
    EXPECT_EQ(LogCount("AiNavMesh on Bare: no CharacterController"), 1);
    EXPECT_EQ(LogCount("AiNavMesh on Bare: no Status"), 1);
    EXPECT_EQ(LogCount("AiNavMesh on Bare: no bulletPrefab"), 1);
    // Every hit of a combo without clips is its first: the index starts over each time.
    EXPECT_GE(LogCount("AiNavMesh on Bare: no attack animation 0 of 0"), 2);
    EXPECT_EQ(LogCount("AiNavMesh on Bare: no attack animation 1 of 0"), 0);
    EXPECT_NE(go.GetComponent<audio::AudioSource>(), nullptr);
    EXPECT_FALSE(go.GetComponent<audio::AudioSource>()->playOnAwake());
}

TEST_F(AiNavMeshTest, AShotWithoutBulletStatusIsNamedInTheLog) {
    Enemy({0, 0, 0}, [](AiNavMesh& a, Status&) {
        a.bulletPrefab = engine::MakeTemplate("Rock", [](engine::GameObject&) {});
    });
    Character({0, 0, 1.5f});
    RunFor(1);
    EXPECT_GE(LogCount("AiNavMesh on Wolf: the bulletPrefab Rock has no BulletStatus"), 1);
}

TEST(AiModeSet, HoldsTheEnemysAttackDefaults) {
    const AiModeSet set;
    const AiNavMesh ai;
    EXPECT_EQ(set.approachDistance, ai.approachDistance);
    EXPECT_EQ(set.speed, ai.speed);
    EXPECT_EQ(set.attackAnimation.size(), 1u);
    EXPECT_EQ(set.attackCast, ai.attackCast);
    EXPECT_EQ(set.comboDelay, ai.comboDelay);
    EXPECT_EQ(set.attackDelay, ai.attackDelay);
}

}  // namespace
}  // namespace combat
