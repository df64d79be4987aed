#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PhysicsScene.h"
#include "support/VecNear.h"

namespace {

using engine::Ray;
using engine::Vec3;
using physics::QueryTriggers;

constexpr float kTol = 1e-4f;

class Queries : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so colliders and log lines do not carry over.
    PhysicsScene s;
};

TEST_F(Queries, RaycastReportsTheNearestOfSeveral) {
    // Added in the order far, near, middle, so that neither the first nor the last one added is
    // the right answer by chance.
    s.Box("Far", {0, 0, 15}).gameObject().SetTag("Wall");
    s.Box("Near", {0, 0, 5}).gameObject().SetTag("Enemy");
    s.Box("Middle", {0, 0, 10}).gameObject().SetTag("Target");

    const auto hit = s.world.Raycast(Ray{{0, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    // Tested before use because the object reference in a hit can read as absent.
    ASSERT_TRUE(hit->gameObject);
    EXPECT_EQ(hit->gameObject->name(), "Near");
    EXPECT_TRUE(hit->collider->gameObject().CompareTag("Enemy"));
    // The unit box at z = 5 has its front face at 5 - 0.5.
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);
    EXPECT_TRUE(VecNear(hit->point, {0, 0, 4.5f}));
    EXPECT_TRUE(VecNear(hit->normal, {0, 0, -1}));

    // Unlike overlap results, which keep the order of enabling, these come sorted by distance
    // along the ray.
    const auto all = s.world.RaycastAll(Ray{{0, 0, 0}, {0, 0, 1}});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject->name(), "Near");
    EXPECT_EQ(all[1].gameObject->name(), "Middle");
    EXPECT_EQ(all[2].gameObject->name(), "Far");

    EXPECT_FALSE(s.world.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 4.4f)) << "beyond the distance";
    EXPECT_TRUE(s.world.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 4.5f)) << "the end counts";
    EXPECT_FALSE(s.world.Raycast(Ray{{0, 0, 0}, {0, 0, -1}})) << "nothing behind";
}

struct ShapeRayCase {
    const char* name;
    std::function<void(PhysicsScene&)> build;  // one collider named "X" ahead on +z
    float distance;
    Vec3 normal;
};

class RayAgainstShapes : public ::testing::TestWithParam<ShapeRayCase> {};

TEST_P(RayAgainstShapes, HitsTheSurfaceWithItsNormal) {
    PhysicsScene s;
    GetParam().build(s);
    s.world.SyncTransforms();  // the builders turn and scale after the collider is enabled
    // Distance is in world units, not in multiples of the direction: with a direction of length 2
    // the plain sphere is still expected at 9, not at 4.5.
    const auto hit = s.world.Raycast(Ray{{0, 0, 0}, {0, 0, 2}});  // not unit: normalised
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, GetParam().distance, kTol);
    EXPECT_TRUE(VecNear(hit->normal, GetParam().normal));
    // The ray runs along the z axis from the origin, so the hit point's z equals the distance.
    EXPECT_TRUE(VecNear(hit->point, {0, 0, GetParam().distance}));
}

