// The preference store's SQLite side.
//
// [SECTION] SQLite handles and queries
// [SECTION] Reading a save file (schema check, row decoding)
// [SECTION] Damage SQLite does not report: a file cut short, a failed integrity check
// [SECTION] Moving an unreadable save aside
// [SECTION] Db: the open connection and its prepared statements
// [SECTION] PrefStore
#include "PrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------------------------
// [SECTION] SQLite handles and queries
// ---------------------------------------------------------------------------------------------

struct CloseConnection {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, "
    "type TEXT NOT NULL CHECK (type IN ('int','float','string')), value NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
// IMMEDIATE takes the write lock up front, so a save held by another program fails at once
// instead of halfway through a batch of changes.
constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kCommit = "COMMIT";

// The 'type' column's words, in the order of PrefStore::Value's alternatives.
constexpr std::array<std::string_view, 3> kTypeNames = {"int", "float", "string"};
static_assert(std::variant_size_v<PrefStore::Value> == kTypeNames.size());

// Files SQLite keeps beside a database; they belong to it and move with it.
constexpr std::array<std::string_view, 3> kSideSuffixes = {"-wal", "-shm", "-journal"};

std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

// Binds text without copying; the caller keeps it alive until the statement has run.
// An empty view may carry a null pointer, which SQLite would store as NULL, not as ''.
int BindText(sqlite3_stmt* s, int index, std::string_view text) {
    return sqlite3_bind_text64(s, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

// Runs `sql`, handing each row to `onRow` until it returns false. Returns SQLITE_DONE when
// every wanted row was read, else the SQLite error code.
template <class OnRow>
int ForEachRow(sqlite3* db, const char* sql, OnRow&& onRow) {
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    const Statement statement(raw);
    if (prepared != SQLITE_OK)
        return prepared;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        if (!onRow(raw))
            return SQLITE_DONE;
    }
    return rc;
}

int Execute(sqlite3* db, const char* sql) {
    return ForEachRow(db, sql, [](sqlite3_stmt*) { return true; });
}

Connection OpenConnection(const std::string& path, std::string& why) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connection(raw);
    if (rc != SQLITE_OK) {
        why = raw ? sqlite3_errmsg(raw) : "out of memory";
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    return connection;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Reading a save file (schema check, row decoding)
// ---------------------------------------------------------------------------------------------

enum class Outcome { Ok, Corrupt, Failed };

struct Loaded {
    Outcome outcome = Outcome::Ok;
    std::string problem;
    std::vector<std::pair<std::string, PrefStore::Value>> rows;
};

Loaded Problem(Outcome outcome, std::string problem) {
    return {outcome, std::move(problem), {}};
}

// A file SQLite cannot read as a database is the player's broken save; anything else (locks,
// I/O, permissions) is a passing trouble that does not justify moving the file.
Loaded SqliteProblem(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    const bool broken = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return Problem(broken ? Outcome::Corrupt : Outcome::Failed, sqlite3_errmsg(db));
}

bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Empty when the objects are the prefs table and SQLite's own (its key index, statistics).
std::string SchemaObjectsProblem(const std::vector<std::pair<std::string, std::string>>& objects) {
    bool hasPrefs = false;
    for (const auto& [type, name] : objects) {
        if (name.starts_with("sqlite_"))
            continue;
        if (type == "table" && name == "prefs") {
            hasPrefs = true;
            continue;
        }
        return fmt::format("unexpected {} '{}'", type, name);
    }
    return hasPrefs ? std::string() : std::string("no prefs table");
}

struct Column {
    std::string name;
    std::string type;
    bool notNull;
    int primaryKey;
};

bool ColumnsMatch(const std::vector<Column>& columns) {
    struct Wanted {
        std::string_view name, type;
        bool mustBeNotNull;
        int primaryKey;
    };
    // The key may or may not be declared NOT NULL: both hold the same rows.
    constexpr std::array<Wanted, 3> wanted = {
        {{"key", "TEXT", false, 1}, {"type", "TEXT", true, 0}, {"value", "", true, 0}}};
    if (columns.size() != wanted.size())
        return false;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const Column& c = columns[i];
        const Wanted& w = wanted[i];
        if (!SameWord(c.name, w.name) || !SameWord(c.type, w.type) ||
            (w.mustBeNotNull && !c.notNull) || c.primaryKey != w.primaryKey) {
            return false;
        }
    }
    return true;
}

// The value of one row under its type word, or nullopt with `why` set.
std::optional<PrefStore::Value> DecodeValue(sqlite3_stmt* s, int column, std::string_view type,
                                            std::string& why) {
    const int storage = sqlite3_column_type(s, column);
    if (type == "int") {
        const sqlite3_int64 v = sqlite3_column_int64(s, column);
        if (storage == SQLITE_INTEGER && v >= std::numeric_limits<std::int32_t>::min() &&
            v <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(v);
        }
        why = "'int' value is not a 32-bit integer";
        return std::nullopt;
    }
    if (type == "float") {
        // A whole number typed in by hand is still a number.
        const double v = sqlite3_column_double(s, column);
        const bool inRange = !std::isfinite(v) || std::fabs(v) <= std::numeric_limits<float>::max();
        if ((storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) && inRange) {
            return static_cast<float>(v);
        }
        why = "'float' value is not a 32-bit float";
        return std::nullopt;
    }
    if (type == "string") {
        if (storage == SQLITE_TEXT)
            return ColumnText(s, column);
        why = "'string' value is not text";
        return std::nullopt;
    }
    why = fmt::format("unknown type '{}'", type);
    return std::nullopt;
}

// Checks the schema and reads every row; any bad row makes the whole file unreadable, since
// half a save would silently mix old and default progress.
Loaded LoadPrefs(sqlite3* db) {
    std::vector<std::pair<std::string, std::string>> objects;
    int rc = ForEachRow(db, "SELECT type, name FROM sqlite_master", [&](sqlite3_stmt* s) {
        objects.emplace_back(ColumnText(s, 0), ColumnText(s, 1));
        return true;
    });
    if (rc != SQLITE_DONE)
        return SqliteProblem(db, rc);
    if (objects.empty())
        return {};  // a new, empty file
    if (std::string why = SchemaObjectsProblem(objects); !why.empty()) {
        return Problem(Outcome::Corrupt, std::move(why));
    }

    std::vector<Column> columns;
    rc =
        ForEachRow(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')",
                   [&](sqlite3_stmt* s) {
                       columns.push_back({ColumnText(s, 0), ColumnText(s, 1),
                                          sqlite3_column_int(s, 2) != 0, sqlite3_column_int(s, 3)});
                       return true;
                   });
    if (rc != SQLITE_DONE)
        return SqliteProblem(db, rc);
    if (!ColumnsMatch(columns)) {
        return Problem(Outcome::Corrupt, "the prefs table has other columns than key, type, value");
    }

    Loaded loaded;
    rc = ForEachRow(db, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* s) {
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) {
            loaded = Problem(Outcome::Corrupt, "a key is not text");
            return false;
        }
        std::string key = ColumnText(s, 0);
        std::string why;
        std::optional<PrefStore::Value> value = DecodeValue(s, 2, ColumnText(s, 1), why);
        if (!value) {
            loaded = Problem(Outcome::Corrupt, fmt::format("key '{}': {}", key, why));
            return false;
        }
        loaded.rows.emplace_back(std::move(key), std::move(*value));
        return true;
    });
    if (rc != SQLITE_DONE)
        return SqliteProblem(db, rc);
    return loaded;
}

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
Loaded LoadReadOnly(const std::string& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(FileUri(path, "immutable=1").c_str(), &raw,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const Connection connection(raw);
    if (rc != SQLITE_OK)
        return Problem(Outcome::Failed, raw ? sqlite3_errmsg(raw) : "no memory");
    return LoadPrefs(raw);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Damage SQLite does not report: a file cut short, a failed integrity check
// ---------------------------------------------------------------------------------------------

// A SQLite file is a whole number of pages. SQLite reads the missing end of a short last page
// as zeros and a missing last page as corruption, but only once a query reaches it: a value on
// a short page would read back changed, silently.
struct Shape {
    std::string problem;  // empty when the file's length fits its header
    std::uint32_t pageSize = 0;
};

std::uint32_t BigEndian(const unsigned char* bytes, int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i)
        v = (v << 8) | bytes[i];
    return v;
}

Shape ReadShape(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size == 0)
        return {};  // missing or empty: a new save
    std::array<unsigned char, 100> header{};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return {};  // SQLite will say why it cannot read it
    const std::size_t got = std::fread(header.data(), 1, header.size(), file);
    std::fclose(file);
    constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    const std::string_view start(reinterpret_cast<const char*>(header.data()),
                                 std::min(got, kMagic.size()));
    if (!kMagic.starts_with(start))
        return {};  // not a database at all: SQLite reports that itself
    if (got < header.size())
        return {fmt::format("cut short: {} bytes, less than its header", size), 0};
    std::uint32_t pageSize = BigEndian(&header[16], 2);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return {};  // a broken header: SQLite reports it
    if (size % pageSize != 0) {
        return {fmt::format("cut short: {} bytes is not a whole number of {}-byte pages", size,
                            pageSize),
                pageSize};
    }
    // The header's page count is trusted only when it was written with the current change
    // counter, and only without a write-ahead log: a checkpoint may have written page 1 before
    // the pages it adds, and the log still holds them all.
    const std::uint32_t pages = BigEndian(&header[28], 4);
    const bool countValid = BigEndian(&header[92], 4) == BigEndian(&header[24], 4);
    const std::uintmax_t walSize = fs::file_size(path + "-wal", ec);
    const bool hasWal = !ec && walSize > 0;
    if (countValid && !hasWal && pages > size / pageSize) {
        return {fmt::format("cut short: {} of its {} pages", size / pageSize, pages), pageSize};
    }
    return {{}, pageSize};
}

