#pragma once
// Typed key-value preferences. Reads and writes hit an in-memory cache;
// flush() persists the changes since the last flush in one transaction, so
// the caller decides when disk work happens.
//
// Changes that must hold together in storage (a purchase: the coins and the
// upgrade's level; a collected reward; a trade; a claimed daily gift) are
// made inside one PrefsTransaction:
//
//     eng::PrefsTransaction tx(prefs);
//     coins.ApplyChange(-price);  // its flush is held back
//     upgrade.Upgrade();          // so is this one
//     tx.commit();                // one batch: both stored, or neither
//
// While a transaction is open, flush() stores nothing. The outermost commit
// sends everything pending as one batch. A transaction that ends without
// commit restores, in memory, every key it changed; objects that keep their
// own copy of a stored value (value assets) do not follow, so check first
// and change after.
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/prefs_backend.h"

namespace eng {

class Prefs {
public:
    // Loads every stored entry now. A null backend keeps everything in memory.
    explicit Prefs(std::shared_ptr<PrefsBackend> backend);
    // Deliberately does not flush: dropping a Prefs behaves like the process
    // dying, and shutdown code flushes explicitly.
    ~Prefs() = default;
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // A key stored with another type reads as `def`.
    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0) const;
    std::string getString(std::string_view key, std::string_view def = "") const;

    // Replaces the value and, if different, the key's type.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    // Whatever the type.
    bool has(std::string_view key) const;
    void remove(std::string_view key);
    void removeAll();

    // True when nothing was pending or the backend took the batch. On failure
    // the changes stay pending and the next flush retries them. Inside a
    // transaction it stores nothing and returns true: the commit decides.
    bool flush();
    bool hasPendingChanges() const { return clearAll_ || !dirty_.empty(); }

    // Transactions nest: an inner commit hands its changes to the enclosing
    // one, an inner rollback undoes only its own. The outermost commit
    // flushes; false when the backend refused the batch, whose changes then
    // stay pending together (the next flush retries them as one).
    void begin();
    bool commit();
    void rollback();
    bool inTransaction() const { return !marks_.empty(); }

private:
    // What a key held before a transaction first changed it. A removeAll
    // records the whole cache instead.
    struct Undo {
        std::string key;
        std::optional<PrefValue> before;
        bool wasDirty = false;
        std::shared_ptr<const PrefMap> wholeCache;  // set for removeAll
        std::set<std::string, std::less<>> wholeDirty;
        bool wasClearAll = false;
    };

    void set(std::string_view key, PrefValue value);
    void recordUndo(std::string_view key);

    std::shared_ptr<PrefsBackend> backend_;
    PrefMap values_;
    std::set<std::string, std::less<>> dirty_;  // set or removed since the last flush
    bool clearAll_ = false;
    std::vector<Undo> undo_;     // since the outermost begin
    std::vector<size_t> marks_;  // undo_ size at each open begin
};

// Scoped transaction: commit() stores; leaving the scope without it rolls back.
class PrefsTransaction {
public:
    explicit PrefsTransaction(Prefs& prefs) : prefs_(&prefs) { prefs.begin(); }
    // A null store (assets without one, in tests) makes every call a no-op.
    explicit PrefsTransaction(Prefs* prefs) : prefs_(prefs) {
        if (prefs_) prefs_->begin();
    }
    ~PrefsTransaction() {
        if (prefs_ && open_) prefs_->rollback();
    }
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;

    bool commit() {
        if (!prefs_ || !open_) return true;
        open_ = false;
        return prefs_->commit();
    }
    void rollback() {
        if (!prefs_ || !open_) return;
        open_ = false;
        prefs_->rollback();
    }

private:
    Prefs* prefs_;
    bool open_ = true;
};

// $XDG_DATA_HOME/<app>/prefs.sqlite3, else $HOME/.local/share/<app>/prefs.sqlite3.
// A relative or empty XDG_DATA_HOME is ignored, as XDG requires.
std::string defaultPrefsPath(std::string_view appName);

// ":memory:" gives a MemoryPrefsBackend (nothing outlives the process),
// anything else a SqlitePrefsBackend on that file.
std::unique_ptr<PrefsBackend> makePrefsBackend(std::string_view pathOrMemory);

}  // namespace eng
