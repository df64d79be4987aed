// The SQLite layer under the save file: owners of SQLite's handles and the few queries the
// save's reading and writing share. Internal to the engine; behaviours use PrefStore.h.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct Sqlite {
    static constexpr int kLockWaitMs = 5000;
    struct CloseConnection {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
    };
    using Connection = std::unique_ptr<sqlite3, CloseConnection>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    // Opens (or creates) a read-write database with extended result codes; nullptr with `why`
    // set when it cannot. Its statements wait up to kLockWaitMs for another program's lock (the
    // sqlite3 tool, a backup) before they fail as busy.
    static Connection Open(const std::string& path, std::string& why);

    static std::string ColumnText(sqlite3_stmt* s, int column);
    // Binds text without copying; the caller keeps it alive until the statement has run.
    // An empty view may carry a null pointer, which SQLite would store as NULL, not as ''.
    static int BindText(sqlite3_stmt* s, int index, std::string_view text);

    // Runs `sql`, handing each row to `onRow` until it returns false. Returns SQLITE_DONE when
    // every wanted row was read, else the SQLite error code.
    template <class OnRow>
    static int ForEachRow(sqlite3* db, const char* sql, OnRow&& onRow) {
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
    static int Execute(sqlite3* db, const char* sql);
};

}  // namespace engine