// Empty when SQLite's integrity check passes. The quick check is not enough: a key index that
// no longer matches its table passes it, loads, and then fails every write as malformed, so
// the game could never save again. The full check reads every page and index once, which a save
// of this size affords on every start.
std::string IntegrityProblem(sqlite3* db) {
    std::string first;
    const int rc = ForEachRow(db, "PRAGMA integrity_check(1)", [&](sqlite3_stmt* s) {
        first = ColumnText(s, 0);
        return false;
    });
    if (rc != SQLITE_DONE)
        return fmt::format("the integrity check cannot run: {}", sqlite3_errmsg(db));
    return first == "ok" ? std::string() : fmt::format("the integrity check fails: {}", first);
}

// The rows of a cut-short save, read from its whole pages only (a copy in memory, the short
// tail dropped). A query that reaches a missing page fails with SQLite's corruption error,
// never with zeros, so a scan of the table that completes has read every row as written.
// Anything less (a missing table page, an overflow page, a bad row) recovers nothing: half a
// save would mix old and default progress. A save with a write-ahead log is not recovered,
// since its newest rows are in the log and the file alone holds older ones.
Loaded RecoverWholePages(const std::string& path, std::uint32_t pageSize) {
    std::error_code ec;
    const std::uintmax_t walSize = fs::file_size(path + "-wal", ec);
    if (pageSize == 0 || (!ec && walSize > 0))
        return Problem(Outcome::Corrupt, "nothing recoverable");
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return Problem(Outcome::Failed, "cannot read it");
    std::vector<unsigned char> bytes;
    std::array<unsigned char, 4096> chunk{};
    for (std::size_t got = 0; (got = std::fread(chunk.data(), 1, chunk.size(), file)) > 0;)
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
    std::fclose(file);
    bytes.resize(bytes.size() / pageSize * pageSize);
    if (bytes.empty())
        return Problem(Outcome::Corrupt, "no whole page");
    // An in-memory copy has no write-ahead log: read it as a rollback-journal file.
    bytes[18] = 1;
    bytes[19] = 1;

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
    const Connection connection(raw);
    if (rc != SQLITE_OK)
        return Problem(Outcome::Failed, "no memory");
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!copy)
        return Problem(Outcome::Failed, "no memory");
    std::copy(bytes.begin(), bytes.end(), copy);
    if (sqlite3_deserialize(raw, "main", copy, static_cast<sqlite3_int64>(bytes.size()),
                            static_cast<sqlite3_int64>(bytes.size()),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) !=
        SQLITE_OK) {
        return Problem(Outcome::Corrupt, sqlite3_errmsg(raw));
    }
    // Lets SQLite open a file shorter than its header's page count, reading only what is there.
    if (Execute(raw, "PRAGMA writable_schema=ON") != SQLITE_DONE)
        return Problem(Outcome::Corrupt, sqlite3_errmsg(raw));
    return LoadPrefs(raw);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Moving an unreadable save aside
