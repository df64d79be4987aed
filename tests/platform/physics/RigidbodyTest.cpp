#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PhysicsScene.h"

namespace {

using engine::Vec3;
using physics::ForceMode;
using physics::Rigidbody;
using physics::RigidbodyConstraints;

constexpr float kG = 9.81f;

class Bodies : public ::testing::Test {
protected:
    // A body without colliders and without gravity unless asked.
    Rigidbody& FreeBody(Vec3 at, bool gravity = false) {
        // Without a collider there is nothing to collide with, so only gravity, forces and
        // constraints can change the body's motion.
        auto& b = PhysicsScene::Body(s.Object("Body", at), false);
        b.SetUseGravity(gravity);
        return b;
    }
    PhysicsScene s;
};

TEST_F(Bodies, FallUnderGravity) {
    Rigidbody& b = FreeBody({0, 100, 0}, true);
    s.FixedSteps(50);  // one second, one fixed step per frame
    EXPECT_NEAR(b.velocity().y, -kG, 1e-3f);
    // Velocity first, then position, each step: y drops by g dt^2 (1 + 2 + ... + 50).
    EXPECT_NEAR(b.transform().position().y, 100 - kG * kStep * kStep * 50 * 51 / 2, 1e-3f);
    EXPECT_FLOAT_EQ(b.transform().position().x, 0);
}

struct RestCase {
    const char* name;
    std::function<void(engine::GameObject&)> shape;
    float restingY;  // of the object's position, ground top at y = 0
};

// Takes the parameter through WithParamInterface because Bodies already derives from Test;
// TestWithParam would bring in a second Test base.
class Resting : public Bodies, public ::testing::WithParamInterface<RestCase> {};

TEST_P(Resting, AFallingBodyComesToRestOnTheGround) {
    s.Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& go = s.Object("Faller", {0.3f, 4, -0.2f});
    GetParam().shape(go);
    auto& b = PhysicsScene::Body(go, false);
    s.RunFrames(180);  // three seconds
    EXPECT_NEAR(go.transform().position().y, GetParam().restingY, 0.01f);
    EXPECT_LT(b.velocity().Length(), 0.05f);
    EXPECT_NEAR(go.transform().position().x, 0.3f, 1e-3f) << "falls straight";
}

// The resting height is the distance from the object's origin down to the shape's lowest point.
// The default capsule is 2 tall and rests at 1. In the last case the scale doubles both the size
// and the offset: the box is 2 high with its centre 1 above the origin, so its bottom is level
// with the origin and the height is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Resting,
    ::testing::Values(
        RestCase{"Box", [](engine::GameObject& go) { go.AddComponent<physics::BoxCollider>(); },
                 0.5f},
        RestCase{"Sphere",
                 [](engine::GameObject& go) {
                     go.AddComponent<physics::SphereCollider>().SetRadius(0.25f);
                 },
                 0.25f},
        RestCase{"UprightCapsule",
                 [](engine::GameObject& go) { go.AddComponent<physics::CapsuleCollider>(); }, 1.0f},
        RestCase{"ScaledBoxWithOffset",
                 [](engine::GameObject& go) {
                     go.transform().SetLocalScale({2, 2, 2});
                     go.AddComponent<physics::BoxCollider>().SetCenter({0, 0.5f, 0});
                 },
                 0.0f}),
    CaseName<RestCase>);

TEST_F(Bodies, AFastBodyDoesNotFallThroughAThinFloor) {
    s.Box("Floor", {0, -0.1f, 0}, {20, 0.2f, 20});
    auto& go = s.Object("Stone", {0, 60, 0});
    go.AddComponent<physics::SphereCollider>().SetRadius(0.2f);
    auto& b = PhysicsScene::Body(go, false);
    b.SetVelocity({0, -40, 0});
    s.RunFrames(120);
    EXPECT_NEAR(go.transform().position().y, 0.2f, 0.01f);
}

