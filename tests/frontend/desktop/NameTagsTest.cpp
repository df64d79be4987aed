// Where a name over an object shows: at its projected point, smaller the farther it is (within
// bounds a player can read), and not at all behind the camera or beyond its range.
#include <gtest/gtest.h>

#include "frontend/desktop/NameTags.h"

namespace frontend::desktop::testing {
namespace {

TEST(NameTags, ShowAtTheProjectedPointSmallerFartherAway) {
    const auto near = PlaceTag({640, 200, 5}, 60);
    const auto mid = PlaceTag({100, 50, 10}, 60);
    const auto far = PlaceTag({100, 50, 40}, 60);
    ASSERT_TRUE(near && mid && far);
    EXPECT_FLOAT_EQ(mid->layout.x, 100);
    EXPECT_FLOAT_EQ(mid->layout.y, 50);
    EXPECT_GT(near->size, mid->size);
    EXPECT_GT(mid->size, far->size);
    // Never too small to read nor larger than a heading, however near or far.
    EXPECT_GE(PlaceTag({0, 0, 59}, 60)->size, 12);
    EXPECT_LE(PlaceTag({0, 0, 0.5f}, 60)->size, 36);
}

TEST(NameTags, ShowNothingBehindTheCameraOrOutOfRange) {
    EXPECT_FALSE(PlaceTag({640, 360, -3}, 60));
    EXPECT_FALSE(PlaceTag({640, 360, 0}, 60));
    EXPECT_FALSE(PlaceTag({640, 360, 61}, 60));
    EXPECT_TRUE(PlaceTag({640, 360, 61}, 80));
}

}  // namespace
}  // namespace frontend::desktop::testing