// ---------------------------------------------------------------------------------------------

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

bool AnyExists(const std::string& base) {
    if (Exists(base))
        return true;
    for (const std::string_view side : kSideSuffixes) {
        if (Exists(base + std::string(side)))
            return true;
    }
    return false;
}

// "<name>.corrupt-<timestamp>", with "-2", "-3", ... when that is taken: a player's file is
// never overwritten.
std::string FreeCorruptName(const std::string& path) {
    const std::string base = path + ".corrupt-" + Timestamp();
    std::string name = base;
    for (int n = 2; AnyExists(name); ++n)
        name = fmt::format("{}-{}", base, n);
    return name;
}

struct Moved {
    std::string name;   // where the file went
    std::string error;  // why it could not be moved; empty on success
};

// Side files move too and under the matching names, so the moved save still opens whole, and
// a stale write-ahead log never gets replayed into the new file.
Moved MoveAside(const std::string& path) {
    const std::string target = FreeCorruptName(path);
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec)
        return {{}, ec.message()};
    for (const std::string_view suffix : kSideSuffixes) {
        const std::string side = path + std::string(suffix);
        if (!Exists(side))
            continue;
        fs::rename(side, target + std::string(suffix), ec);
        if (ec)
            return {{}, fmt::format("{}: {}", side, ec.message())};
    }
    return {target, {}};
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

}  // namespace

