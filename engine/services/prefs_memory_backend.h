#pragma once
// A backend whose "disk" is a map. Share one between Prefs instances to
// simulate a restart: only what was flushed is seen by the next instance.
#include <functional>

#include "engine/services/prefs_backend.h"

namespace eng {

class MemoryPrefsBackend final : public PrefsBackend {
public:
    PrefMap loadAll() override { return stored_; }
    bool commit(const PrefsBatch& batch) override;

    const PrefMap& stored() const { return stored_; }
    size_t commitCount() const { return commits_; }
    // Makes commits fail, as a full or read-only disk would.
    void setFailCommits(bool fail) { failCommits_ = fail; }
    // Sees each batch it takes, so a test can tell what was stored together.
    std::function<void(const PrefsBatch&)> onCommit;

private:
    PrefMap stored_;
    size_t commits_ = 0;
    bool failCommits_ = false;
};

}  // namespace eng
