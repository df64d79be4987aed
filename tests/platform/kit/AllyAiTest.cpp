// The ally AI: it walks with its master over the navigation mesh and stays a little behind
// it; the nearest living enemy within range draws it off, and from near enough it fires its
// projectile, armed as the "Ally" side's shot, once per cool-down.
#include "kit/AllyAi.h"

#include <gtest/gtest.h>

#include <vector>

#include "KitScene.h"
#include "engine/Engine.h"
#include "kit/BulletStatus.h"
#include "nav/NavMeshAgent.h"
#include "nav/NavSurface.h"
#include "nav/NavWorld.h"
#include "support/SceneRunner.h"

namespace kit {
namespace {

using engine::GameObject;
using engine::Vec3;

float Ground(Vec3 a, Vec3 b) {
    return engine::GroundDistance(a, b);
}

class AllyAiTest : public SceneTest {
protected:
    AllyAiTest() {
        GameObject& ground = e.CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<nav::NavSurface>().size = {80, 1, 80};
        nav.Rebuild();
        master.transform().SetPosition({0, 0, 0});
    }

    AllyAi& Ally(Vec3 at, bool withAgent = true) {
        GameObject& go = e.CreateObject("Ally");
        go.transform().SetPosition(at);
        if (withAgent)
            go.AddComponent<nav::NavMeshAgent>();
        auto& status = go.AddComponent<testing::RecordingStatus>();
        status.atk = 12;
        status.matk = 30;
        status.CalculateStatus();
        return go.AddComponentWith<AllyAi>([&](AllyAi& a) {
            a.master = engine::Handle<GameObject>(master);
            a.attackPrefab = shot;
        });
    }

    GameObject& Enemy(Vec3 at, const char* name = "Wolf") {
        GameObject& go = e.CreateObject(name);
        go.SetTag("Enemy");
        go.transform().SetPosition(at);
        go.AddComponent<testing::RecordingStatus>();
        return go;
    }

    std::vector<GameObject*> Shots() const {
        std::vector<GameObject*> shots;
        e.ForEachObject([&](GameObject& o) {
            if (o.name() == "Shot")
                shots.push_back(&o);
        });
        return shots;
    }

    nav::NavWorld& nav = e.AddSubsystem<nav::NavWorld>(e);
    GameObject& master = e.CreateObject("Master");
    const engine::TemplateRef shot = engine::MakeTemplate("Shot", [](GameObject& root) {
        root.AddComponentWith<BulletStatus>([](BulletStatus& b) { b.damage = 3; });
    });
};

TEST_F(AllyAiTest, IsTaggedAlly) {
    const AllyAi& ally = Ally({2, 0, -2});
    EXPECT_EQ(ally.gameObject().tag(), "Ally");
}

TEST_F(AllyAiTest, FollowsItsMasterAndKeepsALittleBehind) {
    AllyAi& ally = Ally({15, 0, 15});
    RunFor(8);
    const Vec3 at = ally.transform().position();
    EXPECT_LE(Ground(at, master.transform().position()), ally.followDistance * 1.5f + 0.3f);
    EXPECT_LT(at.z, master.transform().position().z) << "behind a master facing +z";

    // The master goes on and turns round: the ally comes after and stays on its back side.
    master.transform().SetPosition({-10, 0, 20});
    master.transform().SetRotation(engine::Quat::Euler(0, 180, 0));
    RunFor(10);
    const Vec3 now = ally.transform().position();
    EXPECT_LE(Ground(now, master.transform().position()), ally.followDistance * 1.5f + 0.3f);
    EXPECT_GT(now.z, 20) << "behind a master facing -z";
    EXPECT_TRUE(Shots().empty()) << "nothing to shoot at";
}

TEST_F(AllyAiTest, AnEnemyOutOfRangeIsLeftAlone) {
    AllyAi& ally = Ally({2, 0, -2});
    Enemy({30, 0, 0});
    RunFor(3);
    EXPECT_EQ(ally.target(), nullptr);
    EXPECT_TRUE(Shots().empty());
}

TEST_F(AllyAiTest, GoesForTheNearestEnemyAndFiresOncePerCoolDown) {
    AllyAi& ally = Ally({0, 0, -2});
    GameObject& near = Enemy({10, 0, -2}, "Near");
    Enemy({-11, 0, -2}, "Far");
    GameObject& fallen = Enemy({4, 0, -2}, "Fallen");
    fallen.GetComponent<Status>()->dead = true;

    ASSERT_TRUE(RunUntil([&] { return !Shots().empty(); }, 5));
    EXPECT_EQ(ally.target(), &near) << "the nearest living one";
    EXPECT_LE(engine::Distance(ally.transform().position(), near.transform().position()),
              ally.attackRange + 0.01f)
        << "it closed in before firing";

    GameObject& first = *Shots().front();
    const auto* bullet = first.GetComponent<BulletStatus>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->shooterTag, "Ally");
    EXPECT_EQ(bullet->shooter.get(), &ally.gameObject());
    EXPECT_EQ(bullet->totalDamage, 12 + 3) << "armed with the ally's attack";
    const Vec3 toEnemy =
        near.transform().position() + Vec3::Up() * ally.shotHeight - first.transform().position();
    EXPECT_GT(engine::Dot(first.transform().forward(), toEnemy.Normalized()), 0.99f)
        << "aimed at the enemy";

    RunFor(ally.attackCooldown - 0.1f);
    EXPECT_EQ(Shots().size(), 1u) << "not before the cool-down";
    RunFor(0.2f);
    EXPECT_EQ(Shots().size(), 2u);
    RunFor(ally.attackCooldown);
    EXPECT_EQ(Shots().size(), 3u);

    // The enemy gone, it goes back to its master.
    e.Destroy(&near);
    RunFor(0.1f);
    EXPECT_EQ(ally.target(), nullptr) << "the far one is out of range";
    RunFor(ally.attackCooldown * 2);
    EXPECT_EQ(Shots().size(), 3u);
}

TEST_F(AllyAiTest, AFrozenAllyNeitherWalksNorFires) {
    AllyAi& ally = Ally({0, 0, -2});
    Enemy({5, 0, -2});
    ally.gameObject().GetComponent<Status>()->freeze = true;
    master.transform().SetPosition({20, 0, 20});
    RunFor(3);
    EXPECT_TRUE(Shots().empty());
    EXPECT_LT(Ground(ally.transform().position(), {0, 0, -2}), 0.1f);
    ally.gameObject().GetComponent<Status>()->freeze = false;
    RunFor(0.5f);
    EXPECT_EQ(Shots().size(), 1u) << "it fights again once the freeze ends";
}

TEST_F(AllyAiTest, WithoutAnAgentOrAProjectileItLogsOnceAndDoesNotCrash) {
    Ally({0, 0, -2}, false);
    RunFor(1);
    EXPECT_EQ(ErrorLogCount("has no NavMeshAgent"), 1);

    AllyAi& unarmed = Ally({0, 0, 2});
    unarmed.attackPrefab = nullptr;
    Enemy({3, 0, 2});
    RunFor(4);
    EXPECT_EQ(ErrorLogCount("has no attack projectile"), 1);
    EXPECT_TRUE(Shots().empty());
}

}  // namespace
}  // namespace kit
