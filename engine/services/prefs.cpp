/*
 * Typed reads and writes work on an in-memory map, and a write also marks its key dirty. flush
 * builds one batch from the dirty keys, looking up what the map holds at that moment. begin pushes
 * the undo log's current length as a mark; while a mark is open, changes first log the old state,
 * and rollback replays the log backwards to its mark. The remaining functions choose the storage
 * path and the backend.
 */
#include "engine/services/prefs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "engine/services/log.h"
#include "engine/services/prefs_memory_backend.h"
#include "engine/services/prefs_sqlite_backend.h"

namespace eng {
namespace {

// Null means either a missing key or a value of another type, so the getters return def in both
// cases.
template <class T>
const T* find(const PrefMap& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

std::string homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // No HOME (daemons, some sandboxes): ask the password database.
    std::vector<char> buf(16384);
    // The strings in pw point into buf, so pw_dir has to be copied into the returned string before
    // buf is destroyed.
    passwd pw{};
    passwd* result = nullptr;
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

void Prefs::recordUndo(std::string_view key) {
    if (marks_.empty()) return;
    Undo u;
    u.key = std::string(key);
    if (auto it = values_.find(key); it != values_.end()) u.before = it->second;
    // A key that was already pending before the transaction must still be pending after a
    // rollback.
    u.wasDirty = dirty_.count(key) != 0;
    undo_.push_back(std::move(u));
}

void Prefs::set(std::string_view key, PrefValue value) {
    recordUndo(key);
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    dirty_.emplace(key);
}

bool Prefs::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::remove(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    recordUndo(key);
    values_.erase(it);
    dirty_.emplace(key);
}

void Prefs::removeAll() {
    if (!marks_.empty()) {
        Undo u;
        u.wholeCache = std::make_shared<const PrefMap>(values_);
        u.wholeDirty = dirty_;
        u.wasClearAll = clearAll_;
        undo_.push_back(std::move(u));
    }
    values_.clear();
    // Single-key marks are no longer needed: clearAll_ makes the next batch wipe storage, and keys
    // set afterwards become dirty again.
    dirty_.clear();
    clearAll_ = true;
}

void Prefs::begin() { marks_.push_back(undo_.size()); }

bool Prefs::commit() {
    if (marks_.empty()) {
        Log::error("prefs: commit without a transaction");
        return false;
    }
    marks_.pop_back();
    // An inner commit drops only its mark. Its undo entries stay, so an enclosing rollback can
    // still revert them.
    if (!marks_.empty()) return true;
    undo_.clear();
    if (flush()) return true;
    Log::error("prefs: a transaction could not be stored; its changes stay pending together");
    return false;
}

void Prefs::rollback() {
    if (marks_.empty()) {
        Log::error("prefs: rollback without a transaction");
        return;
    }
    const size_t mark = marks_.back();
    marks_.pop_back();
    // Newest first, so a key changed twice ends at its oldest value: 1 to 2 to 3 logs 1 and 2,
    // then restores 2 and finally 1.
    while (undo_.size() > mark) {
        Undo& u = undo_.back();
        if (u.wholeCache) {
            values_ = *u.wholeCache;
            dirty_ = std::move(u.wholeDirty);
            clearAll_ = u.wasClearAll;
        } else {
            if (u.before)
                values_.insert_or_assign(u.key, std::move(*u.before));
            else
                values_.erase(u.key);
            if (!u.wasDirty) dirty_.erase(u.key);
        }
        undo_.pop_back();
    }
}

bool Prefs::flush() {
    if (!marks_.empty()) return true;
    if (!hasPendingChanges()) return true;
    PrefsBatch batch;
    batch.clearAll = clearAll_;
    // A dirty key still in the map is an upsert; one that is gone is a delete, unless clearAll_
    // already covers it.
    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        if (it != values_.end())
            batch.upserts.emplace(key, it->second);
        else if (!clearAll_)
            batch.deletes.push_back(key);
    }
    // Returning before the marks are cleared is what keeps a refused batch pending for the next
    // flush.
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
    // Avoids a doubled slash: "/data/" with app "game" gives "/data/game/prefs.sqlite3".
    if (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/" + std::string(appName) + "/prefs.sqlite3";
}

std::unique_ptr<PrefsBackend> makePrefsBackend(std::string_view pathOrMemory) {
    if (pathOrMemory == ":memory:") return std::make_unique<MemoryPrefsBackend>();
    return std::make_unique<SqlitePrefsBackend>(std::string(pathOrMemory));
}

}  // namespace eng
