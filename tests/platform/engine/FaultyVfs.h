// A SQLite file system for tests: the default one, with writes that can be made to fail the way
// a full disk (SQLITE_FULL) or a failing card (SQLITE_IOERR) fails them. While it lives it is
// SQLite's default, so the preference store uses it without knowing.
#pragma once

#include <sqlite3.h>

namespace engine::testing {

enum class DiskFault {
    None,
    Full,     // a write that would make a file longer fails with SQLITE_FULL
    IoError,  // every write and sync fails with an I/O error
};

class FaultyVfs {
public:
    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    void SetFault(DiskFault fault) { fault_ = fault; }
    DiskFault fault() const { return fault_; }
    // Writes refused so far.
    int refused() const { return refused_; }

    // For the file callbacks: the error a write of `amount` bytes at `offset` into a file of
    // `size` bytes gets, or SQLITE_OK.
    int WriteError(sqlite3_int64 offset, int amount, sqlite3_int64 size);
    int SyncError();
    sqlite3_vfs* real() const { return real_; }

private:
    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
    DiskFault fault_ = DiskFault::None;
    int refused_ = 0;
};

}  // namespace engine::testing
