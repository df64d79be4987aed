// [SECTION] opening a save
// [SECTION] the connection and its prepared statements
#include "SaveFile.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "SaveRecovery.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
// IMMEDIATE takes the write lock up front, so a save held by another program fails at once
// instead of halfway through a batch of changes.
constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kCommit = "COMMIT";

// "file:" URI of a path, escaped so that '?', '#' and '%' in folder names stay part of it.
std::string FileUri(const std::string& path, std::string_view query) {
    std::string uri = "file:";
    for (const char c : path) {
        const auto u = static_cast<unsigned char>(c);
        const bool plain =
            std::isalnum(u) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
        uri += plain ? std::string(1, c) : fmt::format("%{:02X}", u);
    }
    return fmt::format("{}?{}", uri, query);
}

// Reads a save we may not write to, e.g. in a read-only folder. `immutable` keeps SQLite from
// creating the shared-memory file it wants beside a WAL database, which would fail there.
SaveRows LoadReadOnly(const std::string& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(FileUri(path, "immutable=1").c_str(), &raw,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const Sqlite::Connection connection(raw);
    if (rc != SQLITE_OK)
        return SaveRows::Problem(SaveRows::Outcome::Failed,
                                 raw ? sqlite3_errmsg(raw) : "no memory");
    return SaveRows::Read(raw);
}

// Empty on success.
std::string MakeParentFolder(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    std::error_code ec;
    if (parent.empty() || fs::is_directory(parent, ec))
        return {};
    fs::create_directories(parent, ec);
    return ec ? fmt::format("cannot create folder {}: {}", parent.string(), ec.message())
              : std::string();
}

// A save the store cannot write: the line says so and that the store goes on in memory;
// `problem` keeps the first part for a caller that stops instead.
void LogUnwritable(Log& log, std::string& problem, std::string what) {
    problem = std::move(what);
    log.Error(problem + "; preferences stay in memory only");
}

void LogUnusable(Log& log, std::string& problem, const std::string& path, std::string_view why) {
    LogUnwritable(log, problem, fmt::format("PrefStore: cannot use {} ({})", path, why));
}

// The values the rows leave in the store: a later row of a key replaces an earlier one.
std::size_t DistinctKeys(const std::vector<SaveRows::Row>& rows) {
    std::set<std::string_view> keys;
    for (const auto& [key, value] : rows)
        keys.insert(key);
    return keys.size();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// [SECTION] opening a save
// ---------------------------------------------------------------------------------------------

SaveFile::Opened SaveFile::Open(const std::string& path, Log& log) {
    Opened opened;
    std::error_code ec;
    const fs::file_type kind = fs::status(path, ec).type();
    if (kind != fs::file_type::not_found && kind != fs::file_type::regular) {
        LogUnusable(log, opened.problem, path, "not a regular file");
        return opened;
    }
    if (std::string why = MakeParentFolder(path); !why.empty()) {
        LogUnusable(log, opened.problem, path, why);
        return opened;
    }

    // Before anything touches the file: a second game on it would overwrite the first one's
    // progress with its own.
    SaveLock::Taken lock = SaveLock::Take(path);
    if (lock.outcome == SaveLock::Outcome::Held) {
        opened.heldByAnotherGame = true;
        LogUnusable(log, opened.problem, path, "Meadow is already running with this save");
        return opened;
    }

    std::string why;
    Sqlite::Connection connection = Sqlite::Open(path, why);
    if (!connection) {
        LogUnusable(log, opened.problem, path, why);
        return opened;
    }
    // Reading a broken save must leave its bytes as they were for whoever repairs it.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const SaveRecovery::Shape shape = SaveRecovery::ReadShape(path);
    SaveRows loaded = shape.problem.empty()
                          ? SaveRows::Read(connection.get())
                          : SaveRows::Problem(SaveRows::Outcome::Corrupt, shape.problem);
    if (loaded.outcome == SaveRows::Outcome::Ok) {
        if (std::string problem = SaveRecovery::IntegrityProblem(connection.get());
            !problem.empty())
            loaded = SaveRows::Problem(SaveRows::Outcome::Corrupt, std::move(problem));
    }
    const auto take = [&opened](SaveRows& from) {
        if (from.outcome == SaveRows::Outcome::Ok)
            opened.rows = std::move(from.rows);
    };
    if (loaded.outcome == SaveRows::Outcome::Corrupt) {
        connection.reset();
        // Only a file that is merely short keeps whole pages worth reading; other damage may
        // sit on any page.
        SaveRows recovered = shape.problem.empty()
                                 ? SaveRows::Problem(SaveRows::Outcome::Corrupt, {})
                                 : SaveRecovery::RecoverWholePages(path, shape.pageSize);
        take(recovered);
        opened.rowsOnlyInMemory = true;
        opened.file = Replace(path, loaded.problem, DistinctKeys(opened.rows), log, opened.problem);
        if (opened.file)
            opened.lock = std::move(lock.lock);
        return opened;
    }
    if (loaded.outcome == SaveRows::Outcome::Failed) {
        // The file cannot be written; its progress can still be played this session.
        connection.reset();
        SaveRows readable = LoadReadOnly(path);
        take(readable);
        LogUnusable(log, opened.problem, path, loaded.problem);
        return opened;
    }
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    take(loaded);
    opened.file = Create(std::move(connection), why);
    if (!opened.file)
        LogUnusable(log, opened.problem, path, why);
    else
        opened.lock = std::move(lock.lock);
    return opened;
}

std::unique_ptr<SaveFile> SaveFile::Replace(const std::string& path, const std::string& why,
                                            std::size_t keptRows, Log& log, std::string& problem) {
    const SaveRecovery::Moved moved = SaveRecovery::MoveAside(path);
    if (!moved.error.empty()) {
        LogUnwritable(log, problem,
                      fmt::format("PrefStore: {} is unreadable ({}) and could not be moved aside "
                                  "({})",
                                  path, why, moved.error));
        return nullptr;
    }
    std::string connectWhy;
    std::unique_ptr<SaveFile> file = Connect(path, connectWhy);
    if (!file) {
        LogUnwritable(log, problem,
                      fmt::format("PrefStore: {} is unreadable ({}); moved it aside to {} but "
                                  "cannot start a new file ({})",
                                  path, why, moved.name, connectWhy));
        return nullptr;
    }
    const std::string kept =
        keptRows == 0 ? std::string("started an empty store")
                      : fmt::format("kept the {} values its whole pages hold intact", keptRows);
    log.Error(fmt::format("PrefStore: {} is unreadable ({}); moved it aside to {} and {}", path,
                          why, moved.name, kept));
    return file;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] the connection and its prepared statements
// ---------------------------------------------------------------------------------------------

std::unique_ptr<SaveFile> SaveFile::Create(Sqlite::Connection connection, std::string& why) {
    sqlite3* c = connection.get();
    if (sqlite3_db_readonly(c, "main") == 1) {
        why = "the file is read-only";
        return nullptr;
    }
    std::string mode;
    int rc = Sqlite::ForEachRow(c, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) {
        mode = Sqlite::ColumnText(s, 0);
        return true;
    });
    if (rc != SQLITE_DONE || mode != "wal") {
        why = rc != SQLITE_DONE ? sqlite3_errmsg(c) : "cannot use a write-ahead log here";
        return nullptr;
    }
    // With WAL, NORMAL syncs only at checkpoints: a commit survives the game being killed (it
    // is in the log) and the file never corrupts; only a power cut may lose the last writes.
    // FULL would wait for the flash on every menu tap.
    rc = Sqlite::Execute(c, "PRAGMA synchronous=NORMAL");
    if (rc == SQLITE_DONE)
        rc = Sqlite::Execute(c, SaveRows::kCreateTable);
    if (rc != SQLITE_DONE) {
        why = sqlite3_errmsg(c);
        return nullptr;
    }

    std::unique_ptr<SaveFile> file(new SaveFile());
    for (auto [sql, slot] :
         {std::pair{kUpsert, &file->upsert_}, std::pair{kDelete, &file->erase_},
          std::pair{kDeleteAll, &file->eraseAll_}, std::pair{kBegin, &file->begin_},
          std::pair{kCommit, &file->commit_}}) {
        sqlite3_stmt* raw = nullptr;
        rc = sqlite3_prepare_v3(c, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        slot->reset(raw);
        if (rc != SQLITE_OK) {
            why = sqlite3_errmsg(c);
            return nullptr;
        }
    }
    file->connection_ = std::move(connection);
    return file;
}

std::unique_ptr<SaveFile> SaveFile::Connect(const std::string& path, std::string& why) {
    Sqlite::Connection connection = Sqlite::Open(path, why);
    return connection ? Create(std::move(connection), why) : nullptr;
}

bool SaveFile::Upsert(std::string_view key, const PrefStore::Value& value) {
    sqlite3_stmt* s = upsert_.get();
    int rc = Sqlite::BindText(s, 1, key);
    if (rc == SQLITE_OK)
        rc = Sqlite::BindText(s, 2, SaveRows::kTypeNames[value.index()]);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_int(s, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        // SQLite stores NaN as NULL, which the table refuses; say so plainly.
        if (std::isnan(*f))
            return Fail(s, "NaN cannot be saved");
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_double(s, 3, *f);
    } else if (rc == SQLITE_OK) {
        rc = Sqlite::BindText(s, 3, std::get<std::string>(value));
    }
    if (rc != SQLITE_OK)
        return Fail(s, sqlite3_errstr(rc));
    return Run(s);
}

bool SaveFile::Erase(std::string_view key) {
    sqlite3_stmt* s = erase_.get();
    const int rc = Sqlite::BindText(s, 1, key);
    return rc == SQLITE_OK ? Run(s) : Fail(s, sqlite3_errstr(rc));
}

bool SaveFile::Run(sqlite3_stmt* s) {
    // A removed or replaced file still takes writes through the open handle, into a file nobody
    // will read again; catch that instead of losing progress silently.
    int moved = 0;
    sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    if (moved)
        return Fail(s, "the file was moved or removed");
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE)
        return Fail(s, sqlite3_errmsg(connection_.get()), rc);
    sqlite3_reset(s);
    return true;
}

void SaveFile::SetLockWait(std::chrono::milliseconds wait) {
    sqlite3_busy_timeout(connection_.get(), static_cast<int>(wait.count()));
}

bool SaveFile::Locked() const {
    const int primary = errorCode_ & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

void SaveFile::Rollback() {
    if (!sqlite3_get_autocommit(connection_.get()))
        Sqlite::Execute(connection_.get(), "ROLLBACK");
}

bool SaveFile::Fail(sqlite3_stmt* s, std::string why, int code) {
    error_ = std::move(why);
    errorCode_ = code;
    sqlite3_reset(s);
    return false;
}

}  // namespace engine
