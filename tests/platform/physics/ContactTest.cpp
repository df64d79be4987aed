/*
 * Checks the geometry under the physics world without an engine: pairs of shapes go straight to
 * FindContact, and the contact that comes back is compared with values worked out by hand. A table
 * of cases drives one parameterised test, which also uses the contact to push the first shape out
 * and asks again. The segment-to-box search is compared with brute-force sampling, and a last test
 * separates the push-out normal of a contact from the face it reports as the surface.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "PhysicsScene.h"
#include "physics/Contact.h"
#include "physics/Geometry.h"
#include "support/VecNear.h"

namespace {

using engine::Quat;
using engine::Vec3;
using physics::FindContact;
using physics::WorldShape;

// The order of the shapes matters: the normal points the way `a` must move to leave `b`, so
// swapping the two would flip its sign. A depth of 0 with touching set means the surfaces just
// meet, which counts as contact.
struct ContactCase {
    const char* name;
    WorldShape a;
    WorldShape b;
    bool touching;
    Vec3 normal;  // checked when touching
    float depth;
};

class Contacts : public ::testing::TestWithParam<ContactCase> {};

TEST_P(Contacts, GiveTheWayOutOfTheSecondShape) {
    const ContactCase& c = GetParam();
    const auto contact = FindContact(c.a, c.b);
    ASSERT_EQ(contact.has_value(), c.touching);
    // Apart cases end here, as there is no normal or depth to compare.
    if (!contact)
        return;
    EXPECT_TRUE(VecNear(contact->normal, c.normal));
    EXPECT_NEAR(contact->depth, c.depth, 1e-4f);
    // Moving `a` out along the normal leaves the shapes just touching.
    WorldShape moved = c.a;
    // The extra 1e-3 is needed because shapes that just meet still count as touching; moving by
    // the depth alone would leave a contact of depth 0.
    moved.Translate(contact->normal * (contact->depth + 1e-3f));
    EXPECT_FALSE(FindContact(moved, c.b)) << "pushing out separates them";
}

// The last argument holds half extents, so this slab runs from y = -1 up to a top face at y = 0.
const WorldShape kFloor = WorldShape::Box({0, -0.5f, 0}, Quat::Identity(), {10, 0.5f, 10});

// Depths follow from the shapes. A sphere whose centre is 0.2 below the floor top must rise 0.2 +
// 0.5 = 0.7. The upright capsule stands 0.3 off the box edge in both x and z, so its axis is
// sqrt(0.18) = 0.424 away and 0.076 overlaps. The crossed capsules have axes 0.5 apart and radii
// adding up to 0.6. The box turned by 45 degrees about y reaches x = 1.414, short of its
// neighbour's face at 1.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, Contacts,
    ::testing::Values(
        ContactCase{"SpheresApart",
                    WorldShape::Sphere({0, 0, 0}, 1),
                    WorldShape::Sphere({3, 0, 0}, 1),
                    false,
                    {},
                    0},
        ContactCase{"SpheresTouching",
                    WorldShape::Sphere({0, 0, 0}, 1),
                    WorldShape::Sphere({2, 0, 0}, 1),
                    true,
                    {-1, 0, 0},
                    0},
        ContactCase{"SpheresOverlapping",
                    WorldShape::Sphere({0, 0, 0}, 1),
                    WorldShape::Sphere({1.5f, 0, 0}, 1),
                    true,
                    {-1, 0, 0},
                    0.5f},
        ContactCase{"SphereSinkingIntoFloor",
                    WorldShape::Sphere({3, 0.4f, 2}, 0.5f),
                    kFloor,
                    true,
                    {0, 1, 0},
                    0.1f},
        ContactCase{"SphereCentreInsideFloor",
                    WorldShape::Sphere({3, -0.2f, 2}, 0.5f),
                    kFloor,
                    true,
                    {0, 1, 0},
                    0.7f},
        ContactCase{"CapsuleLyingOnFloor",
                    WorldShape::Capsule({-2, 0.45f, 0}, {2, 0.45f, 0}, 0.5f),
                    kFloor,
                    true,
                    {0, 1, 0},
                    0.05f},
        ContactCase{"CapsuleAgainstBoxEdge",
                    WorldShape::Capsule({1.3f, -2, 1.3f}, {1.3f, 2, 1.3f}, 0.5f),
                    WorldShape::Box({0, 0, 0}, Quat::Identity(), {1, 1, 1}),
                    true,
                    {std::sqrt(0.5f), 0, std::sqrt(0.5f)},
                    0.5f - std::sqrt(0.18f)},
        ContactCase{"CrossedCapsules",
                    WorldShape::Capsule({-1, 0.5f, 0}, {1, 0.5f, 0}, 0.3f),
                    WorldShape::Capsule({0, 0, -1}, {0, 0, 1}, 0.3f),
                    true,
                    {0, 1, 0},
                    0.1f},
        ContactCase{"BoxRestingOnFloor",
                    WorldShape::Box({1, 0.45f, 1}, Quat::Identity(), {0.5f, 0.5f, 0.5f}),
                    kFloor,
                    true,
                    {0, 1, 0},
                    0.05f},
        ContactCase{"TurnedBoxCornerInFloor",
                    WorldShape::Box({0, 0.6f, 0}, Quat::Euler(0, 0, 45), {0.5f, 0.5f, 0.5f}),
                    kFloor,
                    true,
                    {0, 1, 0},
                    std::sqrt(0.5f) - 0.6f},
        ContactCase{"TurnedBoxesApart",
                    WorldShape::Box({0, 0, 0}, Quat::Euler(0, 45, 0), {1, 1, 1}),
                    WorldShape::Box({2.5f, 0, 0}, Quat::Identity(), {1, 1, 1}),
                    false,
                    {},
                    0}),
    CaseName<ContactCase>);

TEST(SegmentToBox, NeverMissesANearerPointThanDenseSampling) {
    // The fixed seed gives the same segments on each run, so a failing index can be reproduced.
    std::mt19937 gen(3);
    std::uniform_real_distribution<float> u(-4, 4);
    const Vec3 half{1, 0.5f, 2};
    for (int i = 0; i < 2000; ++i) {
        const Vec3 a{u(gen), u(gen), u(gen)};
        const Vec3 b{u(gen), u(gen), u(gen)};
        const auto nearest = physics::NearestOnSegmentToBox(a, b, half);
        float sampled = 1e9f;
        for (int k = 0; k <= 400; ++k) {
            const float t = static_cast<float>(k) / 400.0f;
            sampled = std::min(sampled, physics::SqrDistanceToBox(a + (b - a) * t, half));
        }
        // Sampling can only overestimate the true minimum, so the check is one-sided: the result
        // may be smaller than the sampled value but not larger.
        ASSERT_LE(nearest.sqrDistance, sampled + 1e-5f) << "segment " << i;
        // Guards the other side: a distance that is too small would pass the check above, but not
        // match the point at the returned t.
        ASSERT_NEAR(physics::SqrDistanceToBox(a + (b - a) * nearest.t, half), nearest.sqrDistance,
                    1e-5f);
    }
}

}  // namespace

namespace {

TEST(Contacts, AtABoxEdgeTheSurfaceIsTheMostUpwardFaceTouched) {
    // The step covers x from 2 to 8 with its top at y = 0.2. The foot's lower end at (1.7, 0.5) is
    // 0.3 away from the edge in both x and y, so the push out leans halfway at about (-0.71, 0.71,
    // 0), yet the surface is the flat top.
    const WorldShape step = WorldShape::Box({5, 0.1f, 0}, Quat::Identity(), {3, 0.1f, 3});
    const WorldShape foot = WorldShape::Capsule({1.7f, 0.5f, 0}, {1.7f, 1.5f, 0}, 0.5f);
    const auto onEdge = FindContact(foot, step);
    ASSERT_TRUE(onEdge);
    EXPECT_LT(onEdge->normal.y, 0.8f) << "the push out is tilted by the edge";
    EXPECT_TRUE(VecNear(onEdge->surface, {0, 1, 0}));

    // Equal ends make the capsule a sphere. Its centre lies below the step's top and 0.4 from the
    // side, within the radius of 0.45, so only the side face is touched.
    const WorldShape side = WorldShape::Capsule({1.6f, 0.05f, 0}, {1.6f, 0.05f, 0}, 0.45f);
    const auto onFace = FindContact(side, step);
    ASSERT_TRUE(onFace);
    EXPECT_TRUE(VecNear(onFace->surface, {-1, 0, 0}));
}

}  // namespace