TEST_F(Bodies, SlidingOnTheGroundSlowsByFriction) {
    s.Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
    auto& go = s.Object("Crate", {0, 0.5f, 0});
    go.AddComponent<physics::BoxCollider>();
    auto& b = PhysicsScene::Body(go, false);
    b.SetVelocity({6, 0, 0});
    s.FixedSteps(25);  // half a second of 0.6 g braking takes 2.94 m/s off
    EXPECT_NEAR(b.velocity().x, 6 - 0.6f * kG * 0.5f, 0.1f);
    s.FixedSteps(100);
    EXPECT_NEAR(b.velocity().x, 0, 1e-4f) << "and then stops";
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedSpeed;  // after one step, mass 2, vector (10, 0, 0)
};

class ForceModes : public Bodies, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeTheVelocityAsEnginesDo) {
    Rigidbody& b = FreeBody({0, 0, 0});
    b.SetMass(2);
    b.AddForce({10, 0, 0}, GetParam().mode);
    EXPECT_FLOAT_EQ(b.velocity().x, 0) << "forces act at the next step";
    s.FixedSteps(1);
    EXPECT_NEAR(b.velocity().x, GetParam().expectedSpeed, 1e-5f);
    s.FixedSteps(1);
    EXPECT_NEAR(b.velocity().x, GetParam().expectedSpeed, 1e-5f) << "applied once";
}

// Force and Acceleration act over the step, Impulse and VelocityChange at once; Force and Impulse
// are divided by the mass. With 10 on mass 2 this gives 0.1, 0.2, 5 and 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForceModes,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, 10.0f / 2 * kStep},
                      ForceCase{"Acceleration", ForceMode::Acceleration, 10.0f * kStep},
                      ForceCase{"Impulse", ForceMode::Impulse, 10.0f / 2},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f}),
    CaseName<ForceCase>);

struct ExplosionCase {
    const char* name;
    float gap;     // from the explosion to the nearest point of a ball of radius 0.5 on +x
    float factor;  // of the full push that reaches it
};

class Explosion : public Bodies, public ::testing::WithParamInterface<ExplosionCase> {};

TEST_P(Explosion, PushesAwayWithLinearFallOff) {
    const float force = 100;
    const float radius = 5;
    auto& go = s.Object("Ball", {GetParam().gap + 0.5f, 0, 0});
    go.AddComponent<physics::SphereCollider>();
    auto& b = PhysicsScene::Body(go, false);
    b.SetUseGravity(false);
    b.AddExplosionForce(force, {0, 0, 0}, radius);
    s.FixedSteps(1);
    // The default mode is a force over one step, on a mass of 1.
    EXPECT_NEAR(b.velocity().x, force * GetParam().factor * kStep, 1e-4f);
    EXPECT_FLOAT_EQ(b.velocity().y, 0);
    EXPECT_FLOAT_EQ(b.velocity().z, 0);
}

// The factor is 1 - gap / 5, so a gap of 1.25 leaves 0.75 and a speed of 100 * 0.75 * 0.02 = 1.5.
// Beyond the radius the formula would turn negative and pull, so 0 is expected there.
INSTANTIATE_TEST_SUITE_P(Cases, Explosion,
                         ::testing::Values(ExplosionCase{"Touching", 0, 1},
                                           ExplosionCase{"Quarter", 1.25f, 0.75f},
                                           ExplosionCase{"Half", 2.5f, 0.5f},
                                           ExplosionCase{"AtTheRadius", 5, 0},
                                           ExplosionCase{"Beyond", 7, 0}),
                         CaseName<ExplosionCase>);

TEST_F(Bodies, ExplosionsLiftWithTheUpwardsModifierAndReachEverywhereWithRadiusZero) {
    Rigidbody& lifted = FreeBody({3, 0, 0});
    lifted.AddExplosionForce(50, {0, 0, 0}, 10, 1, ForceMode::VelocityChange);
    Rigidbody& far = FreeBody({0, 0, -400});
    far.AddExplosionForce(50, {0, 0, 0}, 0, 0, ForceMode::VelocityChange);
    s.FixedSteps(1);
    // Direction from the centre moved down by 1 to the body; no collider, so the distance
    // runs to the body's position: 3 of 10.
    const Vec3 dir = Vec3{3, 1, 0}.Normalized();
    EXPECT_NEAR(lifted.velocity().x, 50 * 0.7f * dir.x, 1e-4f);
    EXPECT_NEAR(lifted.velocity().y, 50 * 0.7f * dir.y, 1e-4f);
    EXPECT_NEAR(far.velocity().z, -50, 1e-4f);
}

