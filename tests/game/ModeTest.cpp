#include <gtest/gtest.h>

#include <optional>

#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "game/Mode.h"

namespace game {
namespace {

struct SavedModeCase {
    const char* name;
    std::optional<int> saved;  // what "m" holds; nullopt: absent
    Mode read;
    int savedAfter;  // the read leaves the save as it was
};

TEST(Mode, ReadsTheSavedNumberAndKeepsOneThatNamesNoMode) {
    const SavedModeCase cases[] = {
        {"AbsentIsFree", std::nullopt, Mode::Free, 0},
        {"Free", 0, Mode::Free, 0},
        {"Career", 1, Mode::Career, 1},
        {"Race", 3, Mode::Race, 3},
        {"TwoNamesNoMode", 2, static_cast<Mode>(2), 2},
        {"NegativeNamesNoMode", -1, static_cast<Mode>(-1), -1},
    };
    for (const SavedModeCase& c : cases) {
        engine::Log log;
        engine::PrefStore prefs(log);
        if (c.saved)
            prefs.SetInt("m", *c.saved);
        const Mode read = ReadMode(prefs);
        EXPECT_EQ(read, c.read) << c.name;
        EXPECT_EQ(prefs.GetInt("m"), c.savedAfter) << c.name;
        EXPECT_EQ(prefs.HasKey("m"), c.saved.has_value()) << c.name;
    }
}

TEST(Mode, WritesTheSavesOwnNumbers) {
    const std::pair<Mode, int> cases[] = {{Mode::Free, 0}, {Mode::Career, 1}, {Mode::Race, 3}};
    for (const auto& [mode, number] : cases) {
        engine::Log log;
        engine::PrefStore prefs(log);
        WriteMode(prefs, mode);
        EXPECT_EQ(prefs.GetInt("m"), number);
        EXPECT_EQ(ReadMode(prefs), mode);
    }
}

}  // namespace
}  // namespace game