// The expected distance is 10 minus how far the shape reaches back along z. The end-on capsule of
// height 4 reaches 2, tips included, giving 8. The box moved by -1 reaches 1 + 0.5, giving 8.5.
// The box turned by 30 degrees is met on a slanted face, 0.5 / cos 30 = 0.577 from its centre
// along the ray, giving 9.423.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayAgainstShapes,
    ::testing::Values(
        ShapeRayCase{"Sphere",
                     [](PhysicsScene& s) {
                         s.Sphere("X", {0, 0, 10}, 1);
                     },
                     9,
                     {0, 0, -1}},
        ShapeRayCase{"ScaledSphere",
                     [](PhysicsScene& s) {
                         // A sphere stays round under uneven scale and takes the largest factor:
                         // radius 1 times 3 puts the surface at 10 - 3 = 7, although the scale
                         // along the ray is only 2.
                         s.Sphere("X", {0, 0, 10}, 1).transform().SetLocalScale({1, 3, 2});
                     },
                     7,
                     {0, 0, -1}},
        ShapeRayCase{
            "CapsuleAcross",
            [](PhysicsScene& s) {
                auto& c = s.Object("X", {0, 0, 10}).AddComponent<physics::CapsuleCollider>();
                // Lying along x, the capsule shows the ray its side, so the default radius of 0.5
                // decides the distance and not its height.
                c.SetDirection(physics::CapsuleDirection::X);
            },
            9.5f,
            {0, 0, -1}},
        ShapeRayCase{
            "CapsuleEndOn",
            [](PhysicsScene& s) {
                auto& c = s.Object("X", {0, 0, 10}).AddComponent<physics::CapsuleCollider>();
                c.SetDirection(physics::CapsuleDirection::Z);
                c.SetHeight(4);
            },
            8,
            {0, 0, -1}},
        ShapeRayCase{"BoxWithCenterOffset",
                     [](PhysicsScene& s) {
                         s.Box("X", {0, 0, 10}).SetCenter({0, 0, -1});
                     },
                     8.5f,
                     {0, 0, -1}},
        ShapeRayCase{"TurnedBox",
                     [](PhysicsScene& s) {
                         s.Box("X", {0, 0, 10}).transform().SetEulerAngles({0, 30, 0});
                     },
                     10 - 0.5f / std::cos(30 * engine::kDeg2Rad),
                     {-0.5f, 0, -std::cos(30 * engine::kDeg2Rad)}},
        ShapeRayCase{"Controller",
                     [](PhysicsScene& s) {
                         // No separate collider is added: the controller itself is what the ray
                         // finds.
                         s.Object("X", {0, 0, 10}).AddComponent<physics::CharacterController>();
                     },
                     9.5f,
                     {0, 0, -1}}),
    CaseName<ShapeRayCase>);

TEST_F(Queries, ARayStartingInsideAColliderDoesNotHitIt) {
    // The box spans -2 to 2 around the ray's start. Its far wall at z = 2 must not be reported
    // either, so the first hit is the sphere.
    s.Box("Around", {0, 0, 0}, {4, 4, 4});
    s.Sphere("Ahead", {0, 0, 10});
    const auto hit = s.world.Raycast(Ray{{0, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), "Ahead");
}

TEST_F(Queries, TriggersAreSeenUnlessIgnored) {
    s.Box("Zone", {0, 0, 5}, {1, 1, 1}, true);
    s.Box("Wall", {0, 0, 10});
    EXPECT_EQ(s.world.Raycast(Ray{{0, 0, 0}, {0, 0, 1}})->gameObject->name(), "Zone");
    // The distance is spelled out only because the trigger setting comes after it in the argument
    // list; 100 is well past the wall.
    EXPECT_EQ(
        s.world.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100, QueryTriggers::Ignore)->gameObject->name(),
        "Wall");
    EXPECT_EQ(s.world.OverlapSphere({0, 0, 5}, 1).size(), 1u);
    EXPECT_TRUE(s.world.OverlapSphere({0, 0, 5}, 1, QueryTriggers::Ignore).empty());
}

TEST_F(Queries, AnEndlessRayReachesFarCollidersAndHugeOnes) {
    // At a height of 10 the ray passes clear above the ground box, whose top lies at y = 0, so the
    // distant sphere is the only thing in its way.
    s.Sphere("Far", {0, 10, 5000}, 1);
    s.Box("Ground", {0, -1, 0}, {5000, 2, 5000});  // covers too many cells for the grid
    const auto ahead = s.world.Raycast(Ray{{0, 10, 0}, {0, 0, 1}});
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->gameObject->name(), "Far");
    // The ground reaches 2500 to each side, so this point far from its centre is still above it,
    // 10 units over the top.
    const auto down = s.world.Raycast(Ray{{1000, 10, 1000}, {0, -1, 0}});
    ASSERT_TRUE(down);
    EXPECT_EQ(down->gameObject->name(), "Ground");
    EXPECT_FLOAT_EQ(down->distance, 10);
}

