#pragma once
// Preferences in an SQLite file, one row per key.
//
// WAL journal with synchronous=NORMAL: a commit only appends to the WAL, so it
// survives the process being killed at any moment and never waits on fsync;
// a power cut may lose the newest commits but cannot corrupt the file.
// Automatic checkpoints (which do fsync) are off; the WAL is folded back in
// when the file is opened and closed.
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

private:
    struct Db;
    std::string path_;
    std::unique_ptr<Db> db_;  // null when unusable
    bool reportedUnusable_ = false;
};

}  // namespace eng
