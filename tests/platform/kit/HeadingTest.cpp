// Headings on the ground and the shortest turn between two of them, across the wrap at 180.
#include "kit/Heading.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

struct TurnCase {
    float from, to, turn;
};

class HeadingTurns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(HeadingTurns, TakeTheShortWayRound) {
    EXPECT_NEAR(HeadingDelta(GetParam().from, GetParam().to), GetParam().turn, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Turns, HeadingTurns,
                         ::testing::Values(TurnCase{0, 90, 90}, TurnCase{90, 0, -90},
                                           TurnCase{170, -170, 20}, TurnCase{-170, 170, -20},
                                           TurnCase{10, 730, 0}, TurnCase{0, 180, 180},
                                           TurnCase{0, -180, 180}, TurnCase{45, 405, 0}));

TEST(Heading, OfADirectionOnTheGround) {
    EXPECT_NEAR(HeadingOf({0, 0, 1}), 0, 1e-4f);
    EXPECT_NEAR(HeadingOf({1, 0, 0}), 90, 1e-4f);
    EXPECT_NEAR(HeadingOf({0, 5, -2}), 180, 1e-4f);  // its height ignored
    EXPECT_EQ(HeadingOf({0, 1, 0}), 0) << "straight up has none";
}

}  // namespace
}  // namespace kit
