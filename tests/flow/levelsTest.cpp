// The level selectors switch on the chosen level object; a saved level that names no level
// object (a hand-edited save) is logged and level 0 is played instead.
#include <gtest/gtest.h>

#include <string>

#include "flow/LevelInPlay.h"
#include "support/LevelFixture.h"
#include "support/NamedCase.h"

namespace flow::testing {
namespace {

// Failure messages name the case.
using ::PrintTo;

// `saved` is the level number passed to Enter(), `played` the level object that must be on, and
// `logged` whether the fallback message is expected.
struct SavedLevelCase {
    const char* name;
    int mode;
    int saved;
    int played;
    bool logged;
};

class LevelSelection : public LevelFixture, public ::testing::WithParamInterface<SavedLevelCase> {};

TEST_P(LevelSelection, SwitchesOnTheLevelPlayed) {
    const SavedLevelCase& c = GetParam();
    Enter(c.mode, c.saved);
    const std::string group = c.mode == 3 ? "Race" : "Career";
    for (int i = 0; i < kLevels; ++i) {
        EXPECT_EQ(Active(group + "/Levels/Level" + std::to_string(i)), i == c.played)
            << "level object " << i;
    }
    EXPECT_EQ(LevelInPlay(game::Mode{c.mode}), c.played);
    EXPECT_EQ(LogCount("names no level object; playing level 0"), c.logged ? 1 : 0);
}

// 13 names the last level object and 14 is the first number without one, so the pair fixes the
// upper limit. Negative numbers fall back to level 0 in the same way.
INSTANTIATE_TEST_SUITE_P(Saves, LevelSelection,
                         ::testing::Values(SavedLevelCase{"CareerFour", 1, 4, 4, false},
                                           SavedLevelCase{"CareerLast", 1, 13, 13, false},
                                           SavedLevelCase{"CareerNegative", 1, -3, 0, true},
                                           SavedLevelCase{"CareerPastTheEnd", 1, 99, 0, true},
                                           SavedLevelCase{"CareerOnePastTheEnd", 1, 14, 0, true},
                                           SavedLevelCase{"RaceTwo", 3, 2, 2, false},
                                           SavedLevelCase{"RaceNegative", 3, -3, 0, true},
                                           SavedLevelCase{"RacePastTheEnd", 3, 99, 0, true}),
                         CaseName<SavedLevelCase>);

}  // namespace
}  // namespace flow::testing
