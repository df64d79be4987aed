// The mesh built from the scene's boxes: where it is walkable, and the queries on it.
#include <gtest/gtest.h>

#include <cmath>

#include "NavFixture.h"

namespace nav::testing {
namespace {

using NavMeshBuild = NavFixture;

TEST_F(NavMeshBuild, NoSurfaceMeansNoMeshAndEmptyQueries) {
    AddBox<nav::NavObstacle>(e, "Rock", {0, 1, 0}, {2, 2, 2});
    world.Rebuild();
    EXPECT_EQ(world.mesh(), nullptr);
    EXPECT_FALSE(world.SamplePosition({0, 0, 0}, 100));
    EXPECT_FALSE(world.ClosestPoint({0, 0, 0}));
    EXPECT_TRUE(world.FindPath({-5, 0, 0}, {5, 0, 0}).empty());
    EXPECT_EQ(ErrorLogCount(), 0) << "a scene without ground is not an error by itself";
}

TEST_F(NavMeshBuild, FlatGroundIsWalkableUpToTheAgentRadiusFromItsEdge) {
    AddGround(e, 40);
    world.Rebuild();
    ASSERT_NE(world.mesh(), nullptr);
    EXPECT_GT(world.mesh()->polyCount(), 0);

    const auto centre = world.SamplePosition({3, 0.5f, -4}, 1);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 3, 1e-3);
    EXPECT_NEAR(centre->z, -4, 1e-3);
    EXPECT_GE(centre->y, 0.0f) << "the mesh lies on the ground's top face";
    EXPECT_LE(centre->y, 0.1f);

