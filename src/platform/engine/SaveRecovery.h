// A save the store cannot trust: the damage SQLite does not report (a file cut short, a failed
// integrity check), the rows a cut-short file still holds whole, and moving an unreadable save
// aside so that it is never half-loaded and never overwritten. Internal to the engine;
// behaviours use PrefStore.h.
#pragma once

#include <cstdint>
#include <string>

#include "SaveRows.h"

struct sqlite3;

namespace engine {

struct SaveRecovery {
    // A SQLite file is a whole number of pages. SQLite reads the missing end of a short last
    // page as zeros and a missing last page as corruption, but only once a query reaches it: a
    // value on a short page would read back changed, silently.
    struct Shape {
        std::string problem;  // empty when the file's length fits its header
        std::uint32_t pageSize = 0;
    };
    static Shape ReadShape(const std::string& path);

    // Empty when SQLite's integrity check passes.
    static std::string IntegrityProblem(sqlite3* db);

    // The rows of a cut-short save, read from its whole pages only; every row or none.
    static SaveRows RecoverWholePages(const std::string& path, std::uint32_t pageSize);

    struct Moved {
        std::string name;   // where the file went
        std::string error;  // why it could not be moved; empty on success
    };
    // Moves the save and the files SQLite keeps beside it to "<name>.corrupt-<timestamp>".
    static Moved MoveAside(const std::string& path);
};

}  // namespace engine
