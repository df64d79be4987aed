#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Math.h"

namespace {

void ExpectNear(engine::Vec3 a, engine::Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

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
        ExpectNear(Quat::Euler(c.euler) * c.in, c.out);
    const Vec3 e = Quat::Euler(10, 20, 30).ToEuler();
    ExpectNear(e, {10, 20, 30}, 1e-2f);
}

TEST(Math, TransformHierarchyComposesAndRoundTrips) {
    engine::Engine e;
    auto& parent = e.CreateObject("P");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    auto& child = e.CreateObject("C", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 2});
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(parent.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 2});
    child.transform().SetParent(nullptr);
    ExpectNear(child.transform().position(), {12, 0, 0});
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
    ExpectNear(leaf.transform().position(), {4, 0, 0});
    leaf.transform().SetPosition({6, 0, 0});
    ExpectNear(leaf.transform().localPosition(), {2, 0, 0});
}

TEST(Math, LookRotationFacesTheTarget) {
    engine::Engine e;
    auto& go = e.CreateObject("Eye");
    go.transform().LookAt({3, 0, 3});
    ExpectNear(go.transform().forward(), engine::Vec3{1, 0, 1}.Normalized());
}

}  // namespace
