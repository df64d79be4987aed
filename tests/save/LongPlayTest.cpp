// The long play: at least an hour of game time in each mode, played by the real executable in
// rounds from the main menu into the mode's world and back, so that every load, level and
// popup of a round comes again and again. It is measured against a short play of two rounds
// from the same start: the hour's peak memory may lie only a bound above the short play's, and
// its save, closed, must be no larger (a round writes the same keys each time).
//
// Only with MEADOW_LONG=1 (beside the longer kill runs); the normal ctest skips it at once.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;

constexpr double kGameSeconds = 3600;
// What the hour may add to the peak of two rounds, in KiB: the log's lines for the rounds to
// come, and the allocator's slack. A leak of a scene, a mesh or a texture a round
// goes past it within the hour.
constexpr std::int64_t kGrowthKib = 4 * 1024;

// One mode's round, from the main menu back to it. `leastSeconds` is the game time the round's
// own waits take at the least, so that the rounds add up to the hour whatever else they run.
struct Soak {
    const char* name;
    const char* save;  // the save's start: the mode's first level open
    const char* round;
    double leastSeconds;
};

const Soak kSoaks[] = {
    {"Free", "",
     "click playbtn\n"
     "click chooseFreeMode\n"
     "click ifVideoNotWatched\n"
     "wait-until scene MainScene 5\n"
     "hold-joystick 0 1\n"
     "wait 20\n"
     "release-joystick\n"
     "hold-joystick 1 0\n"
     "wait 20\n"
     "release-joystick\n"
     "wait 20\n"
     "click Home\n"
     "wait-until scene MainMenu 2\n"
     "wait 0.1\n",
     60},
    {"Career", "set-pref SavedQuest int 1\n",
     "click playbtn\n"
     "click playCareerMode\n"
     "wait-until scene InAppPurchase 2\n"
     "click inapp_play\n"
     "wait 0.05\n"
     "click CareerLevel1\n"
     "wait-until scene MainScene 5\n"
     "wait-until active startinfo 5\n"
     "click startok\n"
     "hold-joystick 0 1\n"
     "wait 10\n"
     "release-joystick\n"
     "wait-until active failPopup 120\n"
     "wait 50\n"
     "click onhome\n"
     "wait-until scene MainMenu 2\n"
     "wait 0.1\n",
     60},
    {"Race", "set-pref SavedQuest1 int 1\n",
     "click playbtn\n"
     "click playRaaceMode\n"
     "wait-until scene InAppPurchase 2\n"
     "click inapp_play\n"
     "wait 0.05\n"
     "click RaceLevel1\n"
     "wait-until scene MainScene 5\n"
     "wait-until active startinfo 5\n"
     "click startok\n"
     "hold-joystick 0 1\n"
     "wait-until active countdown 3\n"
     "release-joystick\n"
     "wait-until active failPopup 60\n"
     "wait 60\n"
     "click onhome\n"
     "wait-until scene MainMenu 2\n"
     "wait 0.1\n",
     60},
};

void PrintTo(const Soak& s, std::ostream* os) {
    *os << s.name;
}

bool LongMode() {
    const char* value = std::getenv("MEADOW_LONG");
    return value && std::string(value) == "1";
}

// The save file's bytes, read once the game has closed it.
std::uintmax_t SaveBytes(const fs::path& save) {
    std::error_code ec;
    const std::uintmax_t bytes = fs::file_size(save, ec);
    return ec ? 0 : bytes;
}

struct Play {
    bool passed = false;
    std::string errors;
    std::int64_t peakKib = 0;  // the largest resident memory the game had
    std::uintmax_t saveBytes = 0;
};

class LongPlay : public ::testing::TestWithParam<Soak> {
protected:
    void SetUp() override {
        if (!LongMode())
            GTEST_SKIP() << "MEADOW_LONG=1 plays an hour of game time in each mode";
        std::string pattern = (fs::temp_directory_path() / "meadow-long-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        if (!dir_.empty())
            fs::remove_all(dir_, ec);
    }

    // Plays `rounds` rounds of the mode from a fresh save.
    Play PlayRounds(int rounds) const {
        const Soak& soak = GetParam();
        std::ostringstream script;
        script << "set-pref NameAdded int 1\nset-pref T int 1\n"
               << soak.save << "wait-until active menu 15\n";
        for (int i = 0; i < rounds; ++i)
            script << soak.round;
        const std::string name = std::to_string(rounds);
        const fs::path scriptPath = dir_ / (name + ".script");
        std::ofstream(scriptPath) << script.str();
        const fs::path save = dir_ / (name + ".sqlite3");
        const fs::path errors = dir_ / (name + ".errors");

        const pid_t pid =
            save::testing::StartGame({"--headless", "--quiet", "--seed", "1", "--prefs",
                                      save.string(), "--script", scriptPath.string()},
                                     errors.string());
        int status = 0;
        rusage usage{};
        Play play;
        if (wait4(pid, &status, 0, &usage) != pid)
            return play;
        play.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::ifstream said(errors);
        play.errors.assign(std::istreambuf_iterator<char>(said), {});
        play.peakKib = usage.ru_maxrss;
        play.saveBytes = SaveBytes(save);
        return play;
    }

    fs::path dir_;
};

TEST_P(LongPlay, AnHourHoldsTheMemoryAndTheSave) {
    const Soak& soak = GetParam();
    const int rounds = static_cast<int>(std::ceil(kGameSeconds / soak.leastSeconds));
    const Play shortPlay = PlayRounds(2);
    ASSERT_TRUE(shortPlay.passed) << "two rounds: " << shortPlay.errors;
    const Play longPlay = PlayRounds(rounds);
    ASSERT_TRUE(longPlay.passed) << rounds << " rounds: " << longPlay.errors;

    std::cout << soak.name << ": two rounds peak at " << shortPlay.peakKib << " KiB, " << rounds
              << " rounds at " << longPlay.peakKib << " KiB; the save holds " << shortPlay.saveBytes
              << " and " << longPlay.saveBytes << " bytes\n";
    EXPECT_LE(longPlay.peakKib - shortPlay.peakKib, kGrowthKib);
    EXPECT_GT(shortPlay.saveBytes, 0u);
    EXPECT_LE(longPlay.saveBytes, shortPlay.saveBytes);
}

INSTANTIATE_TEST_SUITE_P(Modes, LongPlay, ::testing::ValuesIn(kSoaks),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
