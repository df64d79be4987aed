// Reading a save file's rows: the check of its schema and the decoding of each row under its
// type word. Any bad row makes the whole file unreadable, since half a save would silently mix
// old and default progress. Internal to the engine; behaviours use PrefStore.h.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "PrefStore.h"

struct sqlite3;

namespace engine {

struct SaveRows {
    // The one table of a save, as a new file gets it.
    static constexpr const char* kCreateTable =
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, "
        "type TEXT NOT NULL CHECK (type IN ('int','float','string')), value NOT NULL)";
    // The 'type' column's words, in the order of PrefStore::Value's alternatives.
    static constexpr std::array<std::string_view, 3> kTypeNames = {"int", "float", "string"};
    static_assert(std::variant_size_v<PrefStore::Value> == kTypeNames.size());

    // Ok: every row read. Corrupt: the file is the player's broken save. Failed: a passing
    // trouble (a lock, I/O, permissions) that does not justify moving the file.
    enum class Outcome { Ok, Corrupt, Failed };
    using Row = std::pair<std::string, PrefStore::Value>;

    Outcome outcome = Outcome::Ok;
    std::string problem;
    std::vector<Row> rows;

    // Checks the schema and reads every row of the open database.
    static SaveRows Read(sqlite3* db);
    static SaveRows Problem(Outcome outcome, std::string problem);
};

}  // namespace engine
