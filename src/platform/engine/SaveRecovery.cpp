// What the store does with a save it cannot trust.
//
// [SECTION] damage SQLite does not report: a file cut short, a failed integrity check
// [SECTION] the whole pages of a file cut short
// [SECTION] moving an unreadable save aside
#include "SaveRecovery.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "Sqlite.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Files SQLite keeps beside a database; they belong to it and move with it.
constexpr std::array<std::string_view, 3> kSideSuffixes = {"-wal", "-shm", "-journal"};

std::uint32_t BigEndian(const unsigned char* bytes, int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i)
        v = (v << 8) | bytes[i];
    return v;
}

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

}  // namespace

// ---------------------------------------------------------------------------------------------
// [SECTION] damage SQLite does not report: a file cut short, a failed integrity check
// ---------------------------------------------------------------------------------------------

SaveRecovery::Shape SaveRecovery::ReadShape(const std::string& path) {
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

// The quick check is not enough: a key index that
// no longer matches its table passes it, loads, and then fails every write as malformed, so
// the game could never save again. The full check reads every page and index once, which a save
// of this size affords on every start.
std::string SaveRecovery::IntegrityProblem(sqlite3* db) {
    std::string first;
    const int rc = Sqlite::ForEachRow(db, "PRAGMA integrity_check(1)", [&](sqlite3_stmt* s) {
        first = Sqlite::ColumnText(s, 0);
        return false;
    });
    if (rc != SQLITE_DONE)
        return fmt::format("the integrity check cannot run: {}", sqlite3_errmsg(db));
    return first == "ok" ? std::string() : fmt::format("the integrity check fails: {}", first);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] the whole pages of a file cut short
// ---------------------------------------------------------------------------------------------

// The rows of a cut-short save, read from its whole pages only (a copy in memory, the short
// tail dropped). A query that reaches a missing page fails with SQLite's corruption error,
// never with zeros, so a scan of the table that completes has read every row as written.
// Anything less (a missing table page, an overflow page, a bad row) recovers nothing: half a
// save would mix old and default progress. A save with a write-ahead log is not recovered,
// since its newest rows are in the log and the file alone holds older ones.
SaveRows SaveRecovery::RecoverWholePages(const std::string& path, std::uint32_t pageSize) {
    std::error_code ec;
    const std::uintmax_t walSize = fs::file_size(path + "-wal", ec);
    if (pageSize == 0 || (!ec && walSize > 0))
        return SaveRows::Problem(SaveRows::Outcome::Corrupt, "nothing recoverable");
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return SaveRows::Problem(SaveRows::Outcome::Failed, "cannot read it");
    std::vector<unsigned char> bytes;
    std::array<unsigned char, 4096> chunk{};
    for (std::size_t got = 0; (got = std::fread(chunk.data(), 1, chunk.size(), file)) > 0;)
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
    std::fclose(file);
    bytes.resize(bytes.size() / pageSize * pageSize);
    if (bytes.empty())
        return SaveRows::Problem(SaveRows::Outcome::Corrupt, "no whole page");
    // An in-memory copy has no write-ahead log: read it as a rollback-journal file.
    bytes[18] = 1;
    bytes[19] = 1;

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
    const Sqlite::Connection connection(raw);
    if (rc != SQLITE_OK)
        return SaveRows::Problem(SaveRows::Outcome::Failed, "no memory");
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!copy)
        return SaveRows::Problem(SaveRows::Outcome::Failed, "no memory");
    std::copy(bytes.begin(), bytes.end(), copy);
    if (sqlite3_deserialize(raw, "main", copy, static_cast<sqlite3_int64>(bytes.size()),
                            static_cast<sqlite3_int64>(bytes.size()),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) !=
        SQLITE_OK) {
        return SaveRows::Problem(SaveRows::Outcome::Corrupt, sqlite3_errmsg(raw));
    }
    // Lets SQLite open a file shorter than its header's page count, reading only what is there.
    if (Sqlite::Execute(raw, "PRAGMA writable_schema=ON") != SQLITE_DONE)
        return SaveRows::Problem(SaveRows::Outcome::Corrupt, sqlite3_errmsg(raw));
    return SaveRows::Read(raw);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] moving an unreadable save aside
// ---------------------------------------------------------------------------------------------

// Side files move too and under the matching names, so the moved save still opens whole, and
// a stale write-ahead log never gets replayed into the new file.
SaveRecovery::Moved SaveRecovery::MoveAside(const std::string& path) {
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

}  // namespace engine
