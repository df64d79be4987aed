// A disk that stops taking writes (full, or failing for a while): the game plays on from
// memory, says so once, loses nothing the file already held, and the changes made meanwhile
// reach the file at the next write, pause or quit once the disk takes writes again.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "FaultyVfs.h"
#include "PrefStoreFixture.h"
#include "engine/Engine.h"
#include "engine/EngineInternal.h"
#include "engine/PrefStore.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefStore;
using engine::testing::DiskFault;
using engine::testing::ErrorLines;
using engine::testing::FaultyVfs;
using engine::testing::PrefStoreFile;
using engine::testing::RawDb;
using Save = std::map<std::string, PrefStore::Value>;

// The rows of the file as another program reads them now.
Save OnDisk(const fs::path& path) {
    RawDb raw(path);
    Save save;
    for (const auto& row : raw.Query("SELECT key, type, value FROM prefs")) {
        if (row[1] == "int")
            save.emplace(row[0], std::stoi(row[2]));
        else if (row[1] == "float")
            save.emplace(row[0], std::stof(row[2]));
        else
            save.emplace(row[0], row[2]);
    }
    EXPECT_EQ(raw.Query("PRAGMA quick_check"), engine::testing::Rows{{"ok"}});
    return save;
}

Save InMemory(const PrefStore& store, const std::vector<std::string>& keys) {
    Save save;
    for (const std::string& key : keys) {
        if (const PrefStore::Value* v = store.Find(key))
            save.emplace(key, *v);
    }
    return save;
}

std::vector<std::string> InfoLines(const engine::Log& log) {
    std::vector<std::string> lines;
    for (const engine::LogLine& line : log.Lines()) {
        if (line.level == engine::LogLevel::Normal)
            lines.push_back(line.text);
    }
    return lines;
}

struct FaultCase {
    const char* name;
    DiskFault fault;
    const char* reason;  // SQLite's words, expected in the log line
};

const FaultCase kFaultCases[] = {
    {"Full", DiskFault::Full, "database or disk is full"},
    {"IoError", DiskFault::IoError, "disk I/O error"},
};

// The moments a refused change gets its next try.
struct RetryCase {
    const char* name;
    std::function<void(engine::Engine&)> retry;
};

const RetryCase kRetryCases[] = {
    {"NextWrite", [](engine::Engine& e) { e.prefs().SetInt("Tutorial", 1); }},
    {"Pause", [](engine::Engine& e) { engine::Internals(e).SetApplicationPaused(true); }},
    {"Close", [](engine::Engine& e) { e.prefs().Close(); }},
};

void PrintTo(const std::tuple<FaultCase, RetryCase>& c, std::ostream* os) {
    *os << std::get<0>(c).name << std::get<1>(c).name;
}

class PrefStoreDiskFault : public PrefStoreFile,
                           public ::testing::WithParamInterface<std::tuple<FaultCase, RetryCase>> {
protected:
    FaultyVfs vfs_;
};

TEST_P(PrefStoreDiskFault, PlaysOnFromMemoryAndSavesOnceTheDiskTakesWrites) {
    const auto& [fault, retry] = GetParam();
    engine::Engine engine;
    PrefStore& store = engine.prefs();
    ASSERT_TRUE(store.Open(path_.string()));
    store.SetInt("TotalScore", 100);
    store.SetString("Looks", "Bay");
    store.SetInt("Level", 3);
    const Save before = OnDisk(path_);
    const std::vector<std::string> keys = {"TotalScore", "Looks", "Level", "Tutorial", "Diary"};

    vfs_.SetFault(fault.fault);
    // A few frames of play: coins, a bought look, a level given up, a long text that needs
    // room in the file.
    for (int coins = 101; coins <= 160; ++coins)
        store.SetInt("TotalScore", coins);
    store.SetString("Looks", "Bay,Grey");
    store.DeleteKey("Level");
    store.SetString("Diary", std::string(20000, 'x'));
    EXPECT_FALSE(store.Flush());
    EXPECT_GT(vfs_.refused(), 0);

    EXPECT_EQ(store.GetInt("TotalScore"), 160);
    EXPECT_EQ(store.GetString("Looks"), "Bay,Grey");
    EXPECT_FALSE(store.HasKey("Level"));
    const std::vector<std::string> errors = ErrorLines(engine.log());
    ASSERT_EQ(errors.size(), 1u) << "one line for the whole failure";
    EXPECT_NE(errors[0].find(path_.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(fault.reason), std::string::npos) << errors[0];
    EXPECT_EQ(OnDisk(path_), before) << "what the file held is still there";

    vfs_.SetFault(DiskFault::None);
    const Save wanted = [&] {
        Save w = InMemory(store, keys);
        if (std::string(retry.name) == "NextWrite")
            w["Tutorial"] = 1;
        return w;
    }();
    retry.retry(engine);
    EXPECT_EQ(OnDisk(path_), wanted);
    EXPECT_EQ(ErrorLines(engine.log()).size(), 1u);
    const std::vector<std::string> infos = InfoLines(engine.log());
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_NE(infos[0].find("takes writes again"), std::string::npos) << infos[0];

    store.Close();
    PrefStore again(engine.log());
    ASSERT_TRUE(again.Open(path_.string()));
    EXPECT_EQ(InMemory(again, keys), wanted);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefStoreDiskFault,
                         ::testing::Combine(::testing::ValuesIn(kFaultCases),
                                            ::testing::ValuesIn(kRetryCases)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) +
                                    std::get<1>(test.param).name;
                         });

