/*
 * Wraps SQLite's default file layer in one that forwards calls to it, except that writes and
 * truncations first pass through faultHere, which counts them and may fail them or kill the
 * process. The constructor fills the method tables in the global g and registers them as the
 * default; xOpen then ties each opened file to its real counterpart. Open databases after
 * constructing the instance and close them before destroying it: their files point at g.methods,
 * which the next constructor wipes.
 */
#include "engine/testing/sqlite_faults.h"

#include <signal.h>
#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace eng::testing {
namespace {

enum class Fault { None, Kill, Full };

// Global because SQLite calls plain functions that have no instance to refer to. This is also why
// a single SqliteWriteFaults may exist at a time.
struct State {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{};
    int64_t writes = 0;
    int64_t faultAt = 0;  // absolute write number
    Fault fault = Fault::None;
    bool active = false;
};
State g;

// Our file record, with the real layer's record right behind it.
struct FaultFile {
    // Must stay the first member: SQLite handles the record as a sqlite3_file, and real() casts
    // that pointer back to FaultFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->real; }

// True when this write must fail; never returns when it must kill.
bool faultHere() {
    // Counted before the comparison, so refused writes count too. With 10 writes seen, a fault set
    // for n = 3 gives faultAt 13: writes 11 and 12 pass and the 13th trips. The test is "at or
    // past", which keeps a full disk failing on later writes.
    ++g.writes;
    if (g.fault == Fault::None || g.writes < g.faultAt) return false;
    if (g.fault == Fault::Kill) {
        raise(SIGKILL);
        // Keeps control from returning to the caller, which would let the write through.
        for (;;) {
        }
    }
    return true;
}

int xClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 off) { return real(f)->pMethods->xRead(real(f), p, n, off); }
int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
    if (faultHere()) return SQLITE_FULL;
    return real(f)->pMethods->xWrite(real(f), p, n, off);
}
// Truncation shares the counter with xWrite, so it takes up a number when a test picks the n-th
// write.
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (faultHere()) return SQLITE_FULL;
    return real(f)->pMethods->xTruncate(real(f), size);
}
// Syncs are neither counted nor failed; a simulated full disk refuses just writes and truncations.
int xSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int xLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int xUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); }
int xFetch(sqlite3_file* f, sqlite3_int64 off, int n, void** out) {
    return real(f)->pMethods->xFetch(real(f), off, n, out);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 off, void* p) { return real(f)->pMethods->xUnfetch(real(f), off, p); }

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* ff = reinterpret_cast<FaultFile*>(f);
    // SQLite allocates szOsFile bytes for a file, which the constructor sets to our record plus
    // the real one. The real record therefore starts right after ours and is never freed
    // separately.
    ff->real = reinterpret_cast<sqlite3_file*>(ff + 1);
    // The real layer gets its own sqlite3_vfs, not ours, because it may keep private data there.
    int rc = g.real->xOpen(g.real, name, ff->real, flags, outFlags);
    // SQLite closes a file only when its methods are set.
    ff->base.pMethods = ff->real->pMethods ? &g.methods : nullptr;
    return rc;
}

// Everything else about files and names is the real layer's business.
int xDelete(sqlite3_vfs*, const char* name, int syncDir) { return g.real->xDelete(g.real, name, syncDir); }
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return g.real->xAccess(g.real, name, flags, out); }
int xFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return g.real->xFullPathname(g.real, name, n, out);
}
void* xDlOpen(sqlite3_vfs*, const char* name) { return g.real->xDlOpen(g.real, name); }
void xDlError(sqlite3_vfs*, int n, char* out) { g.real->xDlError(g.real, n, out); }
void (*xDlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return g.real->xDlSym(g.real, h, sym); }
void xDlClose(sqlite3_vfs*, void* h) { g.real->xDlClose(g.real, h); }
int xRandomness(sqlite3_vfs*, int n, char* out) { return g.real->xRandomness(g.real, n, out); }
int xSleep(sqlite3_vfs*, int us) { return g.real->xSleep(g.real, us); }
int xCurrentTime(sqlite3_vfs*, double* out) { return g.real->xCurrentTime(g.real, out); }
int xGetLastError(sqlite3_vfs*, int n, char* out) { return g.real->xGetLastError(g.real, n, out); }
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g.real->xCurrentTimeInt64(g.real, out); }

}  // namespace

