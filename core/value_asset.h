#pragma once
// A named value of one kind. A plain assignment to `Value` only assigns;
// SetValue and the other announced changes raise `onChange` and, when the
// asset is persistent, write the preference entry and flush at once.
#include <string>

#include "core/asset_refs.h"
#include "engine/assets/asset.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"

namespace rs {

// T: the value, D: the authored default, E: the change event.
template <class T, class D, class E>
class ValueAsset : public eng::Asset {
public:
    T Value{};
    D DefaultValue{};
    T m_CurrentValue{};
    E* onChange = nullptr;
    bool isPersistent = false;
    std::string prefsName;

    void SetValue(T value) {
        Value = std::move(value);
        announce();
    }
    void SetValue(const ValueAsset& other) { SetValue(other.Value); }

    void RiseOnChange() {
        if (onChange) onChange->Raise(Value);
        m_CurrentValue = Value;
    }

    // Writes the entry and flushes, persistent or not.
    void Save() {
        if (!canStore("save")) return;
        writeEntry(*prefs_, Value);
        prefs_->flush();
    }
    // Reads the entry (DefaultValue when absent), persistent or not.
    void Load() {
        Value = prefs_ && !prefsName.empty() ? readEntry(*prefs_) : defaultAsValue();
        m_CurrentValue = Value;
    }
    // Deletes the entry; Value is kept.
    void Clear() {
        if (!canStore("clear")) return;
        prefs_->remove(prefsName);
        prefs_->flush();
    }

    // The store used by Save/Load/Clear; set when the asset is loaded.
    void setPrefs(eng::Prefs* prefs) { prefs_ = prefs; }
    eng::Prefs* prefs() const { return prefs_; }

    void read(const eng::Json& fields, eng::AssetDb& db) override {
        DefaultValue = readDefault(fields);
        onChange = readAssetRef<E>(fields, "onChange", db, name());
        isPersistent = eng::jsonGet<bool>(fields, "isPersistent", false);
        prefsName = eng::jsonGet(fields, "prefsName", "");
    }

    void onLoad(eng::AssetContext& ctx) override {
        prefs_ = ctx.prefs;
        if (isPersistent) {
            Load();
        } else {
            Value = defaultAsValue();
            m_CurrentValue = Value;
        }
    }

protected:
    void announce() {
        RiseOnChange();
        if (isPersistent) Save();
    }

    virtual T defaultAsValue() const = 0;
    virtual D readDefault(const eng::Json& fields) const = 0;
    virtual void writeEntry(eng::Prefs& prefs, const T& value) const = 0;
    // The stored entry, or the default when there is none.
    virtual T readEntry(const eng::Prefs& prefs) const = 0;

private:
    bool canStore(const char* what) const {
        if (prefs_ && !prefsName.empty()) return true;
        eng::Log::error("Value asset '" + name() + "' cannot " + what + ": " +
                        (prefs_ ? "no prefsName" : "no preference store"));
        return false;
    }

    eng::Prefs* prefs_ = nullptr;
};

}  // namespace rs
