// The re-spawner: an enemy comes back at a random spawn point after the delay, a little off it
// towards positive x and z only, with exactly the template's name; then the re-spawner goes.
// Without spawn points it spawns nothing and goes after the delay and one second more.
#include "combat/RespawnMonsterC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace combat {
namespace {

using engine::GameObject;
using engine::Vec3;

class RespawnMonsterCTest : public SceneTest {
protected:
    // The template renames its root, as a kit character with a display name would: the copy
    // must still carry the template's name.
    const engine::TemplateRef wolf = engine::MakeTemplate("Wolf", [](GameObject& root) {
        root.SetTag("Enemy");
        root.SetName("Wolf(Clone)");
    });

    GameObject& Point(std::string name, Vec3 at, float yaw = 0) {
        GameObject& point = e.CreateObject(std::move(name));
        point.SetTag("SpawnPoint");
        point.transform().SetPosition(at);
        point.transform().SetRotation(engine::Quat::Euler(0, yaw, 0));
        return point;
    }

    engine::Handle<GameObject> Respawner(float delay = 3, engine::TemplateRef enemy = nullptr) {
        GameObject& go = e.CreateObject("Respawner");
        go.AddComponentWith<RespawnMonsterC>([&](RespawnMonsterC& r) {
            r.enemy = enemy ? enemy : wolf;
            r.delay = delay;
        });
        return engine::Handle<GameObject>(go);
    }

    std::size_t Enemies() const { return e.FindGameObjectsWithTag("Enemy").size(); }
};

TEST_F(RespawnMonsterCTest, TheEnemyComesBackAfterTheDelayThenTheRespawnerGoes) {
    const GameObject& point = Point("Den", {5, 2, -3}, 90);
    const auto respawner = Respawner();
    RunFor(2.9f);
    EXPECT_EQ(Enemies(), 0u) << "nothing before the delay";
    RunFor(0.2f);
    ASSERT_EQ(Enemies(), 1u);
    const GameObject& copy = *e.FindGameObjectsWithTag("Enemy").front();
    EXPECT_EQ(copy.name(), "Wolf");
    EXPECT_NEAR(copy.transform().position().y, 2, 1e-5f) << "on the point's height";
    EXPECT_TRUE(RotationNear(copy.transform().rotation(), point.transform().rotation()))
        << "turned as the point is";
    EXPECT_TRUE(respawner) << "it stays a second after the spawn";
    RunFor(1.0f);
    EXPECT_FALSE(respawner);
    EXPECT_EQ(Enemies(), 1u) << "only one enemy comes back";
}

TEST_F(RespawnMonsterCTest, WithoutSpawnPointsNothingSpawnsAndItIsRemovedAfterFourSeconds) {
    const auto respawner = Respawner();
    RunFor(3.9f);
    EXPECT_TRUE(respawner);
    RunFor(0.2f);
    EXPECT_FALSE(respawner);
    EXPECT_EQ(Enemies(), 0u);
    EXPECT_EQ(ErrorLogCount(), 0);
}

TEST_F(RespawnMonsterCTest, OffsetsStayOnThePositiveSidesWithinTheSpreadOverManySeeds) {
    const Vec3 at{-4, 0, 7};
    Point("Den", at);
    float lowest = 10, highest = 0;
    int apart = 0;  // seeds whose x and z offsets differ clearly: they are drawn apart
    constexpr int kSeeds = 200;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        e.random().Seed(static_cast<std::uint32_t>(seed));
        const auto respawner = Respawner(0.05f);
        RunFor(0.1f);
        const auto enemies = e.FindGameObjectsWithTag("Enemy");
        ASSERT_EQ(enemies.size(), 1u) << "seed " << seed;
        const Vec3 offset = enemies.front()->transform().position() - at;
        EXPECT_GE(offset.x, 0) << "seed " << seed;
        EXPECT_LE(offset.x, 10) << "seed " << seed;
        EXPECT_GE(offset.z, 0) << "seed " << seed;
        EXPECT_LE(offset.z, 10) << "seed " << seed;
        lowest = std::min({lowest, offset.x, offset.z});
        highest = std::max({highest, offset.x, offset.z});
        apart += std::abs(offset.x - offset.z) > 1 ? 1 : 0;
        e.Destroy(enemies.front());
        RunFor(1.0f);
        ASSERT_FALSE(respawner) << "seed " << seed;
    }
    EXPECT_LT(lowest, 1) << "the offsets spread over the whole range";
    EXPECT_GT(highest, 9);
    EXPECT_GT(apart, kSeeds / 2);
}

TEST_F(RespawnMonsterCTest, EverySpawnPointIsChosen) {
    const std::vector<Vec3> points{{0, 0, 0}, {100, 0, 0}, {200, 0, 0}};
    for (std::size_t i = 0; i < points.size(); ++i)
        Point("Den" + std::to_string(i), points[i]);
    std::map<int, int> chosen;  // by the hundreds of x
    for (int seed = 1; seed <= 90; ++seed) {
        e.random().Seed(static_cast<std::uint32_t>(seed));
        Respawner(0.05f);
        RunFor(0.1f);
        const auto enemies = e.FindGameObjectsWithTag("Enemy");
        ASSERT_EQ(enemies.size(), 1u);
        ++chosen[static_cast<int>(enemies.front()->transform().position().x / 100)];
        e.Destroy(enemies.front());
        RunFor(1.0f);
    }
    ASSERT_EQ(chosen.size(), 3u);
    for (const auto& [point, times] : chosen)
        EXPECT_GT(times, 15) << "point " << point << " is chosen about a third of the time";
}

TEST_F(RespawnMonsterCTest, AMissingTemplateIsLoggedAndTheRespawnerStillGoes) {
    Point("Den", {});
    GameObject& go = e.CreateObject("Respawner");
    go.AddComponent<RespawnMonsterC>();
    const engine::Handle<GameObject> respawner(go);
    RunFor(4.1f);
    EXPECT_EQ(ErrorLogCount("no enemy template"), 1);
    EXPECT_FALSE(respawner);
}

}  // namespace
}  // namespace combat