// ---------------------------------------------------------------------------------------------
// [SECTION] Db: the open connection and its prepared statements
// ---------------------------------------------------------------------------------------------

struct PrefStore::Db {
    // Declared first so it is closed last, after the statements are finalised.
    Connection connection;
    Statement upsert;
    Statement erase;
    Statement eraseAll;
    Statement begin;
    Statement commit;
    std::string error;  // why the last write failed

    // Sets the journal, makes the table and prepares the statements; nullptr with `why` set.
    static std::unique_ptr<Db> Create(Connection connection, std::string& why);
    static std::unique_ptr<Db> Connect(const std::string& path, std::string& why);

    bool Upsert(std::string_view key, const Value& value);
    bool Erase(std::string_view key);
    bool EraseAll() { return Run(eraseAll.get()); }
    bool Begin() { return Run(begin.get()); }
    bool Commit() { return Run(commit.get()); }
    // Ends a transaction a failed step left open (SQLite ends some itself, e.g. on a full disk).
    void Rollback();

private:
    bool Run(sqlite3_stmt* s);
    bool Fail(sqlite3_stmt* s, std::string why);
};

std::unique_ptr<PrefStore::Db> PrefStore::Db::Create(Connection connection, std::string& why) {
    sqlite3* c = connection.get();
    if (sqlite3_db_readonly(c, "main") == 1) {
        why = "the file is read-only";
        return nullptr;
    }
    std::string mode;
    int rc = ForEachRow(c, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) {
        mode = ColumnText(s, 0);
        return true;
    });
    if (rc != SQLITE_DONE || mode != "wal") {
        why = rc != SQLITE_DONE ? sqlite3_errmsg(c) : "cannot use a write-ahead log here";
        return nullptr;
    }
    // With WAL, NORMAL syncs only at checkpoints: a commit survives the game being killed (it
    // is in the log) and the file never corrupts; only a power cut may lose the last writes.
    // FULL would wait for the flash on every menu tap.
    rc = Execute(c, "PRAGMA synchronous=NORMAL");
    if (rc == SQLITE_DONE)
        rc = Execute(c, kCreateTable);
    if (rc != SQLITE_DONE) {
        why = sqlite3_errmsg(c);
        return nullptr;
    }

    auto db = std::make_unique<Db>();
    for (auto [sql, slot] : {std::pair{kUpsert, &db->upsert}, std::pair{kDelete, &db->erase},
                             std::pair{kDeleteAll, &db->eraseAll}, std::pair{kBegin, &db->begin},
                             std::pair{kCommit, &db->commit}}) {
        sqlite3_stmt* raw = nullptr;
        rc = sqlite3_prepare_v3(c, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        slot->reset(raw);
        if (rc != SQLITE_OK) {
            why = sqlite3_errmsg(c);
            return nullptr;
        }
    }
    db->connection = std::move(connection);
    return db;
}

std::unique_ptr<PrefStore::Db> PrefStore::Db::Connect(const std::string& path, std::string& why) {
    Connection connection = OpenConnection(path, why);
    return connection ? Create(std::move(connection), why) : nullptr;
}

bool PrefStore::Db::Upsert(std::string_view key, const Value& value) {
    sqlite3_stmt* s = upsert.get();
    int rc = BindText(s, 1, key);
    if (rc == SQLITE_OK)
        rc = BindText(s, 2, kTypeNames[value.index()]);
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
        rc = BindText(s, 3, std::get<std::string>(value));
    }
    if (rc != SQLITE_OK)
        return Fail(s, sqlite3_errstr(rc));
    return Run(s);
}