    // The edge is 20 m out; the mesh stops one radius and up to a cell short of it.
    const auto edge = world.ClosestPoint({30, 0, 0});
    ASSERT_TRUE(edge);
    EXPECT_GT(edge->x, 20 - 0.5f - 0.6f);
    EXPECT_LT(edge->x, 19.6f);
    EXPECT_EQ(ErrorLogCount(), 0);
}

TEST_F(NavMeshBuild, SamplePositionRespectsItsRadiusAndRefusesBadInput) {
    AddGround(e, 40);
    world.Rebuild();
    EXPECT_TRUE(world.SamplePosition({0, 2.5f, 0}, 3));
    EXPECT_FALSE(world.SamplePosition({0, 2.5f, 0}, 2)) << "2.5 m above, out of reach";
    EXPECT_FALSE(world.SamplePosition({25, 0, 0}, 5)) << "5.5 m beyond the walkable edge";
    EXPECT_FALSE(world.SamplePosition({NAN, 0, 0}, 5));
    EXPECT_FALSE(world.SamplePosition({0, 0, 0}, -1));
    EXPECT_FALSE(world.SamplePosition({0, 0, 0}, INFINITY));
    EXPECT_FALSE(world.ClosestPoint({0, INFINITY, 0}));
}

// Points that must not be on the mesh: inside obstacles, on their tops, inside thick ground.
struct Blocked {
    const char* what;
    Vec3 point;
};

class NavMeshSolids : public NavFixture, public ::testing::WithParamInterface<Blocked> {};

TEST_P(NavMeshSolids, HaveNoWalkableSpaceInOrOnThem) {
    AddGround(e, 40);
    // AddBox takes a centre and a full size, so Tall spans y = 0 to 3 and Low y = 0 to 0.3, both
    // resting on the ground.
    AddBox<nav::NavObstacle>(e, "Tall", {-10, 1.5f, 0}, {6, 3, 6});   // taller than an agent
    AddBox<nav::NavObstacle>(e, "Low", {8, 0.15f, 0}, {3, 0.3f, 3});  // a step an agent could climb
    AddBox<nav::NavSurface>(e, "Block", {0, 1.5f, 10}, {6, 3, 6});    // ground 3 m thick
    AddBox<nav::NavObstacle>(e, "Turned", {0, 1, -10}, {8, 2, 1}, 45);
    world.Rebuild();
    ASSERT_NE(world.mesh(), nullptr);
    const Blocked& c = GetParam();
    // The 0.4 radius matters most for the low obstacle: from its top at y = 0.3 the floor below is
    // within reach, so a mesh left under the box would be caught. Open floor is at least 1.5 m to
    // the side and cannot give a false hit.
    EXPECT_FALSE(world.SamplePosition(c.point, 0.4f)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Points, NavMeshSolids,
                         ::testing::Values(Blocked{"floor inside a tall obstacle", {-10, 0, 0}},
                                           Blocked{"top of a tall obstacle", {-10, 3, 0}},
                                           Blocked{"top of a low obstacle", {8, 0.3f, 0}},
                                           Blocked{"floor under a low obstacle", {8, 0, 0}},
                                           Blocked{"floor inside thick ground", {0, 0, 10}},
                                           Blocked{"middle of a turned obstacle", {0, 0, -10}}));

TEST_F(NavMeshBuild, ATurnedObstacleBlocksItsOwnOutlineNotItsBoundingBox) {
    AddGround(e, 40);
    // 8 m long; turned 45 degrees its long side runs from (-2.8, 2.8) to (2.8, -2.8).
    AddBox<nav::NavObstacle>(e, "Turned", {0, 1, 0}, {8, 2, 1}, 45);
    world.Rebuild();
    // 2.2 on both axes is about 3.1 m from the centre, short of the box's 4 m half length. Blocked
    // points here and open ones on the other diagonal also fix the sense of the turn: rotated the
    // other way, the two pairs would swap.
    EXPECT_FALSE(world.SamplePosition({2.2f, 0, -2.2f}, 0.4f)) << "along the box";
    EXPECT_FALSE(world.SamplePosition({-2.2f, 0, 2.2f}, 0.4f)) << "along the box";
    // Inside the axis-aligned bounds of the turned box, but 3 m beside the box itself.
    EXPECT_TRUE(world.SamplePosition({2.2f, 0, 2.2f}, 0.2f));
    EXPECT_TRUE(world.SamplePosition({-2.2f, 0, -2.2f}, 0.2f));
}

TEST_F(NavMeshBuild, TheTopOfThickGroundIsWalkable) {
    AddGround(e, 40);
    AddBox<nav::NavSurface>(e, "Block", {0, 1.5f, 10}, {6, 3, 6});
    world.Rebuild();
    // The block's top is at 1.5 + 1.5 = 3. A radius of 0.5 can't reach the ground 3 m below, so a
    // hit has to be on the block itself.
    const auto top = world.SamplePosition({0, 3, 10}, 0.5f);
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->y, 3, 0.25);
}

TEST_F(NavMeshBuild, ARampLeadsOntoAPlatformAStepTooHighDoesNot) {
    AddGround(e, 40);
    // A platform 2 m high; its top face from x = 4 to 12.
    AddBox<nav::NavSurface>(e, "Platform", {8, 1, 0}, {8, 2, 6});
    const Vec3 onTop{8, 2, 0};
    const Vec3 start{-10, 0, 0};

    world.Rebuild();
    const auto blocked = world.FindPath(start, onTop);
    ASSERT_FALSE(blocked.empty());
    EXPECT_LT(blocked.back().y, 0.5f) << "without a ramp the path ends on the ground";

    // A 6 m ramp tilted about 20 degrees, its top edge meeting the platform's at x = 4.
    auto& ramp = AddBox<nav::NavSurface>(e, "Ramp", {1.2f, 0.9f, 0}, {6, 0.2f, 4});
    // With sin 20 = 0.342 and cos 20 = 0.940, the ramp's top face ends at x = 1.2 + 2.82 - 0.03 =
    // 3.99, y = 0.9 + 1.03 + 0.09 = 2.02, level with the platform. Its lower end comes to y =
    // -0.03, just under the ground, so there is no step at either end. Changing the angle, length
    // or centre alone would break that fit.
    ramp.transform().SetRotation(engine::Quat::Euler(0, 0, 20));
    world.Rebuild();
    const auto path = world.FindPath(start, onTop);
    ASSERT_FALSE(path.empty());
    EXPECT_NEAR(path.back().x, onTop.x, 0.1);
    EXPECT_NEAR(path.back().y, onTop.y, 0.25);
}

TEST_F(NavMeshBuild, PathsGoAroundObstacles) {
    AddGround(e, 40);
    AddBox<nav::NavObstacle>(e, "Wall", {0, 1, 0}, {1, 2, 16});
    world.Rebuild();
    const auto path = world.FindPath({-6, 0, 0}, {6, 0, 0});
    ASSERT_GE(path.size(), 3u) << "a straight line would cross the wall";
    EXPECT_NEAR(path.front().x, -6, 1e-3);
    EXPECT_NEAR(path.back().x, 6, 1e-3);
    for (const Vec3& corner : path) {
        // The wall's half extents, 0.5 and 8, are widened by 0.3. That is less than the agent
        // radius, so a corner shifted a little by the grid still passes while one hugging the wall
        // fails.
        const bool inWall = std::abs(corner.x) < 0.5f + 0.3f && std::abs(corner.z) < 8 + 0.3f;
        EXPECT_FALSE(inWall) << corner.x << ", " << corner.z;
    }
    float maxZ = 0;
    for (const Vec3& corner : path)
        maxZ = std::max(maxZ, std::abs(corner.z));
    EXPECT_GT(maxZ, 8.3f) << "the path turns round an end of the wall";
}

TEST_F(NavMeshBuild, AnUnreachableGoalGivesAPathToTheNearestReachablePoint) {
    AddGround(e, 40);
    AddBox<nav::NavSurface>(e, "Island", {0, 5.5f, 0}, {6, 1, 6});  // 6 m up, no way there
    world.Rebuild();
    // The island's top is at 5.5 + 0.5 = 6, exactly the goal's height. A last point below 0.5
    // shows that the path ended on the ground and wasn't joined to the island.
    const auto path = world.FindPath({-15, 0, 0}, {0, 6, 0});
    ASSERT_FALSE(path.empty());
    EXPECT_LT(path.back().y, 0.5f);
}

TEST_F(NavMeshBuild, BoxesThatAreNotFiniteAreLeftOutWithALogLine) {
    AddGround(e, 40);
    AddBox<nav::NavObstacle>(e, "Broken", {0, 1, 0}, {NAN, 2, 2});
    world.Rebuild();
    ASSERT_NE(world.mesh(), nullptr);
    EXPECT_EQ(ErrorLogCount("'Broken'"), 1);
    EXPECT_TRUE(world.SamplePosition({0, 0, 0}, 0.2f)) << "the broken obstacle blocks nothing";
}

TEST_F(NavMeshBuild, DisabledAndInactiveBoxesAreIgnored) {
    AddGround(e, 40);
    // Two separate switches: the component is disabled here, while for the next box its whole game
    // object is inactive. Both are set before Rebuild, which has to skip either.
    AddBox<nav::NavObstacle>(e, "Off", {5, 1, 0}, {2, 2, 2}).SetEnabled(false);
    AddBox<nav::NavObstacle>(e, "Hidden", {-5, 1, 0}, {2, 2, 2}).gameObject().SetActive(false);
    world.Rebuild();
    EXPECT_TRUE(world.SamplePosition({5, 0, 0}, 0.2f));
    EXPECT_TRUE(world.SamplePosition({-5, 0, 0}, 0.2f));
}

TEST_F(NavMeshBuild, AnAreaWiderThanTheGridLimitStillBuildsWithCoarserCells) {
    nav::NavSettings small;
    // 40 m over 134 cells means a normal cell of about 0.3 m. Held to 64 cells, each has to cover
    // at least 40 / 64 = 0.625 m.
    small.maxGridSide = 64;  // 40 m would need 134 cells a side
    engine::Engine coarse;
    // The settings go in when the subsystem is added, so the test uses an engine of its own
    // instead of the fixture's.
    auto& w = coarse.AddSubsystem<nav::NavWorld>(coarse, small);
    AddGround(coarse, 40);
    w.Rebuild();
    ASSERT_NE(w.mesh(), nullptr);
    EXPECT_TRUE(w.SamplePosition({10, 0, 10}, 0.5f));
    EXPECT_TRUE(coarse.log().Contains("cell size raised"));
}

// An engine without the navigation world the fixture adds.
using NavMeshScenes = SceneTest;

TEST_F(NavMeshScenes, TheMeshIsRebuiltWhenASceneLoads) {
    auto& world = e.AddSubsystem<nav::NavWorld>(e);
    e.RegisterScene("Walled", [](engine::Engine& s) {
        AddGround(s, 40);
        AddBox<nav::NavObstacle>(s, "Wall", {0, 1, 0}, {1, 2, 16});
    });
    e.RegisterScene("Wide", [](engine::Engine& s) { AddGround(s, 80); });
    e.RegisterScene("Empty", [](engine::Engine& s) { s.CreateObject("Sky"); });

    e.StartIn("Walled");
    EXPECT_GE(world.FindPath({-6, 0, 0}, {6, 0, 0}).size(), 3u);
    EXPECT_FALSE(world.SamplePosition({30, 0, 0}, 0.5f));

    e.LoadScene("Wide");
    RunFrames(1);
    EXPECT_EQ(world.FindPath({-6, 0, 0}, {6, 0, 0}).size(), 2u) << "the wall went with its scene";
    EXPECT_TRUE(world.SamplePosition({30, 0, 0}, 0.5f));

    e.LoadScene("Empty");
    RunFrames(1);
    EXPECT_EQ(world.mesh(), nullptr);
}

}  // namespace
}  // namespace nav::testing
