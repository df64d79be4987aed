/*
 * Puts a SQLite VFS in front of the default one and makes writes and syncs fail on demand, as a
 * full or broken disk would. Open ties each file to its FaultyVfs, and later calls on that file
 * arrive through kMethods and go on to the real file. Only Write and Sync first ask the owner,
 * whose WriteError and SyncError choose a result from fault_ and count refusals in refused_. While
 * the object lives it is SQLite's default VFS, so databases opened without naming one use it; they
 * must be closed before it is destroyed.
 */
#include "FaultyVfs.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace engine::testing {

namespace {

// Our file record, followed in the same allocation by the real file system's record.
struct FaultyFile {
    // Must stay first: SQLite passes a pointer to this member, and Self casts it back to the whole
    // record.
    sqlite3_file base;
    FaultyVfs* owner;
    sqlite3_file* real;
};

// The record's size rounded up to the strictest alignment, so that the real record behind it is
// aligned too. With 24 bytes and an alignment of 16, (24 + 15) / 16 * 16 = 32.
constexpr std::size_t kRealOffset = (sizeof(FaultyFile) + alignof(std::max_align_t) - 1) /
                                    alignof(std::max_align_t) * alignof(std::max_align_t);

FaultyFile* Self(sqlite3_file* f) {
    return reinterpret_cast<FaultyFile*>(f);
}
const sqlite3_io_methods* Real(sqlite3_file* f) {
    return Self(f)->real->pMethods;
}

int Close(sqlite3_file* f) {
    return Real(f)->xClose(Self(f)->real);
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(f)->xRead(Self(f)->real, buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    sqlite3_int64 size = 0;
    // With the size unknown, 0 makes every non-empty write count as growth, so a full disk refuses
    // it.
    if (Real(f)->xFileSize(Self(f)->real, &size) != SQLITE_OK)
        size = 0;
    // Asked before the real write, so nothing of a refused write reaches the file.
    if (const int rc = Self(f)->owner->WriteError(offset, amount, size); rc != SQLITE_OK)
        return rc;
    return Real(f)->xWrite(Self(f)->real, buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Real(f)->xTruncate(Self(f)->real, size);
}
int Sync(sqlite3_file* f, int flags) {
    if (const int rc = Self(f)->owner->SyncError(); rc != SQLITE_OK)
        return rc;
    return Real(f)->xSync(Self(f)->real, flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->xFileSize(Self(f)->real, size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->xLock(Self(f)->real, level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->xUnlock(Self(f)->real, level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->xCheckReservedLock(Self(f)->real, out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->xFileControl(Self(f)->real, op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->xSectorSize(Self(f)->real);
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->xDeviceCharacteristics(Self(f)->real);
}
// The Shm calls serve SQLite's write-ahead log; passing them on lets that mode work as it does on
// the real file system.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->xShmMap(Self(f)->real, region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->xShmLock(Self(f)->real, offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->xShmBarrier(Self(f)->real);
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->xShmUnmap(Self(f)->real, deleteFlag);
}
// No memory-mapped pages: every read and write goes through the calls above.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    // Success with a null pointer tells SQLite that there is no mapping, and it falls back to
    // xRead. An error code would fail the read instead.
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// SQLite goes by the version given here, not the real file's, so the forwarded Shm calls need a
// real table of version 2 or later. Fetch and Unfetch forward nothing and need no support there.
const sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

FaultyVfs* Owner(sqlite3_vfs* vfs) {
    return static_cast<FaultyVfs*>(vfs->pAppData);
}

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    FaultyFile* self = Self(file);
    self->owner = Owner(vfs);
    // SQLite allocates szOsFile bytes for a file, which the constructor makes large enough for
    // both records.
    self->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kRealOffset);
    sqlite3_vfs* real = self->owner->real();
    const int rc = real->xOpen(real, name, self->real, flags, outFlags);
    // SQLite calls xClose after a failed open too if pMethods is set. Following the real file
    // keeps that right: Close is reached only when there is a real method table to forward to.
    self->base.pMethods = self->real->pMethods ? &kMethods : nullptr;
    return rc;
}
// This and the VFS calls below pass the real VFS as the first argument, not ours, because its
// functions expect their own record.
int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    return Owner(vfs)->real()->xDelete(Owner(vfs)->real(), name, syncDir);
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return Owner(vfs)->real()->xAccess(Owner(vfs)->real(), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return Owner(vfs)->real()->xFullPathname(Owner(vfs)->real(), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) {
    return Owner(vfs)->real()->xDlOpen(Owner(vfs)->real(), name);
}
void DlError(sqlite3_vfs* vfs, int size, char* out) {
    Owner(vfs)->real()->xDlError(Owner(vfs)->real(), size, out);
}
// Returns a pointer to a function, the form in which SQLite declares xDlSym.
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
    return Owner(vfs)->real()->xDlSym(Owner(vfs)->real(), handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle) {
    Owner(vfs)->real()->xDlClose(Owner(vfs)->real(), handle);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) {
    return Owner(vfs)->real()->xRandomness(Owner(vfs)->real(), size, out);
}
int Sleep(sqlite3_vfs* vfs, int microseconds) {
    return Owner(vfs)->real()->xSleep(Owner(vfs)->real(), microseconds);
}
int CurrentTime(sqlite3_vfs* vfs, double* out) {
    return Owner(vfs)->real()->xCurrentTime(Owner(vfs)->real(), out);
}
int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
    return Owner(vfs)->real()->xGetLastError(Owner(vfs)->real(), size, out);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    return Owner(vfs)->real()->xCurrentTimeInt64(Owner(vfs)->real(), out);
}

}  // namespace

// Finds the default VFS before this one is registered; a later lookup would return this object.
FaultyVfs::FaultyVfs() : real_(sqlite3_vfs_find(nullptr)) {
    // Version 2 is the first with xCurrentTimeInt64, and the call is forwarded, so the real VFS
    // must offer it as well.
    vfs_.iVersion = 2;
    vfs_.szOsFile = static_cast<int>(kRealOffset) + real_->szOsFile;
    vfs_.mxPathname = real_->mxPathname;
    vfs_.zName = "meadow-faulty";
    vfs_.pAppData = this;
    vfs_.xOpen = Open;
    vfs_.xDelete = Delete;
    vfs_.xAccess = Access;
    vfs_.xFullPathname = FullPathname;
    vfs_.xDlOpen = DlOpen;
    vfs_.xDlError = DlError;
    vfs_.xDlSym = DlSym;
    vfs_.xDlClose = DlClose;
    vfs_.xRandomness = Randomness;
    vfs_.xSleep = Sleep;
    vfs_.xCurrentTime = CurrentTime;
    vfs_.xGetLastError = GetLastError;
    vfs_.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 1 makes it the default. SQLite keeps the pointer to vfs_, so the object must stay at its
    // address until it is unregistered.
    EXPECT_EQ(sqlite3_vfs_register(&vfs_, 1), SQLITE_OK);
}

FaultyVfs::~FaultyVfs() {
    sqlite3_vfs_unregister(&vfs_);
}

int FaultyVfs::WriteError(sqlite3_int64 offset, int amount, sqlite3_int64 size) {
    // In a file of 8192 bytes, writing 4096 at offset 4096 ends at 8192 and does not grow it; at
    // offset 8192 it ends at 12288 and does. A full disk refuses only the second, an I/O error
    // both.
    const bool grows = offset + amount > size;
    if ((fault_ == DiskFault::Full && grows) || fault_ == DiskFault::IoError) {
        ++refused_;
        return fault_ == DiskFault::Full ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    }
    return SQLITE_OK;
}

int FaultyVfs::SyncError() {
    // A full disk does not fail a sync: lack of space shows up in the writes that grow a file.
    if (fault_ != DiskFault::IoError)
        return SQLITE_OK;
    ++refused_;
    return SQLITE_IOERR_FSYNC;
}

}  // namespace engine::testing