bool PrefStore::Db::Erase(std::string_view key) {
    sqlite3_stmt* s = erase.get();
    const int rc = BindText(s, 1, key);
    return rc == SQLITE_OK ? Run(s) : Fail(s, sqlite3_errstr(rc));
}

bool PrefStore::Db::Run(sqlite3_stmt* s) {
    // A removed or replaced file still takes writes through the open handle, into a file nobody
    // will read again; catch that instead of losing progress silently.
    int moved = 0;
    sqlite3_file_control(connection.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    if (moved)
        return Fail(s, "the file was moved or removed");
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE)
        return Fail(s, sqlite3_errmsg(connection.get()));
    sqlite3_reset(s);
    return true;
}

void PrefStore::Db::Rollback() {
    if (!sqlite3_get_autocommit(connection.get()))
        Execute(connection.get(), "ROLLBACK");
}

bool PrefStore::Db::Fail(sqlite3_stmt* s, std::string why) {
    error = std::move(why);
    sqlite3_reset(s);
    return false;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] PrefStore
// ---------------------------------------------------------------------------------------------

PrefStore::PrefStore(Log& log) : log_(log) {
    // Short bucket chains: a read of an absent key (a first launch reads many) walks its whole
    // chain; a save holds few keys, so the extra buckets cost little memory.
    values_.max_load_factor(0.25f);
}

PrefStore::~PrefStore() {
    Close();
}

bool PrefStore::Open(const std::string& path) {
    Close();
    values_.clear();
    path_ = path;
    return path_.empty() || OpenFile();
}

void PrefStore::Close() {
    if (db_ && !Flush()) {
        log_.Error(
            fmt::format("PrefStore: {} still refuses {} unsaved change(s) ({}); closing "
                        "without them",
                        path_, unsaved_.size() + (unsavedAll_ ? 1 : 0), db_->error));
    }
    db_.reset();
    unsaved_.clear();
    unsavedAll_ = false;
    failing_ = false;
}

bool PrefStore::OpenFile() {
    std::error_code ec;
    const fs::file_type kind = fs::status(path_, ec).type();
    if (kind != fs::file_type::not_found && kind != fs::file_type::regular) {
        return FailOpen("not a regular file");
    }
    if (std::string why = MakeParentFolder(path_); !why.empty())
        return FailOpen(why);

    std::string why;
    Connection connection = OpenConnection(path_, why);
    if (!connection)
        return FailOpen(why);
    // Reading a broken save must leave its bytes as they were for whoever repairs it.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const Shape shape = ReadShape(path_);
    Loaded loaded = shape.problem.empty() ? LoadPrefs(connection.get())
                                          : Problem(Outcome::Corrupt, shape.problem);
    if (loaded.outcome == Outcome::Ok) {
        if (std::string problem = IntegrityProblem(connection.get()); !problem.empty())
            loaded = Problem(Outcome::Corrupt, std::move(problem));
    }
    const auto take = [this](Loaded& from) {
        if (from.outcome != Outcome::Ok)
            return;
        for (auto& [key, value] : from.rows)
            values_.insert_or_assign(std::move(key), std::move(value));
    };
    if (loaded.outcome == Outcome::Corrupt) {
        connection.reset();
        // Only a file that is merely short keeps whole pages worth reading; other damage may
        // sit on any page.
        Loaded recovered = shape.problem.empty() ? Loaded{Outcome::Corrupt, {}, {}}
                                                 : RecoverWholePages(path_, shape.pageSize);
        take(recovered);
        return ReplaceCorrupt(loaded.problem, values_.size());
    }
    if (loaded.outcome == Outcome::Failed) {
        // The file cannot be written; its progress can still be played this session.
        connection.reset();
        Loaded readable = LoadReadOnly(path_);
        take(readable);
        return FailOpen(loaded.problem);
    }
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    take(loaded);
    db_ = Db::Create(std::move(connection), why);
    return db_ ? true : FailOpen(why);
}

bool PrefStore::ReplaceCorrupt(const std::string& why, std::size_t recoveredRows) {
    const Moved moved = MoveAside(path_);
    if (!moved.error.empty()) {
        log_.Error(
            fmt::format("PrefStore: {} is unreadable ({}) and could not be moved aside ({}); "
                        "preferences stay in memory only",
                        path_, why, moved.error));
        return false;
    }
    std::string connectWhy;
    db_ = Db::Connect(path_, connectWhy);
    if (!db_) {
        log_.Error(fmt::format(
            "PrefStore: {} is unreadable ({}); moved it aside to {} but cannot start a new file "
            "({}); preferences stay in memory only",
            path_, why, moved.name, connectWhy));
        return false;
    }
    const std::string kept =
        recoveredRows == 0
            ? std::string("started an empty store")
            : fmt::format("kept the {} values its whole pages hold intact", recoveredRows);
    log_.Error(fmt::format("PrefStore: {} is unreadable ({}); moved it aside to {} and {}", path_,
                           why, moved.name, kept));
    // The kept values go into the new file at once, so the next start finds them there.
    if (!values_.empty()) {
        unsavedAll_ = true;
        WriteUnsaved("save the values kept from the damaged file");
    }
    return true;
}

