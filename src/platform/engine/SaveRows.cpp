#include "SaveRows.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "Sqlite.h"

namespace engine {

namespace {

using Outcome = SaveRows::Outcome;

// A file SQLite cannot read as a database is the player's broken save; anything else (locks,
// I/O, permissions) is a passing trouble that does not justify moving the file.
SaveRows SqliteProblem(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    const bool broken = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return SaveRows::Problem(broken ? Outcome::Corrupt : Outcome::Failed, sqlite3_errmsg(db));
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
            return Sqlite::ColumnText(s, column);
        why = "'string' value is not text";
        return std::nullopt;
    }
    why = fmt::format("unknown type '{}'", type);
    return std::nullopt;
}

}  // namespace

SaveRows SaveRows::Problem(Outcome outcome, std::string problem) {
    return {outcome, std::move(problem), {}};
}

SaveRows SaveRows::Read(sqlite3* db) {
    std::vector<std::pair<std::string, std::string>> objects;
    int rc = Sqlite::ForEachRow(db, "SELECT type, name FROM sqlite_master", [&](sqlite3_stmt* s) {
        objects.emplace_back(Sqlite::ColumnText(s, 0), Sqlite::ColumnText(s, 1));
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
    rc = Sqlite::ForEachRow(
        db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')",
        [&](sqlite3_stmt* s) {
            columns.push_back({Sqlite::ColumnText(s, 0), Sqlite::ColumnText(s, 1),
                               sqlite3_column_int(s, 2) != 0, sqlite3_column_int(s, 3)});
            return true;
        });
    if (rc != SQLITE_DONE)
        return SqliteProblem(db, rc);
    if (!ColumnsMatch(columns)) {
        return Problem(Outcome::Corrupt, "the prefs table has other columns than key, type, value");
    }

    SaveRows loaded;
    rc = Sqlite::ForEachRow(db, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* s) {
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) {
            loaded = Problem(Outcome::Corrupt, "a key is not text");
            return false;
        }
        std::string key = Sqlite::ColumnText(s, 0);
        std::string why;
        std::optional<PrefStore::Value> value = DecodeValue(s, 2, Sqlite::ColumnText(s, 1), why);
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

}  // namespace engine
