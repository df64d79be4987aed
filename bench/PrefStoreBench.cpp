// Preference store: a read from memory (the menus read every frame), and a write next to the
// bare SQLite commit it is built on, in the same run, same journal and sync settings, same
// statement.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>

#include "engine/Log.h"
#include "engine/PrefStore.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for one benchmark, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "meadow-prefbench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string File(const char* name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// About as many keys as a played-through save holds.
void FillLikeASave(engine::PrefStore& store) {
    for (int i = 0; i < 60; ++i)
        store.SetInt("TempItem" + std::to_string(i), i);
    store.SetInt("TotalScore", 1200);
    store.SetFloat("PlayerX", 12.5f);
    store.SetString("PlayerName", "Tiger");
}

// A store opened on a file and filled like a player's save.
struct FilledStore {
    TempDir dir;
    engine::Log log;
    engine::PrefStore store{log};
    FilledStore() {
        store.Open(dir.File("prefs.sqlite3"));
        FillLikeASave(store);
    }
};

// One kind of read, `read(store, i)` at the i-th iteration, on a store filled like a save.
template <typename Read>
void PrefRead(benchmark::State& state, Read read) {
    FilledStore f;
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(read(f.store, i++));
}

// Several absent keys: one key alone may land in an empty bucket or a full one.
const char* const kAbsentKeys[] = {"SavedQuest1", "SavedQuest2", "SavedQuest3", "SavedQuest4",
                                   "Tutorial",    "FirstLaunch", "Horse2",      "Horse3"};

BENCHMARK_CAPTURE(PrefRead, Int,
                  [](const engine::PrefStore& s, std::size_t) { return s.GetInt("TotalScore"); });
BENCHMARK_CAPTURE(PrefRead, AbsentWithDefault, [](const engine::PrefStore& s, std::size_t i) {
    return s.GetInt(kAbsentKeys[i % std::size(kAbsentKeys)], 1);
});
BENCHMARK_CAPTURE(PrefRead, Float,
                  [](const engine::PrefStore& s, std::size_t) { return s.GetFloat("PlayerX"); });
BENCHMARK_CAPTURE(PrefRead, String, [](const engine::PrefStore& s, std::size_t) {
    return s.GetString("PlayerName");
});
BENCHMARK_CAPTURE(PrefRead, UnderAnotherType, [](const engine::PrefStore& s, std::size_t) {
    return s.GetFloat("TotalScore", 1.0f);
});
BENCHMARK_CAPTURE(PrefRead, HasKey,
                  [](const engine::PrefStore& s, std::size_t) { return s.HasKey("TotalScore"); });

void PrefWriteInt(benchmark::State& state) {
    TempDir dir;
    engine::Log log;
    engine::PrefStore store(log);
    if (!store.Open(dir.File("prefs.sqlite3"))) {
        state.SkipWithError("cannot open the store");
        return;
    }
    FillLikeASave(store);
    std::int32_t coins = 0;
    for (auto _ : state)
        store.SetInt("TotalScore", ++coins);
    if (!log.Lines().empty())
        state.SkipWithError(log.Lines().front().text.c_str());
}
BENCHMARK(PrefWriteInt);

// The same single-row commit done by hand: WAL, synchronous NORMAL, one prepared upsert.
void BareSqliteCommit(benchmark::State& state) {
    TempDir dir;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    const std::string path = dir.File("bare.sqlite3");
    bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(db,
                            "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                            "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL "
                            "CHECK (type IN ('int','float','string')), value NOT NULL);",
                            nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_prepare_v3(db,
                                  "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                                  "ON CONFLICT(key) DO UPDATE SET type = excluded.type, "
                                  "value = excluded.value",
                                  -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) == SQLITE_OK;
    if (!ok) {
        state.SkipWithError(sqlite3_errmsg(db));
    } else {
        std::int32_t coins = 0;
        for (auto _ : state) {
            sqlite3_bind_text(upsert, 1, "TotalScore", -1, SQLITE_STATIC);
            sqlite3_bind_text(upsert, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int(upsert, 3, ++coins);
            if (sqlite3_step(upsert) != SQLITE_DONE)
                state.SkipWithError(sqlite3_errmsg(db));
            sqlite3_reset(upsert);
        }
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BareSqliteCommit);

}  // namespace

BENCHMARK_MAIN();
