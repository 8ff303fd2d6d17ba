/*
 * Registers a SQLite VFS that wraps the default one and makes writes fail on request. SQLite opens
 * a file through `vfsOpen`, which pairs the wrapper with an inner file of the default VFS; later
 * calls on the file go through `methods` and are mostly passed on to that inner file. Writes,
 * truncations, deletions and the creation of files consult the shared `mode` first. Each of those
 * calls reads it afresh, so a change also affects files that are already open.
 */
#include "faulty_disk.h"

#include <atomic>

#include <sqlite3.h>

namespace brawn::test {

namespace {

// Atomic, so that a test can switch the mode while another thread is inside SQLite.
std::atomic<FaultyDisk::Mode> mode{FaultyDisk::Mode::Sound};

// A null name asks SQLite for its default VFS. The result is looked up once and kept.
sqlite3_vfs* real() {
    static sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    return vfs;
}

// `base` has to stay the first member: SQLite hands back a pointer to it, and `inner` casts that
// pointer to the whole `File`.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* inner(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

// Meant for the faulty modes only; callers check for `Sound` first, since this has no success
// value to return.
int refusedWrite() {
    return mode.load() == FaultyDisk::Mode::Full ? SQLITE_FULL : SQLITE_READONLY;
}

int fileClose(sqlite3_file* f) {
    const int rc = inner(f)->pMethods->xClose(inner(f));
    // `xClose` releases what the inner file holds but not its memory, which `vfsOpen` allocated.
    // SQLite owns the wrapper itself, so that is not freed here.
    sqlite3_free(inner(f));
    return rc;
}
int fileRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return inner(f)->pMethods->xRead(inner(f), buffer, amount, offset);
}
int fileWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    if (mode.load() != FaultyDisk::Mode::Sound) {
        return refusedWrite();
    }
    return inner(f)->pMethods->xWrite(inner(f), buffer, amount, offset);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (mode.load() != FaultyDisk::Mode::Sound) {
        return refusedWrite();
    }
    return inner(f)->pMethods->xTruncate(inner(f), size);
}
// Passed on in every mode: a refused write never reached the inner file, so it leaves nothing to
// flush.
int fileSync(sqlite3_file* f, int flags) {
    return inner(f)->pMethods->xSync(inner(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    return inner(f)->pMethods->xFileSize(inner(f), size);
}
int fileLock(sqlite3_file* f, int level) {
    return inner(f)->pMethods->xLock(inner(f), level);
}
int fileUnlock(sqlite3_file* f, int level) {
    return inner(f)->pMethods->xUnlock(inner(f), level);
}
int fileCheckLock(sqlite3_file* f, int* out) {
    return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg) {
    return inner(f)->pMethods->xFileControl(inner(f), op, arg);
}
int fileSectorSize(sqlite3_file* f) {
    return inner(f)->pMethods->xSectorSize(inner(f));
}
int fileDevice(sqlite3_file* f) {
    return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
}
int fileShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return inner(f)->pMethods->xShmMap(inner(f), page, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* f) {
    inner(f)->pMethods->xShmBarrier(inner(f));
}
int fileShmUnmap(sqlite3_file* f, int deleteFlag) {
    return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag);
}
// No memory-mapped pages: every write must pass through fileWrite.
int fileFetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    // A null page with `SQLITE_OK` is not an error; SQLite then falls back to an ordinary read.
    return SQLITE_OK;
}
int fileUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return inner(f)->pMethods->xUnfetch(inner(f), offset, page);
}

// The entries are positional and must keep the order of SQLite's struct. Version 3 tells SQLite
// that the shared-memory and fetch methods are present.
const sqlite3_io_methods methods{
    3,           fileClose,      fileRead,      fileWrite,   fileTruncate,   fileSync,   fileSize,
    fileLock,    fileUnlock,     fileCheckLock, fileControl, fileSectorSize, fileDevice, fileShmMap,
    fileShmLock, fileShmBarrier, fileShmUnmap,  fileFetch,   fileUnfetch};

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File* wrapper = reinterpret_cast<File*>(file);
    // SQLite calls `xClose` after a failed open if this pointer is set, so it stays null on every
    // failing path and is filled in only once the inner file is open.
    wrapper->base.pMethods = nullptr;
    // Only creation is refused here. A file that already exists still opens on a read-only disk,
    // and its writes fail later in `fileWrite`.
    if (mode.load() == FaultyDisk::Mode::ReadOnly && (flags & SQLITE_OPEN_CREATE) != 0) {
        int exists = 0;
        real()->xAccess(real(), name, SQLITE_ACCESS_EXISTS, &exists);
        if (exists == 0) {
            return SQLITE_CANTOPEN;
        }
    }
    // The inner file's size is known only at run time, from the default VFS, so it cannot be a
    // member of `File`.
    wrapper->real = static_cast<sqlite3_file*>(sqlite3_malloc(real()->szOsFile));
    if (wrapper->real == nullptr) {
        return SQLITE_NOMEM;
    }
    const int rc = real()->xOpen(real(), name, wrapper->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        sqlite3_free(wrapper->real);
        return rc;
    }
    wrapper->base.pMethods = &methods;
    return SQLITE_OK;
}
int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) {
    if (mode.load() != FaultyDisk::Mode::Sound) {
        return SQLITE_IOERR_DELETE;
    }
    return real()->xDelete(real(), name, syncDir);
}
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return real()->xAccess(real(), name, flags, out);
}
int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return real()->xFullPathname(real(), name, size, out);
}
int vfsRandomness(sqlite3_vfs*, int size, char* out) {
    return real()->xRandomness(real(), size, out);
}
int vfsSleep(sqlite3_vfs*, int micros) {
    return real()->xSleep(real(), micros);
}
int vfsCurrentTime(sqlite3_vfs*, double* out) {
    return real()->xCurrentTime(real(), out);
}
int vfsLastError(sqlite3_vfs*, int size, char* out) {
    return real()->xGetLastError(real(), size, out);
}
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return real()->xCurrentTimeInt64(real(), out);
}

sqlite3_vfs makeLayer() {
    sqlite3_vfs v{};
    // Version 2 is what makes SQLite look at `xCurrentTimeInt64`.
    v.iVersion = 2;
    // SQLite allocates this many bytes for each file it opens, so it must cover the whole wrapper.
    v.szOsFile = static_cast<int>(sizeof(File));
    v.mxPathname = real()->mxPathname;
    v.zName = "faulty-disk";
    v.xOpen = vfsOpen;
    v.xDelete = vfsDelete;
    v.xAccess = vfsAccess;
    v.xFullPathname = vfsFullPathname;
    v.xRandomness = vfsRandomness;
    v.xSleep = vfsSleep;
    v.xCurrentTime = vfsCurrentTime;
    v.xGetLastError = vfsLastError;
    v.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    return v;
}

} // namespace

const char* FaultyDisk::vfs() {
    // Static because SQLite keeps the pointer after registration.
    static sqlite3_vfs layer = makeLayer();
    // The 0 leaves the default VFS as it is, so only stores that ask for the layer by name go
    // through it. Registration is tried once; if it fails, callers get null each time.
    static const bool registered = sqlite3_vfs_register(&layer, 0) == SQLITE_OK;
    return registered ? layer.zName : nullptr;
}

void FaultyDisk::set(Mode newMode) {
    mode.store(newMode);
}

} // namespace brawn::test