bool PrefStore::FailOpen(std::string_view why) {
    log_.Error(
        fmt::format("PrefStore: cannot use {} ({}); preferences stay in memory only", path_, why));
    return false;
}

bool PrefStore::Flush() {
    return WriteUnsaved("save the changes kept in memory");
}

// Every unsaved change goes in one transaction: the file moves from one state the game had to
// a later one, never to a mix.
bool PrefStore::WriteUnsaved(std::string_view action) {
    if (unsaved_.empty() && !unsavedAll_)
        return true;
    if (!db_)
        return false;
    const auto savable = [](const Value& v) {
        const auto* f = std::get_if<float>(&v);
        return !f || !std::isnan(*f);
    };
    // One statement is a transaction of its own; BEGIN and COMMIT would only cost a menu tap
    // two more steps.
    const bool single = !unsavedAll_ && unsaved_.size() == 1;
    bool ok = single || db_->Begin();
    if (ok && unsavedAll_) {
        ok = db_->EraseAll();
        for (const auto& [key, value] : values_) {
            if (ok && savable(value))
                ok = db_->Upsert(key, value);
        }
    }
    for (const std::string& key : unsaved_) {
        if (!ok)
            break;
        const Value* value = Find(key);
        if (!value)
            ok = db_->Erase(key);
        else if (savable(*value))
            ok = db_->Upsert(key, *value);
    }
    ok = ok && (single || db_->Commit());
    if (!ok) {
        db_->Rollback();
        if (!failing_) {
            log_.Error(fmt::format(
                "PrefStore: could not {} in {} ({}); the change stays in memory and is retried "
                "with the next write, on pause and on quit",
                action, path_, db_->error));
        }
        failing_ = true;
        return false;
    }
    unsaved_.clear();
    unsavedAll_ = false;
    if (failing_) {
        log_.Info(fmt::format("PrefStore: {} takes writes again; every change is saved", path_));
        failing_ = false;
    }
    return true;
}

void PrefStore::WriteThrough(std::string_view key, bool all, std::string_view action) {
    if (!db_)
        return;
    if (all) {
        unsaved_.clear();
        unsavedAll_ = true;
    } else if (unsaved_.find(key) == unsaved_.end()) {
        unsaved_.emplace(key);
    }
    WriteUnsaved(action);
}

const PrefStore::Value* PrefStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t fallback) const {
    const Value* v = Find(key);
    const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
    return i ? *i : fallback;
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
    const Value* v = Find(key);
    const auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : fallback;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    const Value* v = Find(key);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(fallback);
}

bool PrefStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void PrefStore::SetInt(std::string_view key, std::int32_t value) {
    Store(key, value);
}

void PrefStore::SetFloat(std::string_view key, float value) {
    Store(key, value);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

// Memory first: a write the disk refuses still counts for the running game.
void PrefStore::Store(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        it = values_.emplace(std::string(key), Value{}).first;
    it->second = std::move(value);
    // NaN never fits the file, so retrying it would block every later write; the file keeps
    // the value before it.
    if (const auto* f = std::get_if<float>(&it->second); f && std::isnan(*f) && db_) {
        if (const auto u = unsaved_.find(key); u != unsaved_.end())
            unsaved_.erase(u);
        log_.Error(fmt::format(
            "PrefStore: could not save '{}' in {} (NaN cannot be saved); it stays in memory only",
            key, path_));
        return;
    }
    WriteThrough(key, false, fmt::format("save '{}'", key));
}

// The file is cleaned even when memory lacks the key: an earlier failed delete may have left it.
void PrefStore::DeleteKey(std::string_view key) {
    if (const auto it = values_.find(key); it != values_.end())
        values_.erase(it);
    WriteThrough(key, false, fmt::format("delete '{}'", key));
}

void PrefStore::DeleteAll() {
    values_.clear();
    WriteThrough({}, true, "delete every preference");
}

}  // namespace engine
