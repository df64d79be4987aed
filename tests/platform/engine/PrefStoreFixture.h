// Shared by the preference store's tests: a direct SQLite connection to a save, byte helpers
// and a fixture that gives each test a fresh folder.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PrefStore.h"

namespace engine::testing {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A direct connection to a save file, the way a player's sqlite3 tool sees it.
class RawDb {
public:
    explicit RawDb(const fs::path& path) {
        fs::create_directories(path.parent_path());
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << path;
    }
    ~RawDb() { sqlite3_close_v2(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (error ? error : "?");
        }
        sqlite3_free(error);
    }

    // Every row of `sql` as text; NULL reads as "NULL".
    Rows Query(const std::string& sql) {
        Rows rows;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return rows;
        }
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::vector<std::string>& row = rows.emplace_back();
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
                row.push_back(text ? std::string(text, sqlite3_column_bytes(s, c)) : "NULL");
            }
        }
        sqlite3_finalize(s);
        return rows;
    }

    sqlite3* Handle() { return db_; }

private:
    sqlite3* db_ = nullptr;
};

inline constexpr const char* kSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, "
    "type TEXT NOT NULL CHECK (type IN ('int','float','string')), value NOT NULL);";

inline void Write(PrefStore& store, const std::string& key, const PrefStore::Value& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value))
        store.SetInt(key, *i);
    if (const auto* f = std::get_if<float>(&value))
        store.SetFloat(key, *f);
    if (const auto* s = std::get_if<std::string>(&value))
        store.SetString(key, *s);
}

inline std::vector<std::string> ErrorLines(const Log& log) {
    std::vector<std::string> errors;
    for (const engine::LogLine& line : log.Lines()) {
        if (line.level == LogLevel::Error)
            errors.push_back(line.text);
    }
    return errors;
}

// A fresh folder per test; the save sits in a subfolder the store has to create.
class PrefStoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "meadow-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ / "save" / "prefs.sqlite3";
    }
    void TearDown() override {
        // Tests may leave a folder read-only; without write access nothing in it can be removed.
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        for (const auto& entry : fs::recursive_directory_iterator(dir_, ec)) {
            if (entry.is_directory(ec))
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
        fs::remove_all(dir_, ec);
    }

    // Files next to the save whose names start with "prefs.sqlite3.corrupt-".
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> moved;
        if (!fs::exists(path_.parent_path()))
            return moved;
        const std::string prefix = path_.filename().string() + ".corrupt-";
        for (const auto& entry : fs::directory_iterator(path_.parent_path())) {
            if (entry.path().filename().string().starts_with(prefix))
                moved.push_back(entry.path());
        }
        std::sort(moved.begin(), moved.end());
        return moved;
    }

    fs::path dir_;
    fs::path path_;
    Log log_;
};

}  // namespace engine::testing
