// The game killed (SIGKILL: no destructor, no flush) at random moments while it writes the
// save. The real executable plays a script of many set-pref steps; each kill leaves a save that
// must open without a repair and hold the state after some prefix of the writes: every key's
// last committed value, or for the write in flight the one before it, never an older value and
// never a mix. The save carries over from run to run, as a player's does.
//
// 100 kills by default; MEADOW_LONG=1 makes it 1000.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "GameProcess.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefStore;
using Save = std::map<std::string, PrefStore::Value>;
using Clock = std::chrono::steady_clock;
using save::testing::StartGame;

constexpr int kWrites = 12000;
constexpr int kKeys = 8;

// One step of the script: a value for a key, or its deletion (nullopt).
struct Write {
    std::string key;
    std::optional<PrefStore::Value> value;
};

// The writes of run `run`; values carry the run's number, so a value left by an earlier run is
// never taken for one of this run.
std::vector<Write> Writes(int run) {
    std::vector<Write> writes;
    for (int i = 1; i <= kWrites; ++i) {
        const int k = i % kKeys;
        Write w{"k" + std::to_string(k), std::nullopt};
        if (i % 97 == 0) {
            writes.push_back(w);  // a deletion now and then
            continue;
        }
        switch (k % 3) {
            case 0:
                w.value = static_cast<std::int32_t>(run * 100000 + i);
                break;
            case 1:
                // Lengths up to a few pages, so a commit spans several pages of the log.
                w.value = "r" + std::to_string(run) + "v" + std::to_string(i) + "-" +
                          std::string(static_cast<std::size_t>(i * 37 % 9000), 'p') + "-end" +
                          std::to_string(i);
                break;
            default:
                w.value = static_cast<float>(i) + 0.5f;
                break;
        }
        writes.push_back(std::move(w));
    }
    return writes;
}

std::string ScriptText(const std::vector<Write>& writes) {
    std::string text = "# Many writes, with frames between them.\n";
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const Write& w = writes[i];
        if (!w.value) {
            text += "delete-pref " + w.key + "\n";
        } else if (const auto* n = std::get_if<std::int32_t>(&*w.value)) {
            text += "set-pref " + w.key + " int " + std::to_string(*n) + "\n";
        } else if (const auto* f = std::get_if<float>(&*w.value)) {
            text += "set-pref " + w.key + " float " + std::to_string(*f) + "\n";
        } else {
            text += "set-pref " + w.key + " string \"" + std::get<std::string>(*w.value) + "\"\n";
        }
        if (i % 400 == 399)
            text += "wait 0.05\n";
    }
    return text;
}

void Apply(Save& save, const Write& w) {
    if (w.value)
        save.insert_or_assign(w.key, *w.value);
    else
        save.erase(w.key);
}

// The number of writes after which `start` became `found`, or nullopt when no prefix of
// `writes` gives it.
std::optional<std::size_t> PrefixLength(Save start, const std::vector<Write>& writes,
                                        const Save& found) {
    if (start == found)
        return 0;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        Apply(start, writes[i]);
        if (start == found)
            return i + 1;
    }
    return std::nullopt;
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> GameArgs(const fs::path& save, const fs::path& script) {
    return {"--headless", "--quiet", "--prefs", save.string(), "--script", script.string()};
}

// What the sqlite3 library reads from a copy of the files (so the original stays as the kill
// left it for the store to open), with its integrity check's verdict.
struct RawRead {
    Save save;
    std::string integrity;
    std::string problem;
};

bool IsScriptKey(const std::string& key) {
    for (int k = 0; k < kKeys; ++k) {
        if (key == "k" + std::to_string(k))
            return true;
    }
    return false;
}

RawRead ReadWithSqlite(const fs::path& save, const fs::path& copy) {
    RawRead read;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ec;
        fs::remove(copy.string() + suffix, ec);
        if (fs::exists(save.string() + suffix))
            fs::copy_file(save.string() + suffix, copy.string() + suffix);
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        read.problem = db ? sqlite3_errmsg(db) : "no memory";
        sqlite3_close_v2(db);
        return read;
    }
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW) {
        read.integrity = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    }
    sqlite3_finalize(s);
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &s, nullptr) !=
        SQLITE_OK) {
        read.problem = sqlite3_errmsg(db);
    }
    while (s && sqlite3_step(s) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // Only the script's keys: the menu the game starts in writes keys of its own.
        if (!IsScriptKey(key))
            continue;
        const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        if (type == "int") {
            read.save.emplace(key, static_cast<std::int32_t>(sqlite3_column_int64(s, 2)));
        } else if (type == "float") {
            read.save.emplace(key, static_cast<float>(sqlite3_column_double(s, 2)));
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
            read.save.emplace(
                key, std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 2))));
        }
    }
    sqlite3_finalize(s);
    sqlite3_close_v2(db);
    return read;
}