TEST_F(Queries, LinecastSeesOnlyWhatLiesBetweenItsEnds) {
    s.Box("Between", {0, 0, 5});
    s.Box("Beyond", {0, 0, 20});
    EXPECT_EQ(s.world.Linecast({0, 0, 0}, {0, 0, 30})->gameObject->name(), "Between");
    EXPECT_EQ(s.world.Linecast({0, 0, 30}, {0, 0, 0})->gameObject->name(), "Beyond");
    EXPECT_FALSE(s.world.Linecast({0, 0, 0}, {0, 0, 4}));
    EXPECT_FALSE(s.world.Linecast({0, 0, 7}, {0, 0, 7})) << "a line of no length hits nothing";
    EXPECT_EQ(s.ErrorLogCount(), 0);
}

TEST_F(Queries, ResultsKeepTheOrderCollidersWereEnabledIn) {
    // All three lie at the same distance from the query's centre, so distance cannot explain the
    // order of the results.
    s.Sphere("A", {2, 0, 0});
    s.Sphere("B", {-2, 0, 0});
    s.Sphere("C", {0, 2, 0});
    const auto found = s.world.OverlapSphere({0, 0, 0}, 3);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->gameObject().name(), "A");
    EXPECT_EQ(found[1]->gameObject().name(), "B");
    EXPECT_EQ(found[2]->gameObject().name(), "C");
}

TEST_F(Queries, AFilteredSphereQueryKeepsOnlyWhatItAcceptsInEnableOrder) {
    s.Sphere("Wolf", {1, 0, 0});
    s.Sphere("Rider", {-2, 0, 0});
    s.Sphere("Crow", {0, 1, 0});
    s.Sphere("Foal", {0, 0, 2});
    s.Sphere("FarRider", {0, 0, 9});
    const auto named = [](const physics::Collider& c) {
        const std::string& name = c.gameObject().name();
        return name == "Rider" || name == "Foal" || name == "FarRider";
    };
    const auto found = s.world.OverlapSphere({0, 0, 0}, 3, named);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->gameObject().name(), "Rider");
    EXPECT_EQ(found[1]->gameObject().name(), "Foal");
    EXPECT_EQ(s.world.OverlapSphere({0, 0, 0}, 3, nullptr).size(), 4u) << "no filter keeps all";
}

// Each case: one collider named "X"; a sphere query at the origin with `radius`.
struct OverlapCase {
    const char* name;
    std::function<void(PhysicsScene&)> build;
    float radius;
    bool found;
};

class OverlapEdge : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapEdge, CountsTheEdgeAsInside) {
    PhysicsScene s;
    GetParam().build(s);
    // The turned box is rotated after its collider was added, so the world has to take in the new
    // transform before the query.
    s.world.SyncTransforms();
    EXPECT_EQ(s.world.OverlapSphere({0, 0, 0}, GetParam().radius).size(),
              GetParam().found ? 1u : 0u);
}

// The nearest point is at x = 3 - 1 = 2.
const auto kSphereAt3 = [](PhysicsScene& s) { s.Sphere("X", {3, 0, 0}, 1); };
const auto kBoxAt3 = [](PhysicsScene& s) { s.Box("X", {3, 0, 0}, {2, 2, 2}); };
const auto kBoxCorner = [](PhysicsScene& s) { s.Box("X", {4, 3, 0}, {2, 2, 2}); };  // (3, 2, 0)
const auto kTurnedBox = [](PhysicsScene& s) {
    s.Box("X", {4, 0, 0}, {2, 2, 2}).transform().SetEulerAngles({0, 45, 0});  // corner at 4-√2
};
// With the default radius of 0.5 the side comes nearest at x = 2 - 0.5 = 1.5; the added height
// only lengthens it along y.
const auto kCapsuleSide = [](PhysicsScene& s) {
    s.Object("X", {2, 0, 0}).AddComponent<physics::CapsuleCollider>().SetHeight(3);
};
const auto kCapsuleTip = [](PhysicsScene& s) {
    s.Object("X", {0, 3, 0}).AddComponent<physics::CapsuleCollider>();  // bottom at y = 2
};

