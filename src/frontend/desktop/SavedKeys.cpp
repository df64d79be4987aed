#include "SavedKeys.h"

#include <sqlite3.h>

#include <memory>

namespace frontend::desktop {

namespace {

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct Finalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};

std::string Text(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

}  // namespace

SavedKeys ReadSavedKeys(const std::string& path) {
    SavedKeys saved;
    sqlite3* raw = nullptr;
    // Read-only, beside the game's own connection: the game has written every change through.
    const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, CloseDb> db(raw);
    if (opened != SQLITE_OK) {
        saved.problem = raw ? sqlite3_errmsg(raw) : "cannot open it";
        return saved;
    }
    sqlite3_busy_timeout(raw, 2000);
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(raw, "SELECT key, type, value FROM prefs ORDER BY key", -1, &query,
                           nullptr) != SQLITE_OK) {
        saved.problem = sqlite3_errmsg(raw);
        return saved;
    }
    const std::unique_ptr<sqlite3_stmt, Finalize> statement(query);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(query)) == SQLITE_ROW) {
        std::string key = Text(query, 0);
        const std::string type = Text(query, 1);
        if (type == "int") {
            saved.keys.emplace_back(std::move(key), sqlite3_column_int(query, 2));
        } else if (type == "float") {
            saved.keys.emplace_back(std::move(key),
                                    static_cast<float>(sqlite3_column_double(query, 2)));
        } else {
            saved.keys.emplace_back(std::move(key), Text(query, 2));
        }
    }
    if (rc != SQLITE_DONE)
        saved.problem = sqlite3_errmsg(raw);
    return saved;
}

}  // namespace frontend::desktop
