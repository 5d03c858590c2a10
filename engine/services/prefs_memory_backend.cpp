/*
 * Applies a batch to an in-process map, testing for refusal before the first change so that a
 * refused batch alters nothing.
 */
#include "engine/services/prefs_memory_backend.h"

namespace eng {

bool MemoryPrefsBackend::commit(const PrefsBatch& batch) {
    if (failCommits_) return false;
    if (batch.clearAll) stored_.clear();
    for (const std::string& key : batch.deletes) stored_.erase(key);
    for (const auto& [key, value] : batch.upserts) stored_[key] = value;
    ++commits_;
    if (onCommit) onCommit(batch);
    return true;
}

}  // namespace eng
