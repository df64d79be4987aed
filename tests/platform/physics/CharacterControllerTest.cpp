#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"

namespace {

using engine::Vec3;
using physics::CharacterController;
using physics::CollisionFlags;

// Flat ground with its top at y = 0 and a controller (radius 0.5, height 2) standing on it.
class Controller : public ::testing::Test {
protected:
    Controller() { s.Box("Ground", {0, -0.5f, 0}, {100, 1, 100}); }
    // Moves by `step` once per frame, `frames` times.
    CollisionFlags Walk(Vec3 step, int frames) {
        CollisionFlags all = CollisionFlags::None;
        for (int i = 0; i < frames; ++i) {
            all |= cc.Move(step);
            s.RunFrames(1);
        }
        return all;
    }
    Vec3 Position() const { return cc.transform().position(); }

    PhysicsScene s;
    // s must stay declared before cc: members are initialised in declaration order, and this one
    // creates its object inside s. Both exist before the constructor body adds the ground.
    CharacterController& cc = s.Object("Horse", {0, 1, 0}).AddComponent<CharacterController>();
};

TEST_F(Controller, AWallStopsIt) {
    s.Box("Wall", {3, 1, 0}, {1, 4, 10});  // face at x = 2.5
    const CollisionFlags flags = Walk({0.1f, 0, 0}, 50);
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_NEAR(Position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(Position().y, 1.0f, 1e-3f);
    EXPECT_TRUE(HasFlag(cc.Move({0.1f, 0, 0}), CollisionFlags::Sides)) << "still pressing";
}

TEST_F(Controller, SlidesAlongAWallItWalksInto) {
    s.Box("Wall", {3, 1, 0}, {1, 4, 100});
    Walk({0.1f, 0, 0.1f}, 50);
    EXPECT_NEAR(Position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(Position().z, 5.0f, 0.05f) << "the part along the wall is kept";
}

TEST_F(Controller, SlidesAlongATurnedWall) {
    auto& wall = s.Box("Wall", {0, 1, 4}, {40, 4, 1});
    wall.transform().SetEulerAngles({0, 45, 0});
    s.world.SyncTransforms();
    // Of each 0.1 step towards +z, taking off the part into the wall leaves 0.05 towards -x and
    // 0.05 towards +z. Contact comes after about 2.6 m of the 10 m, so x ends near -3.7, well past
    // the bound of -2.
    Walk({0, 0, 0.1f}, 100);
    // Blocked on the wall's side of the diagonal, having slid along it towards -x.
    const Vec3 p = Position();
    const Vec3 normal = Vec3{-1, 0, -1}.Normalized();
    EXPECT_NEAR(engine::Dot(p - Vec3{0, 1, 4}, normal), 1.0f, 1e-3f) << "half thickness + radius";
    EXPECT_LT(p.x, -2.0f);
}

TEST_F(Controller, StopsInACornerWithoutPassingEitherWall) {
    s.Box("WallX", {3, 1, 0}, {1, 4, 10});  // face at x = 2.5
    s.Box("WallZ", {0, 1, 3}, {10, 4, 1});  // face at z = 2.5
    // The unequal steps bring it to WallZ first, at step 16 (0.13 * 16 = 2.08), and it then slides
    // along that wall into WallX.
    Walk({0.1f, 0, 0.13f}, 80);
    EXPECT_NEAR(Position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(Position().z, 2.0f, 1e-3f);
    EXPECT_NEAR(Position().y, 1.0f, 1e-3f);
    const Vec3 before = Position();
    Walk({0.1f, 0, 0.13f}, 10);
    EXPECT_NEAR(engine::Distance(Position(), before), 0.0f, 1e-3f) << "pressing holds it still";
}

TEST_F(Controller, SimpleMoveFallsAndLandsGrounded) {
    cc.transform().SetPosition({0, 5, 0});
    s.world.SyncTransforms();
    EXPECT_FALSE(cc.isGrounded());
    for (int i = 0; i < 120; ++i) {
        cc.SimpleMove({0, 0, 0});
        s.RunFrames(1);
    }
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_NEAR(Position().y, 1.0f, 1e-3f);

    for (int i = 0; i < 60; ++i) {
        EXPECT_TRUE(cc.SimpleMove({3, 0, 0})) << "stays grounded while walking, frame " << i;
        s.RunFrames(1);
    }
    EXPECT_NEAR(Position().x, 3.0f, 0.06f);
    EXPECT_NEAR(cc.velocity().x, 3.0f, 1e-3f);
}

struct StepCase {
    const char* name;
    float height;
    bool climbs;
};

class Steps : public Controller, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Steps, ClimbsOnlyUpToTheStepOffset) {
    const float h = GetParam().height;
    s.Box("Step", {5, h / 2, 0}, {6, h, 6});  // near face at x = 2
    for (int i = 0; i < 90; ++i) {
        cc.SimpleMove({4, 0, 0});
        s.RunFrames(1);
    }
    if (GetParam().climbs) {
        EXPECT_GT(Position().x, 3.0f);
        EXPECT_NEAR(Position().y, 1.0f + h, 1e-3f);
    } else {
        EXPECT_NEAR(Position().x, 1.5f, 1e-3f);
        EXPECT_NEAR(Position().y, 1.0f, 1e-3f);
    }
    EXPECT_TRUE(cc.isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Cases, Steps,
                         ::testing::Values(StepCase{"Kerb", 0.2f, true},
                                           StepCase{"AtTheOffset", 0.29f, true},
                                           StepCase{"Wall", 0.6f, false}),
                         CaseName<StepCase>);

struct SlopeCase {
    const char* name;
    float degrees;
    bool climbs;
};

class Slopes : public Controller, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(Slopes, WalksUpGentleSlopesOnly) {
    // A ramp rising towards +x from the ground at x = 2.
    const float a = GetParam().degrees * engine::kDeg2Rad;
    auto& ramp = s.Box("Ramp", {0, 0, 0}, {40, 2, 10});
    ramp.transform().SetEulerAngles({0, 0, GetParam().degrees});
    // Put the top face's lower edge line through (2, 0, 0).
    const Vec3 up{-std::sin(a), std::cos(a), 0};
    const Vec3 along{std::cos(a), std::sin(a), 0};
    ramp.transform().SetPosition(Vec3{2, 0, 0} - up * 1.0f + along * 20.0f);
    s.world.SyncTransforms();
    for (int i = 0; i < 120; ++i) {
        cc.SimpleMove({3, 0, 0});
        s.RunFrames(1);
    }
    if (GetParam().climbs) {
        EXPECT_GT(Position().y, 1.0f + 2.0f * std::tan(a)) << "well up the ramp";
    } else {
        EXPECT_LT(Position().x, 2.6f);
        EXPECT_LT(Position().y, 1.35f) << "no higher than a step";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Slopes,
                         ::testing::Values(SlopeCase{"Gentle", 20, true},
                                           SlopeCase{"Steep", 60, false}),
                         CaseName<SlopeCase>);

TEST_F(Controller, BodiesAndOtherControllersBlockIt) {
    auto& crate = s.Box("Crate", {2, 1, 0}, {1, 2, 1});
    PhysicsScene::Body(crate.gameObject(), true);
    s.Object("Other", {-2, 1, 0}).AddComponent<CharacterController>();
    Walk({0.1f, 0, 0}, 30);
    EXPECT_NEAR(Position().x, 1.0f, 1e-3f);
    // From x = 1 these 60 steps would reach -5; contact comes at -2 + 0.5 + 0.5 = -1.
    Walk({-0.1f, 0, 0}, 60);
    EXPECT_NEAR(Position().x, -1.0f, 1e-3f) << "two radii from the other controller";
}

TEST_F(Controller, IgnoredCollidersAndTriggersDoNotBlock) {
    auto& wall = s.Box("Wall", {2, 1, 0}, {1, 4, 10});
    s.Box("Zone", {4, 1, 0}, {1, 4, 10}, true);
    s.world.IgnoreCollision(cc, wall);
    Walk({0.1f, 0, 0}, 60);
    EXPECT_NEAR(Position().x, 6.0f, 1e-3f);
}

TEST_F(Controller, AMoveThatStartsInsideIsPushedOut) {
    s.Box("Crate", {0.8f, 1, 0}, {1, 4, 1});  // reaches 0.2 into the controller
    // The crate begins at x = 0.3 and the controller reaches 0.5. Even a zero move has to clear
    // that 0.2 overlap, and it does so sideways, as the crate covers the controller's full height.
    const CollisionFlags flags = cc.Move({0, 0, 0});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_NEAR(Position().x, -0.2f, 1e-3f);
}

TEST_F(Controller, QueriesAndTriggersSeeItWhereItMovedAtOnce) {
    cc.Move({10, 0, 0});
    // No frame runs between the move and the queries. The ground's top is 1 m below the probe, so
    // the one result is the controller.
    EXPECT_EQ(s.world.OverlapSphere({10, 1, 0}, 0.1f).size(), 1u);
    EXPECT_TRUE(s.world.OverlapSphere({0, 1, 0}, 0.1f).empty());
}

TEST_F(Controller, BadMovesLogAndDoNothing) {
    EXPECT_EQ(cc.Move({std::nanf(""), 0, 0}), CollisionFlags::None);
    cc.gameObject().SetActive(false);
    EXPECT_EQ(cc.Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(s.ErrorLogCount(), 2);
    EXPECT_EQ(Position(), (Vec3{0, 1, 0}));
}

}  // namespace