Save Contents(const PrefStore& store) {
    Save save;
    for (int k = 0; k < kKeys; ++k) {
        const std::string key = "k" + std::to_string(k);
        if (const PrefStore::Value* v = store.Find(key))
            save.emplace(key, *v);
    }
    return save;
}

// The game makes the write-ahead log when it opens the save, just before the script's first
// step; the previous run's log is gone by then (the store checkpoints it when it closes).
bool WaitForLog(const fs::path& save, pid_t pid) {
    const fs::path wal = save.string() + "-wal";
    const auto until = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < until) {
        if (fs::exists(wal))
            return true;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

class KilledDuringWrites : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "meadow-kill-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

TEST_F(KilledDuringWrites, EverySaveOpensWholeAndHoldsAPrefixOfTheWrites) {
    const char* longMode = std::getenv("MEADOW_LONG");
    const int runs = longMode && std::string(longMode) == "1" ? 1000 : 100;
    const fs::path save = dir_ / "prefs.sqlite3";
    const fs::path copy = dir_ / "copy.sqlite3";
    std::mt19937 random(20261223);

    // One run to the end first: it shows the script plays, and how long its writes take.
    const std::vector<Write> first = Writes(0);
    WriteFile(dir_ / "run0.script", ScriptText(first));
    const pid_t whole = StartGame(GameArgs(save, dir_ / "run0.script"));
    ASSERT_TRUE(WaitForLog(save, whole));
    const auto started = Clock::now();
    int status = 0;
    ASSERT_EQ(waitpid(whole, &status, 0), whole);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    auto duration = Clock::now() - started;
    Save state;
    for (const Write& w : first)
        Apply(state, w);

    int made = 0;
    int survived = 0;
    int exitedFirst = 0;
    std::vector<std::size_t> prefixes;
    // Runs until `runs` kills were made; a run that ends before its kill does not count, and the
    // kills come earlier from then on (a busy machine runs the game slower than it did once).
    for (int run = 1; made < runs && run <= 2 * runs; ++run) {
        const std::vector<Write> writes = Writes(run);
        const fs::path script = dir_ / "run.script";
        WriteFile(script, ScriptText(writes));
        const auto delay = std::chrono::duration_cast<std::chrono::microseconds>(duration) *
                           std::uniform_real_distribution<double>(0.0, 0.95)(random);
        ASSERT_FALSE(fs::exists(save.string() + "-wal"));
        const pid_t pid = StartGame(GameArgs(save, script));
        ASSERT_TRUE(WaitForLog(save, pid)) << "run " << run << ": the game never opened the save";
        std::this_thread::sleep_for(delay);
        kill(pid, SIGKILL);
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (!killed) {
            ++exitedFirst;
            duration = duration * 4 / 5;
        } else {
            ++made;
        }

        const RawRead raw = ReadWithSqlite(save, copy);
        engine::Log log;
        PrefStore store(log);
        const bool opened = store.Open(save.string());
        const Save read = Contents(store);
        store.Close();
        const std::optional<std::size_t> prefix = PrefixLength(state, writes, read);

        bool ok = true;
        const auto fail = [&](const std::string& what) {
            ok = false;
            ADD_FAILURE() << "run " << run << (killed ? " (killed)" : " (ran to the end)") << ": "
                          << what;
        };
        if (!raw.problem.empty())
            fail("sqlite3 cannot read the save: " + raw.problem);
        if (raw.integrity != "ok")
            fail("integrity check: " + raw.integrity);
        if (!opened || !log.Lines().empty())
            fail("the store repaired or refused the save: " +
                 (log.Lines().empty() ? std::string("?") : log.Lines().front().text));
        if (raw.save != read)
            fail("sqlite3 and the store read different values");
        if (!prefix)
            fail("the save holds no state the writes ever made");
        if (killed && ok)
            ++survived;
        if (prefix)
            prefixes.push_back(*prefix);
        if (!ok)
            break;
        state = read;
    }

    std::size_t mid = 0;
    for (const std::size_t p : prefixes)
        mid += (p > 0 && p < static_cast<std::size_t>(kWrites)) ? 1 : 0;
    std::cout << "killed during writes: " << survived << " of " << made << " kills survived; "
              << exitedFirst << " runs ended before their kill; " << mid
              << " kills landed between the first and the last write\n";
    RecordProperty("kills_made", made);
    RecordProperty("kills_survived", survived);
    EXPECT_EQ(survived, made);
    EXPECT_EQ(made, runs);
    // Most kills must land among the writes, or the test shows nothing; the timing was measured
    // once, and a busy machine moves some kills before the first write.
    EXPECT_GE(static_cast<int>(mid), runs / 2);
}

}  // namespace