SqliteWriteFaults::SqliteWriteFaults() {
    if (g.active) throw std::logic_error("one SqliteWriteFaults at a time");
    // The default layer is registered during initialisation, so this must come before the lookup.
    sqlite3_initialize();
    g = State{};
    g.real = sqlite3_vfs_find(nullptr);
    if (!g.real || g.real->iVersion < 2) throw std::runtime_error("no usable default SQLite file layer");

    // Version 3 announces the shared-memory methods that WAL uses and the fetch pair for
    // memory-mapped reads.
    g.methods.iVersion = 3;
    g.methods.xClose = xClose;
    g.methods.xRead = xRead;
    g.methods.xWrite = xWrite;
    g.methods.xTruncate = xTruncate;
    g.methods.xSync = xSync;
    g.methods.xFileSize = xFileSize;
    g.methods.xLock = xLock;
    g.methods.xUnlock = xUnlock;
    g.methods.xCheckReservedLock = xCheckReservedLock;
    g.methods.xFileControl = xFileControl;
    g.methods.xSectorSize = xSectorSize;
    g.methods.xDeviceCharacteristics = xDeviceCharacteristics;
    g.methods.xShmMap = xShmMap;
    g.methods.xShmLock = xShmLock;
    g.methods.xShmBarrier = xShmBarrier;
    g.methods.xShmUnmap = xShmUnmap;
    g.methods.xFetch = xFetch;
    g.methods.xUnfetch = xUnfetch;

    g.vfs.iVersion = 2;
    g.vfs.szOsFile = int(sizeof(FaultFile)) + g.real->szOsFile;
    g.vfs.mxPathname = g.real->mxPathname;
    g.vfs.zName = "runestorm-write-faults";
    g.vfs.xOpen = xOpen;
    g.vfs.xDelete = xDelete;
    g.vfs.xAccess = xAccess;
    g.vfs.xFullPathname = xFullPathname;
    g.vfs.xDlOpen = xDlOpen;
    g.vfs.xDlError = xDlError;
    g.vfs.xDlSym = xDlSym;
    g.vfs.xDlClose = xDlClose;
    g.vfs.xRandomness = xRandomness;
    g.vfs.xSleep = xSleep;
    g.vfs.xCurrentTime = xCurrentTime;
    g.vfs.xGetLastError = xGetLastError;
    g.vfs.xCurrentTimeInt64 = xCurrentTimeInt64;
    if (sqlite3_vfs_register(&g.vfs, 1) != SQLITE_OK) throw std::runtime_error("cannot register the fault layer");
    // Set last: if an earlier step throws, the destructor does not run, and a later attempt must
    // not find the flag set.
    g.active = true;
}

SqliteWriteFaults::~SqliteWriteFaults() {
    // Removing the default layer leaves SQLite to choose some other one, so the real layer is
    // registered again to make it the default explicitly.
    sqlite3_vfs_unregister(&g.vfs);
    sqlite3_vfs_register(g.real, 1);
    g.active = false;
}

// Turns a count relative to now into an absolute write number. It replaces a fault set earlier,
// whichever kind that was; n of 0 or less acts like 1.
void SqliteWriteFaults::killAtWrite(int64_t n) {
    g.fault = Fault::Kill;
    g.faultAt = g.writes + n;
}

void SqliteWriteFaults::fullDiskFromWrite(int64_t n) {
    g.fault = Fault::Full;
    g.faultAt = g.writes + n;
}

// The write count keeps running, so later faults are still placed relative to the current total.
void SqliteWriteFaults::clear() { g.fault = Fault::None; }

int64_t SqliteWriteFaults::writes() const { return g.writes; }

}  // namespace eng::testing
