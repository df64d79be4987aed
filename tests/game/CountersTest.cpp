// The saturating add of the save's counters: sums held within the int range at both ends, and
// one line per key for the first add of a run that the bound cuts short.
#include "game/Counters.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Statics.h"
#include "support/SceneRunner.h"

namespace game {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

struct AddCase {
    const char* name;
    std::optional<int> saved;  // nullopt: the key is absent
    int amount;
    int after;
    const char* line;  // the line logged, or nullptr
};

TEST(Counters, AddsWithinTheRangeAndLogsWhereTheBoundCutsTheAddShort) {
    const AddCase cases[] = {
        {"AbsentReadsZero", std::nullopt, 100, 100, nullptr},
        {"WellBelow", 250, 100, 350, nullptr},
        {"ExactlyToTheTop", kMax - 50, 50, kMax, nullptr},
        {"PastTheTop", kMax - 50, 100, kMax,
         "TotalScore is at its largest value; adding 100 keeps it at 2147483647"},
        {"AtTheTop", kMax, 1, kMax,
         "TotalScore is at its largest value; adding 1 keeps it at 2147483647"},
        {"AtTheTopAddingNothing", kMax, 0, kMax, nullptr},
        {"ANegativeBalanceGrows", kMin, 100, kMin + 100, nullptr},
        {"PastTheBottom", kMin + 10, -100, kMin,
         "TotalScore is at its smallest value; adding -100 keeps it at -2147483648"},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetAllStatics();  // a fresh run: nothing logged for any key yet
        engine::Log log;
        engine::PrefStore prefs(log);
        if (c.saved)
            prefs.SetInt(Keys::TotalScore, *c.saved);
        EXPECT_EQ(GrantCoins(prefs, log, c.amount), c.after);
        EXPECT_EQ(prefs.GetInt(Keys::TotalScore), c.after);
        EXPECT_EQ(log.Lines().size(), c.line ? 1u : 0u);
        if (c.line && !log.Lines().empty()) {
            EXPECT_EQ(log.Lines().back().text, c.line);
        }
    }
}

class CountersRun : public SceneTest {};

TEST_F(CountersRun, EachKeyIsLoggedOnceARun) {
    engine::Log& log = e.log();
    e.prefs().SetInt(Keys::TotalScore, kMax);
    e.prefs().SetInt(Keys::SavedQuest, kMax);
    for (int i = 0; i < 3; ++i) {
        GrantCoins(e.prefs(), log, 100);
        AddToCounter(e.prefs(), log, Keys::SavedQuest, 1);
    }
    EXPECT_EQ(LogLineCount(SaturatedLine(Keys::TotalScore, 100, kMax)), 1);
    EXPECT_EQ(LogLineCount(SaturatedLine(Keys::SavedQuest, 1, kMax)), 1);
    // Spent below the top and topped up past it again: still the one line of the run.
    AddToCounter(e.prefs(), log, Keys::TotalScore, -1000);
    GrantCoins(e.prefs(), log, 2000);
    EXPECT_EQ(e.prefs().GetInt(Keys::TotalScore), kMax);
    EXPECT_EQ(LogCount("TotalScore is at its largest value"), 1);
}

TEST_F(CountersRun, ANewRunLogsAgain) {
    e.prefs().SetInt(Keys::TotalScore, kMax);
    GrantCoins(e.prefs(), e.log(), 100);
    engine::ResetAllStatics();  // as quitting and starting again does
    GrantCoins(e.prefs(), e.log(), 100);
    EXPECT_EQ(LogCount("TotalScore is at its largest value"), 2);
}

}  // namespace
}  // namespace game
