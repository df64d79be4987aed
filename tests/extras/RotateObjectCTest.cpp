#include "extras/RotateObjectC.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/Engine.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace {

class RotateObjectCTest : public SceneTest {
protected:
    RotateObjectCTest() : SceneTest(0.1f) {}

    // Each member is initialised from the one above it, so the order engine, object, component has
    // to stay.
    engine::GameObject& prop = e.CreateObject("Coin");
    extras::RotateObjectC& rotate = prop.AddComponent<extras::RotateObjectC>();
};

TEST_F(RotateObjectCTest, DefaultsTurnFiveDegreesASecondAboutY) {
    EXPECT_FLOAT_EQ(rotate.rotateX, 0);
    EXPECT_FLOAT_EQ(rotate.rotateY, 5);
    EXPECT_FLOAT_EQ(rotate.rotateZ, 0);
    RunFrames(20);  // 2 s
    EXPECT_TRUE(RotationNear(prop.transform().rotation(), engine::Quat::Euler(0, 10, 0)));
}

struct AxisCase {
    const char* name;
    engine::Vec3 rates;
    int frames;
    engine::Vec3 expectedTurn;  // about the object's own axes
};

class RotateObjectCAxisTest : public RotateObjectCTest,
                              public ::testing::WithParamInterface<AxisCase> {};

TEST_P(RotateObjectCAxisTest, TurnsAboutItsOwnAxesByRateTimesScaledTime) {
    const AxisCase& k = GetParam();
    // Start yawed, so that the object's own x and z differ from the world's.
    const engine::Quat start = engine::Quat::Euler(0, 90, 0);
    prop.transform().SetRotation(start);
    rotate.rotateX = k.rates.x;
    rotate.rotateY = k.rates.y;
    rotate.rotateZ = k.rates.z;
    RunFrames(k.frames);
    EXPECT_TRUE(
        RotationNear(prop.transform().rotation(), start * engine::Quat::Euler(k.expectedTurn)));
}

// The moving cases use one axis each, because small turns about several axes, repeated frame by
// frame, do not add up to one Euler turn of the totals.
INSTANTIATE_TEST_SUITE_P(Axes, RotateObjectCAxisTest,
                         ::testing::Values(AxisCase{"X", {30, 0, 0}, 10, {30, 0, 0}},
                                           AxisCase{"Y", {0, 45, 0}, 4, {0, 18, 0}},
                                           AxisCase{"Z", {0, 0, -20}, 15, {0, 0, -30}},
                                           AxisCase{"Still", {0, 0, 0}, 10, {0, 0, 0}}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(RotateObjectCTest, OwnAxesAreNotWorldAxes) {
    prop.transform().SetRotation(engine::Quat::Euler(0, 90, 0));
    rotate.rotateY = 0;
    rotate.rotateX = 90;
    RunFrames(10);
    const engine::Quat world = engine::Quat::Euler(90, 0, 0) * engine::Quat::Euler(0, 90, 0);
    EXPECT_GT(engine::Angle(prop.transform().rotation(), world), 1.0f);
}

TEST_F(RotateObjectCTest, RotatesInsideAParentWithoutTouchingIt) {
    auto& parent = e.CreateObject("Carousel");
    parent.transform().SetRotation(engine::Quat::Euler(0, 0, 30));
    prop.transform().SetParent(&parent.transform(), false);
    RunFrames(10);
    EXPECT_TRUE(RotationNear(prop.transform().localRotation(), engine::Quat::Euler(0, 5, 0)));
    EXPECT_TRUE(RotationNear(parent.transform().rotation(), engine::Quat::Euler(0, 0, 30)));
}

TEST_F(RotateObjectCTest, FollowsTheTimeScale) {
    RunFrames(10);
    const engine::Quat held = prop.transform().rotation();
    e.time().SetTimeScale(0);
    RunFrames(30);
    EXPECT_TRUE(RotationNear(prop.transform().rotation(), held));
    e.time().SetTimeScale(0.5f);
    RunFrames(20);  // 2 s at half speed: one more second of turning
    EXPECT_TRUE(RotationNear(prop.transform().rotation(), engine::Quat::Euler(0, 10, 0)));
}

TEST_F(RotateObjectCTest, NonNumberRateHoldsStillAndSaysSoOnce) {
    rotate.rotateZ = std::numeric_limits<float>::quiet_NaN();
    RunFrames(5);
    EXPECT_TRUE(prop.transform().rotation() == engine::Quat::Identity());
    EXPECT_EQ(e.log().Lines().size(), 1u);
    rotate.rotateZ = 0;
    RunFrames(10);
    EXPECT_TRUE(RotationNear(prop.transform().rotation(), engine::Quat::Euler(0, 5, 0)));
}

}  // namespace
