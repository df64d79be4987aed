// Steering of the walk-to autopilot: the stick direction in the view's ground axes.
#include <gtest/gtest.h>

#include "frontend/headless/Autopilot.h"

namespace frontend::headless {
namespace {

// Each row gives a walker's position, a target and the view's two axes, and the stick SteerTowards
// should return: x to the view's right, y along its forward, both measured on the ground.
struct SteerCase {
    const char* what;
    engine::Vec3 from, to, viewForward, viewUp;
    engine::Vec2 stick;
    friend void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.what; }
};

class SteerTest : public ::testing::TestWithParam<SteerCase> {};

TEST_P(SteerTest, PointsTheStickAtTheTarget) {
    const SteerCase& c = GetParam();
    const engine::Vec2 stick = SteerTowards(c.from, c.to, c.viewForward, c.viewUp);
    EXPECT_NEAR(stick.x, c.stick.x, 1e-5f) << c.what;
    EXPECT_NEAR(stick.y, c.stick.y, 1e-5f) << c.what;
}

constexpr engine::Vec3 kUp{0, 1, 0};
constexpr float kHalf = 0.70710678f;

// With the view along +x, a target towards +z lies to the left, hence {-1, 0}. The diagonal offset
// (3, 3) is scaled to length 1, giving kHalf on both axes. Looking straight down, the forward
// vector has no ground part, so the view's up vector supplies the forward direction. A target
// directly overhead leaves no ground offset and expects a centred stick.
INSTANTIATE_TEST_SUITE_P(
    Views, SteerTest,
    ::testing::Values(
        SteerCase{"ahead", {0, 0, 0}, {0, 0, 5}, {0, 0, 1}, kUp, {0, 1}},
        SteerCase{"to the right", {0, 0, 0}, {5, 0, 0}, {0, 0, 1}, kUp, {1, 0}},
        SteerCase{"behind, view turned round", {0, 0, 0}, {0, 0, 5}, {0, 0, -1}, kUp, {0, -1}},
        SteerCase{"view looking along +x", {1, 0, 1}, {1, 0, 9}, {1, 0, 0}, kUp, {-1, 0}},
        SteerCase{"diagonal", {0, 0, 0}, {3, 0, 3}, {0, 0, 1}, kUp, {kHalf, kHalf}},
        SteerCase{"height ignored", {0, 0, 0}, {0, 40, 5}, {0, -0.5f, 1}, kUp, {0, 1}},
        SteerCase{
            "view looking straight down", {0, 0, 0}, {0, 0, 5}, {0, -1, 0}, {0, 0, 1}, {0, 1}},
        SteerCase{"already there", {2, 0, 2}, {2, 3, 2}, {0, 0, 1}, kUp, {0, 0}}));

TEST(GroundDistance, IgnoresHeight) {
    EXPECT_FLOAT_EQ(GroundDistance({0, 0, 0}, {3, 100, 4}), 5.0f);
}

}  // namespace
}  // namespace frontend::headless
