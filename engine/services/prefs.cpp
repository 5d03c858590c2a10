/*
 * Keeps typed preferences in a map filled once from the backend and writes changes back in
 * batches. Setters and removals touch only the map and note what changed; flush later compares
 * each noted key with the map to choose between an upsert and a delete. The free functions at the
 * end pick the file location and the kind of backend.
 */
#include "engine/services/prefs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "engine/services/prefs_memory_backend.h"
#include "engine/services/prefs_sqlite_backend.h"

namespace eng {
namespace {

// Gives null both for a missing key and for a value of another type, so each getter needs a single
// test before falling back to `def`.
template <class T>
const T* find(const PrefMap& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

std::string homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // No HOME (daemons, some sandboxes): ask the password database.
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* result = nullptr;
    // getpwuid_r returns 0 with a null result when the user has no entry, so both are tested.
    // pw_dir points into buf and is copied into the returned string before buf goes away.
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &result) == 0 && result && result->pw_dir)
        return result->pw_dir;
    return ".";
}

}  // namespace

Prefs::Prefs(std::shared_ptr<PrefsBackend> backend) : backend_(std::move(backend)) {
    if (backend_) values_ = backend_->loadAll();
}

int Prefs::getInt(std::string_view key, int def) const {
    const int* v = find<int>(values_, key);
    return v ? *v : def;
}

float Prefs::getFloat(std::string_view key, float def) const {
    const float* v = find<float>(values_, key);
    return v ? *v : def;
}

std::string Prefs::getString(std::string_view key, std::string_view def) const {
    const std::string* v = find<std::string>(values_, key);
    return v ? *v : std::string(def);
}

void Prefs::setInt(std::string_view key, int value) { set(key, value); }
void Prefs::setFloat(std::string_view key, float value) { set(key, value); }
void Prefs::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void Prefs::set(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    // The key is marked even when the new value equals the old one, so such a set still leads to a
    // write.
    dirty_.emplace(key);
}

bool Prefs::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::remove(std::string_view key) {
    auto it = values_.find(key);
    // Removing an absent key leaves no pending change behind.
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_.emplace(key);
}

void Prefs::removeAll() {
    values_.clear();
    // The wipe covers all earlier changes, so their marks can go. Keys set afterwards are marked
    // again and survive it.
    dirty_.clear();
    clearAll_ = true;
}

bool Prefs::flush() {
    if (!hasPendingChanges()) return true;
    PrefsBatch batch;
    batch.clearAll = clearAll_;
    // Only the final state counts: a key set three times gives one upsert, and a key set and then
    // removed gives a delete, or nothing when the wipe already covers it.
    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        if (it != values_.end())
            batch.upserts.emplace(key, it->second);
        else if (!clearAll_)
            batch.deletes.push_back(key);
    }
    // Without a backend the batch is dropped and counts as saved.
    if (backend_ && !backend_->commit(batch)) return false;
    dirty_.clear();
    clearAll_ = false;
    return true;
}

std::string defaultPrefsPath(std::string_view appName) {
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        base = xdg;
    else
        base = homeDirectory() + "/.local/share";
    // Makes "/data/" and "/data" give the same path.
    if (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/" + std::string(appName) + "/prefs.sqlite3";
}

std::unique_ptr<PrefsBackend> makePrefsBackend(std::string_view pathOrMemory) {
    if (pathOrMemory == ":memory:") return std::make_unique<MemoryPrefsBackend>();
    return std::make_unique<SqlitePrefsBackend>(std::string(pathOrMemory));
}

}  // namespace eng
