/*
 * Stores preferences as typed rows of one SQLite table and keeps a second session off the same
 * file. Construction takes the lock, opens and configures the database, prepares the statements
 * and sets db_ last, so a null db_ stands for any earlier failure; loadAll and commit test it
 * first. A commit runs as one transaction, so a batch is stored whole or not at all. Teardown runs
 * in the opposite order: statements, connection, then lock.
 */
#include "engine/services/prefs_sqlite_backend.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/services/log.h"

namespace eng {
namespace {

// Values of the `type` column.
enum : int { kTypeInt = 1, kTypeFloat = 2, kTypeString = 3 };

struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

// Clears bindings and state even when a step failed halfway.
struct StmtReset {
    sqlite3_stmt* s;
    // A reset alone keeps bound values. The upsert needs them cleared, since the columns it leaves
    // unbound must become NULL; otherwise a string row written after a float row would carry the
    // float's ival and fval.
    ~StmtReset() {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY, type INTEGER, ival INTEGER, fval REAL, sval TEXT)";

}  // namespace

struct SqlitePrefsBackend::Db {
    sqlite3* handle = nullptr;
    Stmt select, upsert, erase, clear, begin, commit, rollback;

    // Statements go first because sqlite3_close refuses, leaving the connection open, while a
    // prepared statement remains. The members' own destructors run after this body, which is too
    // late.
    ~Db() {
        select.reset();
        upsert.reset();
        erase.reset();
        clear.reset();
        begin.reset();
        commit.reset();
        rollback.reset();
        sqlite3_close(handle);
    }

    std::string error() const { return handle ? sqlite3_errmsg(handle) : "out of memory"; }

    bool exec(const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    bool prepare(Stmt& out, const char* sql) {
        sqlite3_stmt* s = nullptr;
        int rc = sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        out.reset(s);
        return rc == SQLITE_OK;
    }

    bool step(sqlite3_stmt* s) {
        StmtReset guard{s};
        return sqlite3_step(s) == SQLITE_DONE;
    }

    bool setJournalWal() {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(handle, "PRAGMA journal_mode=WAL", -1, &raw, nullptr) != SQLITE_OK) return false;
        Stmt s(raw);
        if (sqlite3_step(raw) != SQLITE_ROW) return false;
        const char* mode = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        return mode && std::strcmp(mode, "wal") == 0;
    }
};

// flock belongs to the open file description, so a second backend in the same process is refused
// as well. False means the store is held elsewhere; true means opening may go on.
bool SqlitePrefsBackend::lockSession() {
    const std::string lockPath = path_ + ".lock";
    // Opened without O_TRUNC: until the lock is won, the contents are the holder's process id.
    // O_CLOEXEC keeps a program started from this process from inheriting the lock.
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // Without a lock file (a read-only folder) the store cannot be written
    // either; opening it goes on and reports that.
    if (lockFd_ < 0) return true;
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        char text[32] = {};
        ssize_t n = ::pread(lockFd_, text, sizeof text - 1, 0);
        holderPid_ = n > 0 ? std::strtol(text, nullptr, 10) : 0;
        ::close(lockFd_);
        lockFd_ = -1;
        heldElsewhere_ = true;
        Log::error("prefs: " + path_ + " is in use by another session" +
                   (holderPid_ > 0 ? " (process " + std::to_string(holderPid_) + ")" : std::string()));
        return false;
    }
    const std::string pid = std::to_string(long(::getpid())) + "\n";
    if (::ftruncate(lockFd_, 0) != 0 || ::pwrite(lockFd_, pid.data(), pid.size(), 0) != ssize_t(pid.size()))
        Log::warn("prefs: cannot write the session lock " + lockPath);
    return true;
}

SqlitePrefsBackend::SqlitePrefsBackend(std::string path) : path_(std::move(path)) {
    std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
        if (ec) Log::error("prefs: cannot create " + parent.string() + ": " + ec.message());
    }
    if (!lockSession()) return;

