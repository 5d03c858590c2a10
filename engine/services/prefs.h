#pragma once
// Typed key-value preferences. Reads and writes hit an in-memory cache;
// flush() persists the changes since the last flush in one transaction, so
// the caller decides when disk work happens.
#include <memory>
#include <set>
#include <string>
#include <string_view>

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
    // the changes stay pending and the next flush retries them.
    bool flush();
    bool hasPendingChanges() const { return clearAll_ || !dirty_.empty(); }

private:
    void set(std::string_view key, PrefValue value);

    std::shared_ptr<PrefsBackend> backend_;
    PrefMap values_;
    std::set<std::string, std::less<>> dirty_;  // set or removed since the last flush
    bool clearAll_ = false;
};

// $XDG_DATA_HOME/<app>/prefs.sqlite3, else $HOME/.local/share/<app>/prefs.sqlite3.
// A relative or empty XDG_DATA_HOME is ignored, as XDG requires.
std::string defaultPrefsPath(std::string_view appName);

// ":memory:" gives a MemoryPrefsBackend (nothing outlives the process),
// anything else a SqlitePrefsBackend on that file.
std::unique_ptr<PrefsBackend> makePrefsBackend(std::string_view pathOrMemory);

}  // namespace eng