// Pairs of cases bracket an edge from both sides. Exact radii are used where the edge is at a
// round value; the turned box has its corner at 4 - 1.41421 = 2.58579, so 2.5872 and 2.5852 lie
// just either side and leave room for rounding. A radius of 0 is valid and asks which colliders
// contain the point, surface included.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapEdge,
    ::testing::Values(OverlapCase{"SphereTouching", kSphereAt3, 2.0f, true},
                      OverlapCase{"SphereJustApart", kSphereAt3, 1.999f, false},
                      OverlapCase{"BoxFaceTouching", kBoxAt3, 2.0f, true},
                      OverlapCase{"BoxFaceJustApart", kBoxAt3, 1.999f, false},
                      OverlapCase{"BoxCornerTouching", kBoxCorner, std::sqrt(13.0f), true},
                      OverlapCase{"BoxCornerJustApart", kBoxCorner, 3.6f, false},
                      OverlapCase{"TurnedBoxCornerInside", kTurnedBox, 2.5872f, true},
                      OverlapCase{"TurnedBoxCornerApart", kTurnedBox, 2.5852f, false},
                      OverlapCase{"CapsuleSideTouching", kCapsuleSide, 1.5f, true},
                      OverlapCase{"CapsuleSideJustApart", kCapsuleSide, 1.499f, false},
                      OverlapCase{"CapsuleTipTouching", kCapsuleTip, 2.0f, true},
                      OverlapCase{"CapsuleTipJustApart", kCapsuleTip, 1.999f, false},
                      OverlapCase{"PointInsideABox",
                                  [](PhysicsScene& s) {
                                      s.Box("X", {0, 0, 0}, {2, 2, 2});
                                  },
                                  0.0f, true},
                      OverlapCase{"PointOnASphere",
                                  [](PhysicsScene& s) {
                                      s.Sphere("X", {1, 0, 0}, 1);
                                  },
                                  0.0f, true}),
    CaseName<OverlapCase>);

TEST_F(Queries, MovedStaticCollidersAreFoundWhereTheyAreAfterAStep) {
    auto& post = s.Box("Post", {0, 0, 0});
    post.transform().SetPosition({50, 0, 0});
    s.world.SyncTransforms();
    EXPECT_TRUE(s.world.OverlapSphere({0, 0, 0}, 1).empty());
    EXPECT_EQ(s.world.OverlapSphere({50, 0, 0}, 1).size(), 1u);

    post.transform().SetPosition({-50, 0, 0});
    s.RunFrames(2);
    EXPECT_TRUE(s.world.OverlapSphere({50, 0, 0}, 1).empty());
    EXPECT_EQ(s.world.Raycast(Ray{{-50, 10, 0}, {0, -1, 0}})->gameObject->name(), "Post");

    post.SetSize({1, 1, 30});
    EXPECT_EQ(s.world.OverlapSphere({-50, 0, 14}, 1).size(), 1u) << "size changes apply at once";
}

TEST_F(Queries, DisabledAndInactiveCollidersAreNotFound) {
    auto& a = s.Sphere("A", {0, 0, 0});
    auto& b = s.Sphere("B", {0, 0, 1});
    // Two ways to leave the world: the first collider is switched off itself, the second through
    // its whole object.
    a.SetEnabled(false);
    b.gameObject().SetActive(false);
    EXPECT_TRUE(s.world.OverlapSphere({0, 0, 0}, 5).empty());
    EXPECT_FALSE(s.world.Raycast(Ray{{0, 0, -5}, {0, 0, 1}}));
    b.gameObject().SetActive(true);
    // Only B returns. A was disabled as a component, and nothing has enabled it again.
    EXPECT_EQ(s.world.OverlapSphere({0, 0, 0}, 5).size(), 1u);
    EXPECT_EQ(s.world.colliderCount(), 1u);
}

