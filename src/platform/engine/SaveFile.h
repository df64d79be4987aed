// The save file the preference store writes through to: opening it (using it as it is, or
// moving an unreadable one aside, or reading one that cannot be written) and its prepared
// writes. Internal to the engine; behaviours use PrefStore.h, and docs/save.md lists what the
// save promises.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Log.h"
#include "PrefStore.h"
#include "SaveLock.h"
#include "SaveRows.h"
#include "Sqlite.h"

namespace engine {

class SaveFile {
public:
    struct Opened {
        std::unique_ptr<SaveFile> file;   // nullptr: the save cannot be written; memory only
        std::vector<SaveRows::Row> rows;  // the values the store starts with
        bool rowsOnlyInMemory = false;    // kept from a damaged save; the new file lacks them
        std::unique_ptr<SaveLock> lock;   // this game's hold on the save, while it has a file
        bool heldByAnotherGame = false;   // another live game has the save; nothing was read
        std::string problem;  // without a file: why, in words that say nothing of what follows
    };
    // Opens `path`, creating it and its folder when missing, and reads it. Every trouble is
    // logged here, once: a save that cannot be used, or an unreadable one moved aside. Waits
    // a few seconds for a game still closing on the same save (SaveLock.h).
    static Opened Open(const std::string& path, Log& log);

    // How long the next writes wait for another program's lock on the file before they fail.
    void SetLockWait(std::chrono::milliseconds wait);

    bool Upsert(std::string_view key, const PrefStore::Value& value);
    bool Erase(std::string_view key);
    bool EraseAll() { return Run(eraseAll_.get()); }
    bool Begin() { return Run(begin_.get()); }
    bool Commit() { return Run(commit_.get()); }
    // Ends a transaction a failed step left open (SQLite ends some itself, e.g. on a full disk).
    void Rollback();
    // Why the last write failed.
    const std::string& error() const { return error_; }
    // Whether it failed because another connection held the file: worth trying again soon.
    bool Locked() const;

private:
    // Sets the journal, makes the table and prepares the statements; nullptr with `why` set.
    static std::unique_ptr<SaveFile> Create(Sqlite::Connection connection, std::string& why);
    static std::unique_ptr<SaveFile> Connect(const std::string& path, std::string& why);
    // Moves an unreadable save aside and starts a new file in its place; nullptr when it cannot.
    static std::unique_ptr<SaveFile> Replace(const std::string& path, const std::string& why,
                                             std::size_t keptRows, Log& log, std::string& problem);

    bool Run(sqlite3_stmt* s);
    bool Fail(sqlite3_stmt* s, std::string why, int code = SQLITE_ERROR);

    // Declared first so it is closed last, after the statements are finalised.
    Sqlite::Connection connection_;
    Sqlite::Statement upsert_;
    Sqlite::Statement erase_;
    Sqlite::Statement eraseAll_;
    Sqlite::Statement begin_;
    Sqlite::Statement commit_;
    std::string error_;
    int errorCode_ = SQLITE_OK;
};

}  // namespace engine
