// The level-scaled stats: each of the two terms truncated on its own, both ends exact, and a
// maximum level that leaves nothing to spread over.
#include <gtest/gtest.h>

#include <ostream>

#include "freemode/LevelScaledStats.h"
#include "support/NamedCase.h"

namespace freemode {

void PrintTo(const StatusParam& p, std::ostream* os) {
    *os << "{atk " << p.atk << ", def " << p.def << ", matk " << p.matk << ", mdef " << p.mdef
        << ", maxHealth " << p.maxHealth << ", maxMana " << p.maxMana << "}";
}

}  // namespace freemode

namespace freemode::testing {
namespace {

constexpr StatusParam kLow{.atk = 1, .def = 2, .matk = 3, .mdef = 4, .maxHealth = 50, .maxMana = 6};
constexpr StatusParam kHigh{
    .atk = 10, .def = 20, .matk = 30, .mdef = 40, .maxHealth = 500, .maxMana = 60};

struct ValueCase {
    const char* name;
    int atMin, atMax, level, maxLevel;
    int value;
};

class LevelScaledValueTable : public ::testing::TestWithParam<ValueCase> {};

TEST_P(LevelScaledValueTable, SpreadsFromTheFirstToTheLastLevel) {
    const ValueCase& c = GetParam();
    EXPECT_EQ(LevelScaledValue(c.atMin, c.atMax, c.level, c.maxLevel), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelScaledValueTable,
    ::testing::Values(ValueCase{.name = "DefaultStatAtLevel1",
                                .atMin = 5,
                                .atMax = 5,
                                .level = 1,
                                .maxLevel = 100,
                                .value = 5},
                      ValueCase{.name = "DefaultHealthAtLevel1",
                                .atMin = 100,
                                .atMax = 100,
                                .level = 1,
                                .maxLevel = 100,
                                .value = 100},
                      // 5 × 50 / 99 = 2 and 5 × 49 / 99 = 2: a point below both ends.
                      ValueCase{.name = "DefaultStatAtLevel50",
                                .atMin = 5,
                                .atMax = 5,
                                .level = 50,
                                .maxLevel = 100,
                                .value = 4},
                      ValueCase{.name = "DefaultHealthAtLevel50",
                                .atMin = 100,
                                .atMax = 100,
                                .level = 50,
                                .maxLevel = 100,
                                .value = 99},
                      ValueCase{.name = "WideAtLevel1",
                                .atMin = 10,
                                .atMax = 1000,
                                .level = 1,
                                .maxLevel = 100,
                                .value = 10},
                      // 10 × 49 / 99 + 1000 × 50 / 99 = 4 + 505.
                      ValueCase{.name = "WideAtLevel51",
                                .atMin = 10,
                                .atMax = 1000,
                                .level = 51,
                                .maxLevel = 100,
                                .value = 509},
                      ValueCase{.name = "WideAtLevel100",
                                .atMin = 10,
                                .atMax = 1000,
                                .level = 100,
                                .maxLevel = 100,
                                .value = 1000},
                      ValueCase{.name = "TwoLevelsAtTheSecond",
                                .atMin = 10,
                                .atMax = 30,
                                .level = 2,
                                .maxLevel = 2,
                                .value = 30},
                      ValueCase{.name = "LargeStatsDoNotWrap",
                                .atMin = 2000000000,
                                .atMax = 2000000000,
                                .level = 100,
                                .maxLevel = 100,
                                .value = 2000000000}),
    CaseName<ValueCase>);

struct MaxLevelCase {
    const char* name;
    int maxLevel;
};

class TooFewLevels : public ::testing::TestWithParam<MaxLevelCase> {};

TEST_P(TooFewLevels, GiveTheFirstLevelsStats) {
    const StatusParam got = LevelScaledStats(kLow, kHigh, 1, GetParam().maxLevel);
    EXPECT_EQ(got, kLow);
}

INSTANTIATE_TEST_SUITE_P(Table, TooFewLevels,
                         ::testing::Values(MaxLevelCase{.name = "One", .maxLevel = 1},
                                           MaxLevelCase{.name = "Zero", .maxLevel = 0},
                                           MaxLevelCase{.name = "Negative", .maxLevel = -4}),
                         CaseName<MaxLevelCase>);

TEST(LevelScaledStats, EveryStatTakesItsOwnEnds) {
    const StatusParam got = LevelScaledStats(kLow, kHigh, 10, 10);
    EXPECT_EQ(got, kHigh);
}

}  // namespace
}  // namespace freemode::testing
