#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "support/VecNear.h"

namespace {

TEST(Math, EulerRotatesAboutTheExpectedAxes) {
    using engine::Quat, engine::Vec3;
    struct Case {
        Vec3 euler, in, out;
    };
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // yaw right: forward becomes right
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // pitch down
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // roll
    };
    for (const Case& c : cases)
        EXPECT_TRUE(VecNear(Quat::Euler(c.euler) * c.in, c.out));
    // With three angles set, ToEuler must undo the same order that Euler applied.
    const Vec3 e = Quat::Euler(10, 20, 30).ToEuler();
    EXPECT_TRUE(VecNear(e, {10, 20, 30}, 1e-2f));
}

TEST(Math, TransformHierarchyComposesAndRoundTrips) {
    engine::Engine e;
    auto& parent = e.CreateObject("P");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    auto& child = e.CreateObject("C", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 2});
    // The parent's yaw turns (0, 0, 2) into (2, 0, 0), and its position adds 10.
    EXPECT_TRUE(VecNear(child.transform().position(), {12, 0, 0}));
    EXPECT_TRUE(VecNear(parent.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 2}));
    // Detaching keeps the world position, so the local one has to change.
    child.transform().SetParent(nullptr);
    EXPECT_TRUE(VecNear(child.transform().position(), {12, 0, 0}));
    EXPECT_FALSE(parent.transform().SetParent(&parent.transform())) << "no cycles";
}

TEST(Math, ScaleOfEveryAncestorReachesGrandchildren) {
    engine::Engine e;
    auto& root = e.CreateObject("Root");
    root.transform().SetLocalScale({2, 2, 2});
    auto& mid = e.CreateObject("Mid", &root.transform());
    mid.transform().SetLocalPosition({1, 0, 0});
    auto& leaf = e.CreateObject("Leaf", &mid.transform());
    leaf.transform().SetLocalPosition({1, 0, 0});
    // Mid lands at 2 * 1 = 2, and Leaf adds another 2 * 1 although only Root is scaled.
    EXPECT_TRUE(VecNear(leaf.transform().position(), {4, 0, 0}));
    // Solving 2 * (1 + x) = 6 gives a local x of 2.
    leaf.transform().SetPosition({6, 0, 0});
    EXPECT_TRUE(VecNear(leaf.transform().localPosition(), {2, 0, 0}));
}

TEST(Math, LookRotationFacesTheTarget) {
    engine::Engine e;
    auto& go = e.CreateObject("Eye");
    go.transform().LookAt({3, 0, 3});
    EXPECT_TRUE(VecNear(go.transform().forward(), engine::Vec3{1, 0, 1}.Normalized()));
}

TEST(Math, SegmentHelpersMeasureFromTheNearestPointOfTheSegment) {
    using engine::Vec2;
    struct Case {
        const char* name;
        Vec2 p, a, b;
        Vec2 closest;
        float distance;
    };
    const Case cases[] = {
        {"beside the middle", {2, 3}, {0, 0}, {4, 0}, {2, 0}, 3},
        {"before the start", {-3, 4}, {0, 0}, {4, 0}, {0, 0}, 5},
        {"past the end", {7, -4}, {0, 0}, {4, 0}, {4, 0}, 5},
        {"on a slanted segment", {0, 2}, {0, 0}, {2, 2}, {1, 1}, std::sqrt(2.0f)},
        {"no length: its one point", {3, 4}, {0, 0}, {0, 0}, {0, 0}, 5},
    };
    for (const Case& c : cases) {
        const Vec2 closest = engine::ClosestPointOnSegment(c.p, c.a, c.b);
        EXPECT_NEAR(closest.x, c.closest.x, 1e-5f) << c.name;
        EXPECT_NEAR(closest.y, c.closest.y, 1e-5f) << c.name;
        EXPECT_NEAR(engine::DistanceToSegment(c.p, c.a, c.b), c.distance, 1e-5f) << c.name;
    }
}

TEST(Math, SegmentYawTurnsTheForwardAxisOntoTheSegment) {
    using engine::Vec2, engine::Vec3;
    const Vec2 from{1, 1};
    for (const Vec2 to : {Vec2{1, 5}, Vec2{4, 1}, Vec2{-2, -2}, Vec2{3, -1}}) {
        const float yaw = engine::SegmentYaw(from, to);
        const Vec2 along = (to - from) * (1 / (to - from).Length());
        EXPECT_TRUE(
            VecNear(engine::Quat::Euler(0, yaw, 0) * Vec3::Forward(), {along.x, 0, along.y}))
            << "towards " << to.x << ", " << to.y;
    }
}

}  // namespace
