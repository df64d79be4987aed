// Two games on one save, and another program's lock on it. The real executable is started twice
// on one save: a second game finds a live one and says so, or waits for one that is closing;
// a connection of another program (as the sqlite3 tool or a backup makes) holds the save's write
// lock for a moment while a game writes and quits. Nothing the games wrote may be lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using save::testing::StartGame;
using save::testing::WaitForExit;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Polls `done` until it holds; false after `limit`.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    const auto end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// Another program's connection to the save.
class OtherProgram {
public:
    explicit OtherProgram(const fs::path& save) {
        if (sqlite3_open(save.c_str(), &db_) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << save;
    }
    ~OtherProgram() { sqlite3_close_v2(db_); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    void Exec(const char* sql) {
        EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(db_);
    }
    // The value under `key` as text, or nullopt when the save lacks it.
    std::optional<std::string> Value(const std::string& key) {
        sqlite3_stmt* s = nullptr;
        std::optional<std::string> value;
        if (sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr) !=
            SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db_);
            return value;
        }
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        return value;
    }

private:
    sqlite3* db_ = nullptr;
};

class OneSave : public ::testing::Test {
protected:
    struct Game {
        pid_t pid = 0;
        fs::path output, errors;
    };

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "meadow-two-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        save_ = dir_ / "prefs.sqlite3";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Plays `script` on the save; the game's log lines and its errors go to files named `name`.
    Game Start(const std::string& name, const std::string& script) {
        const fs::path file = dir_ / (name + ".script");
        std::ofstream(file) << script;
        Game game{0, dir_ / (name + ".out"), dir_ / (name + ".err")};
        game.pid = StartGame(
            {"--headless", "--seed", "1", "--prefs", save_.string(), "--script", file.string()},
            game.errors.string(), false, game.output.string());
        return game;
    }
    int Finish(const Game& game) { return WaitForExit(game.pid); }
    // What a game said: its log, then its errors.
    static std::string Said(const Game& game) {
        return ReadBytes(game.output) + ReadBytes(game.errors);
    }

    // The process holding the save's lock file, or 0.
    pid_t LockHolder() const {
        const int fd = open((save_.string() + ".lock").c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return 0;
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        const bool asked = fcntl(fd, F_GETLK, &probe) == 0;
        close(fd);
        return asked && probe.l_type != F_UNLCK ? probe.l_pid : 0;
    }
    std::string LockSays() const { return ReadBytes(save_.string() + ".lock"); }

    fs::path dir_, save_;
};

TEST_F(OneSave, ASecondGameFindsTheLiveOneSaysSoAndLeavesTheSaveAlone) {
    const Game first = Start("first", "set-pref Coins int 40000\nwait 1000000\n");
    ASSERT_TRUE(WaitFor([&] { return LockHolder() == first.pid; }))
        << "the first game never held the save: " << Said(first);

    const Game second = Start("second", "set-pref Coins int 1\n");
    EXPECT_EQ(Finish(second), 2) << Said(second);
    EXPECT_EQ(ReadBytes(second.errors),
              "Meadow is already running with this save (" + save_.string() + ")\n");
    EXPECT_EQ(OtherProgram(save_).Value("Coins"), "40000");

    // A killed game leaves its lock file behind, but not its lock: the next start goes at once.
    kill(first.pid, SIGKILL);
    EXPECT_EQ(Finish(first), -1);
    const auto started = Clock::now();
    const Game third = Start("third", "expect pref Coins 40000\nset-pref Coins int 40001\n");
    EXPECT_EQ(Finish(third), 0) << Said(third);
    EXPECT_LT(Clock::now() - started, 1500ms) << "it waited for a game that was gone";
    EXPECT_EQ(OtherProgram(save_).Value("Coins"), "40001");
}

TEST_F(OneSave, ASecondGameStartedWhileTheFirstClosesWaitsForItAndNothingIsLost) {
    ASSERT_EQ(Finish(Start("setup", "set-pref Coins int 0\n")), 0);
    OtherProgram other(save_);
    other.Exec("BEGIN EXCLUSIVE");
    // Its writes outwait the write wait and stay in memory; at quit its close waits for the lock.
    const Game first = Start("first", "set-pref Coins int 40000\nset-pref SavedQuest int 402\n");
    // The setup game's file says "closing" too; only the holder's word counts.
    ASSERT_TRUE(WaitFor([&] { return LockHolder() == first.pid && LockSays() == "closing\n"; }))
        << "the first game never began closing: " << Said(first);

    const Game second = Start("second",
                              "expect pref Coins 40000\nexpect pref SavedQuest 402\n"
                              "set-pref Coins int 40500\n");
    // Longer than a start waits for a live game: a closing one is worth waiting longer for.
    std::this_thread::sleep_for(2500ms);
    int status = 0;
    ASSERT_EQ(waitpid(first.pid, &status, WNOHANG), 0) << "the first game still closes";
    ASSERT_EQ(waitpid(second.pid, &status, WNOHANG), 0) << "the second game gave up";
    other.Exec("COMMIT");

    EXPECT_EQ(Finish(first), 0) << Said(first);
    EXPECT_EQ(Said(first).find("closing without them"), std::string::npos) << Said(first);
    EXPECT_EQ(Finish(second), 0) << Said(second);
    EXPECT_EQ(other.Value("Coins"), "40500");
    EXPECT_EQ(other.Value("SavedQuest"), "402");
}

// Another program holds the save's write lock from before the game's writes.
struct ShortLock {
    const char* name;
    std::chrono::milliseconds held;
    bool writesWait;  // true: no write gives up; false: they give up and the quit saves them
};

const ShortLock kShortLocks[] = {
    {"ShorterThanAWriteWaits", 1200ms, true},
    {"LongerThanAWriteWaitsShorterThanTheQuit", 3000ms, false},
};

void PrintTo(const ShortLock& c, std::ostream* os) {
    *os << c.name;
}

class ShortLockLosesNothing : public OneSave, public ::testing::WithParamInterface<ShortLock> {};

TEST_P(ShortLockLosesNothing, EveryValueReachesTheSave) {
    ASSERT_EQ(Finish(Start("setup", "set-pref Coins int 0\n")), 0);
    OtherProgram other(save_);
    other.Exec("BEGIN EXCLUSIVE");
    const Game game = Start("game",
                            "set-pref Coins int 40000\nset-pref Looks string Bay,Grey\n"
                            "set-pref SavedQuest int 402\n");
    ASSERT_TRUE(WaitFor([&] { return LockHolder() == game.pid; }))
        << "the game never opened the save: " << Said(game);
    std::this_thread::sleep_for(GetParam().held);
    int status = 0;
    ASSERT_EQ(waitpid(game.pid, &status, WNOHANG), 0) << "the game wrote around the lock";
    other.Exec("COMMIT");

    EXPECT_EQ(Finish(game), 0) << Said(game);
    const std::string said = Said(game);
    EXPECT_EQ(said.find("closing without them"), std::string::npos) << said;
    if (GetParam().writesWait) {
        EXPECT_EQ(said.find("PrefStore: could not"), std::string::npos) << said;
    } else {
        EXPECT_NE(said.find("takes writes again; every change is saved"), std::string::npos)
            << said;
    }
    EXPECT_EQ(other.Value("Coins"), "40000");
    EXPECT_EQ(other.Value("Looks"), "Bay,Grey");
    EXPECT_EQ(other.Value("SavedQuest"), "402");
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortLockLosesNothing, ::testing::ValuesIn(kShortLocks),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
