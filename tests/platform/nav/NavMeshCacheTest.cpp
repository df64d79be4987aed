// The meshes kept for the run: the same boxes and settings again take the mesh built the first
// time; any change to them builds anew, and the new mesh shows the change.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "NavFixture.h"
#include "engine/Statics.h"
#include "nav/NavMeshCache.h"
#include "support/NamedCase.h"

namespace nav::testing {
namespace {

// Ground 40 m square with a rock standing on it at x = 5; the rock.
nav::NavObstacle& AddGroundAndRock(engine::Engine& e) {
    AddGround(e, 40);
    return AddBox<nav::NavObstacle>(e, "Rock", {5, 1, 0}, {2, 2, 2});
}

class NavMeshCacheTest : public NavFixture {
protected:
    nav::NavObstacle& rock = AddGroundAndRock(e);

    bool Walkable(Vec3 point) const { return world.SamplePosition(point, 0.3f).has_value(); }
};

TEST_F(NavMeshCacheTest, TheSameBoxesAgainShareTheMeshBuiltFirst) {
    world.Rebuild();
    ASSERT_NE(world.mesh(), nullptr);
    const nav::NavMesh* first = world.mesh();
    world.Rebuild();
    EXPECT_EQ(world.mesh(), first);

    // Another run of the same scene (a scene loaded again builds its boxes anew).
    engine::Engine again;
    auto& otherWorld = again.AddSubsystem<nav::NavWorld>(again);
    AddGroundAndRock(again);
    otherWorld.Rebuild();
    EXPECT_EQ(otherWorld.mesh(), first);
    EXPECT_EQ(nav::NavMeshCache::builds(), 1);
}

struct ChangeCase {
    const char* name;
    std::function<void(engine::Engine&, nav::NavObstacle& rock)> change;
    Vec3 probe;
    bool walkableAfter;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class NavMeshCacheChange : public NavMeshCacheTest,
                           public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(NavMeshCacheChange, BuildsAnewAndTheMeshShowsIt) {
    const ChangeCase& c = GetParam();
    world.Rebuild();
    ASSERT_EQ(Walkable(c.probe), !c.walkableAfter) << "before the change";
    c.change(e, rock);
    world.Rebuild();
    EXPECT_EQ(nav::NavMeshCache::builds(), 2);
    EXPECT_EQ(Walkable(c.probe), c.walkableAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NavMeshCacheChange,
    ::testing::Values(ChangeCase{"TheRockMoved",
                                 [](engine::Engine&, nav::NavObstacle& r) {
                                     r.transform().SetPosition({-5, 1, 0});
                                 },
                                 {-5, 0, 0},
                                 false},
                      ChangeCase{"TheRockResized",
                                 [](engine::Engine&, nav::NavObstacle& r) {
                                     r.size = {8, 2, 8};
                                 },
                                 {8, 0, 3},
                                 false},
                      ChangeCase{"TheRockDisabled",
                                 [](engine::Engine&, nav::NavObstacle& r) { r.SetEnabled(false); },
                                 {5, 0, 0},
                                 true},
                      ChangeCase{"ARockAdded",
                                 [](engine::Engine& e, nav::NavObstacle&) {
                                     AddBox<nav::NavObstacle>(e, "Rock2", {-8, 1, 4}, {2, 2, 2});
                                 },
                                 {-8, 0, 4},
                                 false},
                      ChangeCase{"TheGroundGrown",
                                 [](engine::Engine& e, nav::NavObstacle&) { AddGround(e, 80); },
                                 {30, 0, 0},
                                 true}),
    CaseName<ChangeCase>);

TEST_F(NavMeshCacheTest, OtherSettingsBuildTheirOwnMesh) {
    world.Rebuild();
    nav::NavSettings wider;
    wider.agentRadius = 1.5f;
    engine::Engine other;
    auto& otherWorld = other.AddSubsystem<nav::NavWorld>(other, wider);
    AddGroundAndRock(other);
    otherWorld.Rebuild();
    EXPECT_EQ(nav::NavMeshCache::builds(), 2);
    EXPECT_TRUE(world.SamplePosition({7, 0, 0}, 0.3f)) << "half a metre off the rock";
    EXPECT_FALSE(otherWorld.SamplePosition({7, 0, 0}, 0.3f)) << "closer than the wider radius";
}

TEST_F(NavMeshCacheTest, ARestartEmptiesIt) {
    world.Rebuild();
    engine::ResetAllStatics();
    EXPECT_EQ(nav::NavMeshCache::builds(), 0);
    world.Rebuild();
    EXPECT_EQ(nav::NavMeshCache::builds(), 1);
    EXPECT_TRUE(Walkable({0, 0, 0}));
}

// A build that logs (here: the grid would be too fine for the area, so the cells grow) logs
// the same line when its mesh is taken again.
TEST_F(NavMeshCacheTest, WhatTheBuildLoggedIsLoggedAgainOnReuse) {
    nav::NavSettings coarse;
    coarse.maxGridSide = 50;
    for (int visit = 1; visit <= 2; ++visit) {
        engine::Engine run;
        auto& coarseWorld = run.AddSubsystem<nav::NavWorld>(run, coarse);
        AddGround(run, 40);
        coarseWorld.Rebuild();
        EXPECT_EQ(run.log().Count("cell size raised"), 1) << "visit " << visit;
    }
    EXPECT_EQ(nav::NavMeshCache::builds(), 1);
}

}  // namespace
}  // namespace nav::testing