    // Held locally until the whole setup has worked, so the early return below also finalises the
    // statements and closes the connection.
    auto db = std::make_unique<Db>();
    bool ok = sqlite3_open_v2(path_.c_str(), &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
              SQLITE_OK;
    // The first statements are the ones that read the file header, so a
    // corrupt or foreign file fails here.
    ok = ok && db->setJournalWal();
    ok = ok && db->exec("PRAGMA synchronous=NORMAL");
    ok = ok && db->exec("PRAGMA wal_autocheckpoint=0");
    ok = ok && db->exec(kSchema);
    ok = ok && db->prepare(db->select, "SELECT key, type, ival, fval, sval FROM prefs");
    ok = ok && db->prepare(db->upsert, "INSERT OR REPLACE INTO prefs(key, type, ival, fval, sval) VALUES(?, ?, ?, ?, ?)");
    ok = ok && db->prepare(db->erase, "DELETE FROM prefs WHERE key = ?");
    ok = ok && db->prepare(db->clear, "DELETE FROM prefs");
    ok = ok && db->prepare(db->begin, "BEGIN IMMEDIATE");
    ok = ok && db->prepare(db->commit, "COMMIT");
    ok = ok && db->prepare(db->rollback, "ROLLBACK");
    // The && chain stops at the first failure, so error() still describes that one.
    if (!ok) {
        Log::error("prefs: cannot use " + path_ + " (" + db->error() + "); running with defaults, changes will not be saved");
        return;
    }
    // Fold in whatever WAL a previous run left behind, while nothing is waiting on us.
    sqlite3_wal_checkpoint_v2(db->handle, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // The first write into an empty WAL syncs its header once. Doing that
    // write here (it also stamps the table layout version) keeps every later
    // flush free of fsync.
    if (!db->exec("PRAGMA user_version=1"))
        Log::warn("prefs: cannot prepare the journal of " + path_ + " (" + db->error() + ")");
    db_ = std::move(db);
}

SqlitePrefsBackend::~SqlitePrefsBackend() {
    // Closing the connection can still write the WAL back, so it must finish before another
    // session may take the lock.
    db_.reset();
    if (lockFd_ >= 0) ::close(lockFd_);  // releases the session lock
}

bool SqlitePrefsBackend::usable() const { return db_ != nullptr; }

PrefMap SqlitePrefsBackend::loadAll() {
    PrefMap out;
    if (!db_) return out;
    sqlite3_stmt* s = db_->select.get();
    StmtReset guard{s};
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        if (!keyText) continue;
        std::string key(keyText, size_t(sqlite3_column_bytes(s, 0)));
        int type = sqlite3_column_int(s, 1);
        // Storage classes are read before the values, because SQLite leaves sqlite3_column_type
        // undefined once a column has been converted.
        int ivalType = sqlite3_column_type(s, 2);
        int fvalType = sqlite3_column_type(s, 3);
        if (type == kTypeInt && ivalType == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(s, 2);
            // A hand-entered 3000000000 does not fit an int and falls through to the warning
            // instead of being truncated. The key is still intact there, since the branches that
            // move it continue at once.
            if (v >= INT_MIN && v <= INT_MAX) {
                out.emplace(std::move(key), int(v));
                continue;
            }
        } else if (type == kTypeFloat && (ivalType == SQLITE_INTEGER || fvalType != SQLITE_NULL)) {
            // ival holds the exact bits: a REAL column alone turns -0 into 0
            // and NaN into NULL. fval is what someone editing the file by hand
            // would change, so it wins when the two disagree in value.
            float v = ivalType == SQLITE_INTEGER ? std::bit_cast<float>(uint32_t(sqlite3_column_int64(s, 2)))
                                                 : float(sqlite3_column_double(s, 3));
            // With ival 1065353216 (the bits of 1.0) and fval edited to 2.5, the result is 2.5. A
            // stored -0 has fval 0, which compares equal, so the sign from ival survives.
            if (fvalType != SQLITE_NULL && !std::isnan(v)) {
                float edited = float(sqlite3_column_double(s, 3));
                if (edited != v) v = edited;
            }
            out.emplace(std::move(key), v);
            continue;
        } else if (type == kTypeString && sqlite3_column_type(s, 4) != SQLITE_NULL) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 4));
            out.emplace(std::move(key), std::string(text ? text : "", size_t(sqlite3_column_bytes(s, 4))));
            continue;
        }
        Log::warn("prefs: ignoring malformed entry '" + key + "' in " + path_);
    }
    // A read that breaks off drops the rows already gathered, so the caller gets defaults
    // throughout rather than a mix of saved and default values.
    if (rc != SQLITE_DONE) {
        Log::error("prefs: cannot read " + path_ + " (" + db_->error() + "); running with defaults");
        out.clear();
    }
    return out;
}

bool SqlitePrefsBackend::commit(const PrefsBatch& batch) {
    if (!db_) {
        if (!reportedUnusable_ && !heldElsewhere_)
            Log::error("prefs: " + path_ + " is unusable; changes are kept in memory only");
        reportedUnusable_ = true;
        return false;
    }
    if (batch.empty()) return true;
    Db& db = *db_;
    if (!db.step(db.begin.get())) {
        Log::error("prefs: cannot start a write to " + path_ + " (" + db.error() + ")");
        return false;
    }
    // Clear, then deletes, then upserts: a key both removed and set in one batch ends up with its
    // new value. After a failure the remaining steps are skipped.
    bool ok = !batch.clearAll || db.step(db.clear.get());
    for (const std::string& key : batch.deletes) {
        if (!ok) break;
        sqlite3_stmt* s = db.erase.get();
        // SQLITE_STATIC makes no copy; the batch outlives the step, and the reset inside step()
        // clears the binding again.
        sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
        ok = db.step(s);
    }
    for (const auto& [key, value] : batch.upserts) {
        if (!ok) break;
        sqlite3_stmt* s = db.upsert.get();
        sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(s, 2, kTypeInt);
            sqlite3_bind_int64(s, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_int(s, 2, kTypeFloat);
            // Going through uint32_t stores the bits as a non-negative number: -1.0f becomes
            // 3212836864, and loadAll narrows it back.
            sqlite3_bind_int64(s, 3, std::bit_cast<uint32_t>(*f));
            sqlite3_bind_double(s, 4, double(*f));
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_int(s, 2, kTypeString);
            sqlite3_bind_text(s, 5, text.data(), int(text.size()), SQLITE_STATIC);
        }
        ok = db.step(s);
    }
    ok = ok && db.step(db.commit.get());
    if (!ok) {
        // Logged before the rollback, which would replace the error text. The rollback's own
        // result is ignored because SQLite may already have ended the transaction itself, for
        // example on a full disk.
        Log::error("prefs: cannot save to " + path_ + " (" + db.error() + ")");
        db.step(db.rollback.get());
    }
    return ok;
}

}  // namespace eng
