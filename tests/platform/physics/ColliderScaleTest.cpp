// A collider's size in the world follows every transform above it at once: a collider read,
// then a change anywhere in its chain, then read again in the same frame, has the new size.
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsScene.h"
#include "support/VecNear.h"

namespace {

using engine::Transform;
using engine::Vec3;

// Grandparent, parent and the collider's own object, all at the origin. The collider is a
// capsule 2 m tall and 1 m wide, standing along its object's y axis.
struct Chain {
    Transform& grandparent;
    Transform& parent;
    Transform& own;
    Transform& elsewhere;  // a root of its own, scaled 2 in every axis
};

struct ScaleCase {
    const char* name;
    std::function<void(Chain&)> arrange;  // before the first read
    std::function<void(Chain&)> change;   // between the two reads
    Vec3 sizeBefore;                      // the collider's world bounds
    Vec3 sizeAfter;
};

class ColliderScale : public ::testing::TestWithParam<ScaleCase> {
protected:
    PhysicsScene s;
};

TEST_P(ColliderScale, FollowsAChangeAnywhereAboveItAtOnce) {
    const ScaleCase& c = GetParam();
    Chain chain{s.Object("Grandparent", {}).transform(), s.Object("Parent", {}).transform(),
                s.Object("Own", {}).transform(), s.Object("Elsewhere", {}).transform()};
    chain.parent.SetParent(&chain.grandparent);
    chain.own.SetParent(&chain.parent);
    chain.elsewhere.SetLocalScale({2, 2, 2});
    auto& capsule = chain.own.gameObject().AddComponent<physics::CapsuleCollider>();
    capsule.SetRadius(0.5f);
    capsule.SetHeight(2);
    if (c.arrange)
        c.arrange(chain);
    const physics::Aabb before = capsule.bounds();
    EXPECT_TRUE(VecNear(before.max - before.min, c.sizeBefore));
    c.change(chain);
    const physics::Aabb after = capsule.bounds();
    EXPECT_TRUE(VecNear(after.max - after.min, c.sizeAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColliderScale,
    ::testing::Values(ScaleCase{"ItsOwnScale",
                                {},
                                [](Chain& c) {
                                    c.own.SetLocalScale({1, 2, 1});
                                },
                                {1, 2, 1},
                                {1, 4, 1}},
                      ScaleCase{"ItsParentsScale",
                                {},
                                [](Chain& c) {
                                    c.parent.SetLocalScale({3, 3, 3});
                                },
                                {1, 2, 1},
                                {3, 6, 3}},
                      ScaleCase{"ItsGrandparentsScale",
                                {},
                                [](Chain& c) {
                                    c.grandparent.SetLocalScale({2, 1, 2});
                                },
                                {1, 2, 1},
                                {2, 2, 2}},
                      // The grandparent stretches along z; the parent's quarter turn about x lays
                      // the capsule's own y axis along that stretch.
                      ScaleCase{"ItsParentTurnedUnderAStretchedGrandparent",
                                [](Chain& c) {
                                    c.grandparent.SetLocalScale({1, 1, 3});
                                },
                                [](Chain& c) {
                                    c.parent.SetLocalEulerAngles({90, 0, 0});
                                },
                                {3, 3, 3},
                                {1, 1, 6}},
                      ScaleCase{"ANewParent",
                                {},
                                [](Chain& c) { c.own.SetParent(&c.elsewhere, false); },
                                {1, 2, 1},
                                {2, 4, 2}},
                      ScaleCase{"ItsParentLeavingAScaledGrandparent",
                                [](Chain& c) {
                                    c.grandparent.SetLocalScale({2, 2, 2});
                                },
                                [](Chain& c) { c.parent.SetParent(nullptr, false); },
                                {2, 4, 2},
                                {1, 2, 1}}),
    CaseName<ScaleCase>);

}  // namespace
