#pragma once
// Preferences in an SQLite file, one row per key.
//
// WAL journal with synchronous=NORMAL: a commit only appends to the WAL, so it
// survives the process being killed at any moment and never waits on fsync;
// a power cut may lose the newest commits but cannot corrupt the file.
// Automatic checkpoints (which do fsync) are off; the WAL is folded back in
// when the file is opened and closed.
//
// One session at a time: the backend holds an exclusive lock on
// "<path>.lock" for its whole life. Every session keeps its own copy of the
// values, so a second one on the same file would overwrite the first's
// purchases with its stale balance; it is refused instead (heldElsewhere()),
// and the lock goes with the process however it ends.
#include <memory>
#include <string>

#include "engine/services/prefs_backend.h"

namespace eng {

class SqlitePrefsBackend final : public PrefsBackend {
public:
    // Creates missing parent directories. A file that cannot be opened or is
    // not a valid store is logged as an error and left untouched; the backend
    // then loads nothing and refuses commits, and the game runs on defaults.
    explicit SqlitePrefsBackend(std::string path);
    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    PrefMap loadAll() override;
    bool commit(const PrefsBatch& batch) override;

    bool usable() const;
    const std::string& path() const { return path_; }
    // Another session holds the store: nothing was opened and nothing will be
    // saved. The holder's process id, when it wrote one, else 0.
    bool heldElsewhere() const { return heldElsewhere_; }
    long holderPid() const { return holderPid_; }

private:
    struct Db;
    bool lockSession();

    std::string path_;
    std::unique_ptr<Db> db_;  // null when unusable
    int lockFd_ = -1;
    bool heldElsewhere_ = false;
    long holderPid_ = 0;
    bool reportedUnusable_ = false;
};

}  // namespace eng