TEST_F(Bodies, KinematicBodiesIgnoreGravityAndForces) {
    Rigidbody& b = FreeBody({0, 10, 0}, true);
    b.SetIsKinematic(true);
    b.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    s.RunFrames(30);
    EXPECT_FLOAT_EQ(b.transform().position().y, 10);
    EXPECT_FLOAT_EQ(b.velocity().y, 0);
}

TEST_F(Bodies, ConstraintsLockAxesUntilTheyAreRemoved) {
    Rigidbody& b = FreeBody({0, 10, 0}, true);
    b.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionX |
                     RigidbodyConstraints::FreezeRotation);
    b.SetAngularVelocity({0, 3, 0});
    b.AddForce({5, 0, 5}, ForceMode::VelocityChange);
    s.RunFrames(30);
    EXPECT_FLOAT_EQ(b.transform().position().y, 10);
    EXPECT_FLOAT_EQ(b.transform().position().x, 0);
    EXPECT_GT(b.transform().position().z, 1) << "the free axis still moves";
    EXPECT_EQ(b.transform().rotation(), engine::Quat::Identity());

    b.SetConstraints(RigidbodyConstraints::None);
    s.RunFrames(30);
    EXPECT_LT(b.transform().position().y, 9);
}

TEST_F(Bodies, AFrozenAxisStaysFrozenWhenASlantedWallTurnsTheBody) {
    auto& wall = s.Box("Wall", {3, 0, 0}, {1, 10, 10});
    wall.transform().SetRotation(engine::Quat::AngleAxis(60, Vec3{0, 0, 1}));
    auto& ball = s.Sphere("Ball", {0, 0, 0}, 0.25f);
    Rigidbody& b = PhysicsScene::Body(ball.gameObject(), false);
    b.SetConstraints(RigidbodyConstraints::FreezePositionY);
    b.SetVelocity({30, 0, 0});  // fast enough for sub-steps
    for (int i = 0; i < 20; ++i) {
        s.RunFrames(1);
        ASSERT_NEAR(b.transform().position().y, 0, 1e-4f) << "frame " << i;
        ASSERT_NEAR(b.velocity().y, 0, 1e-4f) << "frame " << i;
    }
    EXPECT_LT(b.transform().position().x, 3) << "the wall still holds it";
}

TEST_F(Bodies, BadInputLogsAndChangesNothing) {
    Rigidbody& b = FreeBody({0, 0, 0});
    const float nan = std::nanf("");
    b.SetMass(-1);
    b.SetMass(nan);
    b.SetVelocity({nan, 0, 0});
    b.AddForce({0, nan, 0});
    b.AddExplosionForce(10, {0, 0, 0}, -1);
    b.AddExplosionForce(nan, {0, 0, 0}, 5);
    EXPECT_EQ(s.ErrorLogCount(), 6);
    EXPECT_FLOAT_EQ(b.mass(), 1);
    s.RunFrames(2);
    EXPECT_EQ(b.velocity(), Vec3{});
    EXPECT_EQ(b.transform().position(), Vec3{});
}

TEST_F(Bodies, DynamicBodiesPushOutOfKinematicOnesButNotEachOther) {
    auto& platform = s.Box("Platform", {0, -0.5f, 0}, {4, 1, 4});
    PhysicsScene::Body(platform.gameObject(), true);
    auto& crate = s.Box("Crate", {0, 3, 0});
    PhysicsScene::Body(crate.gameObject(), false);
    auto& ghost = s.Box("Ghost", {0, 1.5f, 0});  // starts inside the crate's fall path
    PhysicsScene::Body(ghost.gameObject(), false).SetUseGravity(false);
    s.RunFrames(120);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.01f) << "rests on the kinematic one";
    EXPECT_NEAR(ghost.transform().position().y, 1.5f, 1e-4f) << "free bodies do not stack";
}

}  // namespace