// A disk still full at quit: the file keeps what it last took, and the log says what was not
// saved.
TEST_F(PrefStoreFile, DiskStillFullAtCloseKeepsTheFileAsItWas) {
    FaultyVfs vfs;
    {
        PrefStore store(log_);
        ASSERT_TRUE(store.Open(path_.string()));
        store.SetInt("TotalScore", 5);
        vfs.SetFault(DiskFault::Full);
        store.SetString("Diary", std::string(20000, 'x'));
        store.Close();
    }
    const std::vector<std::string> errors = ErrorLines(log_);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("closing without them"), std::string::npos) << errors[1];
    vfs.SetFault(DiskFault::None);
    PrefStore again(log_);
    ASSERT_TRUE(again.Open(path_.string()));
    EXPECT_EQ(again.GetInt("TotalScore"), 5);
    EXPECT_FALSE(again.HasKey("Diary"));
    EXPECT_EQ(ErrorLines(log_).size(), 2u);
}

// Many seeded runs of random writes with the disk failing and recovering between them. After
// every step the file holds a state the game had, never one older than the file held before,
// and the current one whenever the disk takes writes.
class PrefStoreDiskFaultRuns : public PrefStoreFile, public ::testing::WithParamInterface<int> {};

TEST_P(PrefStoreDiskFaultRuns, FileAlwaysHoldsALaterStateOfTheGame) {
    const int run = GetParam();
    std::mt19937 random(static_cast<std::uint32_t>(run));
    const auto chance = [&](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    const std::vector<std::string> keys = {"Coins", "Looks", "Level", "Horse", "Diary", "Rank"};
    FaultyVfs vfs;
    PrefStore store(log_);
    ASSERT_TRUE(store.Open(path_.string()));
    std::vector<Save> states = {Save{}};
    std::size_t matched = 0;
    for (int step = 0; step < 40; ++step) {
        if (chance(20)) {
            const bool on = vfs.fault() == DiskFault::None;
            vfs.SetFault(on ? (run % 2 ? DiskFault::Full : DiskFault::IoError) : DiskFault::None);
        }
        const std::string& key = keys[random() % keys.size()];
        switch (random() % 6) {
            case 0:
                store.SetInt(key, static_cast<std::int32_t>(random() % 100000));
                break;
            case 1:
                store.SetFloat(key, static_cast<float>(random() % 1000) / 8.0f);
                break;
            case 2:
                store.SetString(key, std::string(1 + random() % 6000, char('a' + step % 26)));
                break;
            case 3:
                store.DeleteKey(key);
                break;
            case 4:
                chance(20) ? store.DeleteAll() : store.SetInt(key, step);
                break;
            default:
                store.Flush();
                break;
        }
        states.push_back(InMemory(store, keys));
        const Save disk = OnDisk(path_);
        std::size_t found = states.size();
        for (std::size_t i = states.size(); i-- > matched;) {
            if (states[i] == disk) {
                found = i;
                break;
            }
        }
        ASSERT_LT(found, states.size())
            << "run " << run << " step " << step << ": the file holds a state the game never had";
        matched = found;
        if (vfs.fault() == DiskFault::None) {
            ASSERT_EQ(found, states.size() - 1) << "run " << run << " step " << step;
        }
    }
    vfs.SetFault(DiskFault::None);
    store.Close();
    // One line when a failure starts and one when it ends, never one a write.
    EXPECT_EQ(ErrorLines(log_).size(), InfoLines(log_).size())
        << ::testing::PrintToString(ErrorLines(log_));
    PrefStore again(log_);
    ASSERT_TRUE(again.Open(path_.string()));
    EXPECT_EQ(InMemory(again, keys), states.back());
}

INSTANTIATE_TEST_SUITE_P(Seeds, PrefStoreDiskFaultRuns, ::testing::Range(0, 100));

}  // namespace
