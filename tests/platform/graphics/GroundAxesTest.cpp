// The view's ground axes: which way a stick moves the horse, and which stick heads for a target.
#include <gtest/gtest.h>

#include "graphics/GroundAxes.h"

namespace graphics {
namespace {

struct SteerCase {
    const char* what;
    engine::Vec3 from, to, viewForward, viewUp;
    engine::Vec2 stick;
    // GoogleTest finds this through the argument's type and prints the case's name in place of its
    // raw bytes.
    friend void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.what; }
};

class GroundAxesSteerTest : public ::testing::TestWithParam<SteerCase> {};

TEST_P(GroundAxesSteerTest, PointsTheStickAtTheTarget) {
    const SteerCase& c = GetParam();
    const GroundAxes axes = GroundAxes::OfView(c.viewForward, c.viewUp);
    // Only the direction counts: a target 5 or 8 away still gives a stick of length 1.
    const engine::Vec2 stick = axes.Stick(c.to - c.from);
    EXPECT_NEAR(stick.x, c.stick.x, 1e-5f) << c.what;
    EXPECT_NEAR(stick.y, c.stick.y, 1e-5f) << c.what;
    // And back: that stick walks along the way to the target, on the ground.
    const engine::Vec3 way = engine::OnGround(c.to - c.from).Normalized();
    const engine::Vec3 walked = axes.Direction(stick);
    EXPECT_NEAR(walked.x, way.x, 1e-5f) << c.what;
    EXPECT_NEAR(walked.y, 0.0f, 1e-5f) << c.what;
    EXPECT_NEAR(walked.z, way.z, 1e-5f) << c.what;
}

constexpr engine::Vec3 kUp{0, 1, 0};
// One over the square root of two: the offset (3, 0, 3) brought to length 1.
constexpr float kHalf = 0.70710678f;

// With the view along +x, right is -z, so a target toward +z needs the stick at (-1, 0). Looking
// straight down, forward has no ground part and the view's up, here +z, serves as ahead.
INSTANTIATE_TEST_SUITE_P(
    Views, GroundAxesSteerTest,
    ::testing::Values(
        SteerCase{"ahead", {0, 0, 0}, {0, 0, 5}, {0, 0, 1}, kUp, {0, 1}},
        SteerCase{"to the right", {0, 0, 0}, {5, 0, 0}, {0, 0, 1}, kUp, {1, 0}},
        SteerCase{"behind, view turned round", {0, 0, 0}, {0, 0, 5}, {0, 0, -1}, kUp, {0, -1}},
        SteerCase{"view looking along +x", {1, 0, 1}, {1, 0, 9}, {1, 0, 0}, kUp, {-1, 0}},
        SteerCase{"diagonal", {0, 0, 0}, {3, 0, 3}, {0, 0, 1}, kUp, {kHalf, kHalf}},
        SteerCase{"height ignored", {0, 0, 0}, {0, 40, 5}, {0, -0.5f, 1}, kUp, {0, 1}},
        SteerCase{
            "view looking straight down", {0, 0, 0}, {0, 0, 5}, {0, -1, 0}, {0, 0, 1}, {0, 1}},
        SteerCase{"already there", {2, 0, 2}, {2, 3, 2}, {0, 0, 1}, kUp, {0, 0}},
        SteerCase{"view with no ground axis: world axes",
                  {0, 0, 0},
                  {5, 0, 0},
                  {0, -1, 0},
                  {0, 0, 0},
                  {1, 0}}));

TEST(GroundAxes, WithoutACameraAreTheWorldsAxes) {
    // A null camera is allowed and gives +z as ahead and +x as right.
    const GroundAxes axes = GroundAxes::OfCamera(nullptr);
    const engine::Vec3 ahead = axes.Direction({0, 1});
    EXPECT_FLOAT_EQ(ahead.z, 1.0f);
    const engine::Vec3 right = axes.Direction({1, 0});
    EXPECT_FLOAT_EQ(right.x, 1.0f);
}

TEST(GroundDistance, IgnoresHeight) {
    // The ground offsets 3 and 4 give 5; the height of 100 adds nothing.
    EXPECT_FLOAT_EQ(engine::GroundDistance({0, 0, 0}, {3, 100, 4}), 5.0f);
}

}  // namespace
}  // namespace graphics