TEST_F(Queries, AHitKeptAfterItsObjectIsDestroyedReadsAsAbsent) {
    auto& target = s.Sphere("Target", {0, 0, 5});
    const auto hit = s.world.Raycast(Ray{{0, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(hit && hit->collider);
    s.e.Destroy(&target.gameObject());
    s.RunFrames(1);
    EXPECT_FALSE(hit->collider);
    EXPECT_FALSE(hit->gameObject);
    EXPECT_FALSE(s.world.Raycast(Ray{{0, 0, 0}, {0, 0, 1}}));
}

// Bad input: no hit or an empty result, and exactly one error line.
struct BadQuery {
    const char* name;
    std::function<bool(physics::PhysicsWorld&)> found;  // true when anything came back
};

class BadInput : public ::testing::TestWithParam<BadQuery> {};

TEST_P(BadInput, GivesNothingAndOneErrorLine) {
    PhysicsScene s;
    s.Sphere("Everywhere", {0, 0, 0}, 50);
    s.Sphere("Ahead", {0, 0, 100}, 1);
    EXPECT_FALSE(GetParam().found(s.world));
    EXPECT_EQ(s.ErrorLogCount(), 1);
}

const float kNaN = std::nanf("");

// The lambdas reduce different result types to one answer: has_value for a single hit, not empty
// for a list.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    ::testing::Values(BadQuery{"ZeroDirection",
                               [](physics::PhysicsWorld& w) {
                                   return w.Raycast(Ray{{0, 0, 60}, {0, 0, 0}}).has_value();
                               }},
                      BadQuery{"NaNDirection",
                               [](physics::PhysicsWorld& w) {
                                   return w.Raycast(Ray{{0, 0, 60}, {0, kNaN, 1}}).has_value();
                               }},
                      BadQuery{"NaNOrigin",
                               [](physics::PhysicsWorld& w) {
                                   return w.Raycast(Ray{{kNaN, 0, 60}, {0, 0, 1}}).has_value();
                               }},
                      BadQuery{"NegativeDistance",
                               [](physics::PhysicsWorld& w) {
                                   return w.Raycast(Ray{{0, 0, 60}, {0, 0, 1}}, -1).has_value();
                               }},
                      BadQuery{"NaNDistanceForAll",
                               [](physics::PhysicsWorld& w) {
                                   return !w.RaycastAll(Ray{{0, 0, 60}, {0, 0, 1}}, kNaN).empty();
                               }},
                      BadQuery{"NaNLineEnd",
                               [](physics::PhysicsWorld& w) {
                                   return w.Linecast({0, 0, 60}, {0, 0, kNaN}).has_value();
                               }},
                      BadQuery{"NegativeRadius",
                               [](physics::PhysicsWorld& w) {
                                   return !w.OverlapSphere({0, 0, 0}, -1).empty();
                               }},
                      BadQuery{"NaNRadius",
                               [](physics::PhysicsWorld& w) {
                                   return !w.OverlapSphere({0, 0, 0}, kNaN).empty();
                               }},
                      BadQuery{"NaNCentre",
                               [](physics::PhysicsWorld& w) {
                                   return !w.OverlapSphere({0, kNaN, 0}, 1).empty();
                               }}),
    CaseName<BadQuery>);

TEST_F(Queries, AColliderAtANaNPositionIsLeftOutWithOneLogLine) {
    auto& lost = s.Sphere("Lost", {0, 0, 0});
    s.Sphere("Kept", {0, 0, 0});
    lost.transform().SetPosition({kNaN, 0, 0});
    s.RunFrames(10);
    EXPECT_EQ(s.ErrorLogCount(), 1);
    const auto found = s.world.OverlapSphere({0, 0, 0}, 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject().name(), "Kept");

    lost.transform().SetPosition({0, 0, 0});
    s.RunFrames(2);
    EXPECT_EQ(s.world.OverlapSphere({0, 0, 0}, 1).size(), 2u) << "back once it is fixed";
}

TEST_F(Queries, BadColliderSettingsAreRefusedOrCorrectedWithALogLine) {
    auto& ball = s.Sphere("Ball", {0, 0, 0}, 1);
    ball.SetRadius(kNaN);
    EXPECT_FLOAT_EQ(ball.radius(), 1);
    ball.SetRadius(-2);
    EXPECT_FLOAT_EQ(ball.radius(), 2);
    EXPECT_EQ(s.ErrorLogCount(), 2);
    EXPECT_EQ(s.world.OverlapSphere({1.9f, 0, 0}, 0).size(), 1u);
}

}  // namespace
