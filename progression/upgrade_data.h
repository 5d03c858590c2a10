#pragma once
// An upgrade: a level that the player buys up, a price table and a value
// table (formula range tables evaluated at the level). Hero damage and fire
// rate, the coin value and the idle-earnings cap are all upgrades.
//
// The stored level is the raw level; with overrideLevelWithFormula the
// effective level is the override formula applied to it (so an upgrade can
// follow another one). Everything that reads "the level" reads the effective
// one. Persistent upgrades keep their level in the preference store and
// write it, flushed, on every upgrade.
#include <algorithm>
#include <string>

#include "core/formula.h"
#include "core/formula_range_collection.h"
#include "core/game_event.h"
#include "engine/assets/asset.h"

namespace eng {
class Prefs;
}

namespace rs {

class UpgradeData : public eng::Asset {
public:
    static constexpr const char* kOverrideWithoutFormula = "Level override set but no formula provided";
    // No table goes further; a stored level above it (a damaged file) reads
    // as it, and purchases stop there.
    static constexpr int kMaxLevel = 100000;

    std::string upgradeName;  // display name
    bool hasHardCap = false;  // the level may not pass maxLevel
    int maxLevel = 0;
    int m_currentLevel = 1;  // the raw level; read through currentLevel()
    int defaultLevel = 1;    // used when nothing is stored
    bool overrideLevelWithFormula = false;
    Formula* levelOverrideFormula = nullptr;  // raw level -> effective level
    GameEvent* onUpgradeEvent = nullptr;      // raised after each upgrade
    bool isPersistent = false;
    std::string prefsName;
    std::string fomerlyPrefsName;  // an earlier key, read only when prefsName is not stored
    FormulaRangeCollection* costFormulas = nullptr;
    FormulaRangeCollection* valueFormulas = nullptr;
    bool DisplayLevelInsteadValue = false;  // the hero panel shows the level, not the value

    // The effective level: the raw level, or the integer part of the override
    // formula at the raw level. An override flag without formula (a designer
    // error, see OnValidate) and an override that comes back to this upgrade
    // read the raw level.
    int currentLevel() const;
    // Sets the raw level; nothing is stored (Save does that).
    void setCurrentLevel(int rawLevel) { m_currentLevel = rawLevel; }
    int rawLevel() const { return m_currentLevel; }

    // Floor of the price table accumulated to the level; 0 without a table.
    // Saturates at the int range, so a runaway table costs INT_MAX, never a
    // negative price.
    int upgradePrice() const;
    // Floor of the value table accumulated to the level; 1 without a table.
    int valueAccumulative() const;
    // The value table's formula for the level's range applied once to the
    // level; 1 without a table. Weapons scale their shot interval by it.
    float value() const;

    // Raw level from prefsName, else fomerlyPrefsName, else defaultLevel;
    // a stored level outside 0..kMaxLevel (or past a hard cap) is clamped
    // into it with one warning.
    void Load();
    // Writes the effective level under prefsName and flushes.
    void Save();
    // Deletes prefsName and flushes.
    void Clear();
    // One level up from the effective level, saved, then onUpgradeEvent.
    // Refused (false) at the hard cap.
    bool Upgrade();
    bool CanUpgradeNext() const { return currentLevel() < (hasHardCap ? std::min(maxLevel, kMaxLevel) : kMaxLevel); }

    // Designer check: false, with an error against the asset, when the
    // override flag is set without a formula. Runs when the asset is read.
    bool OnValidate() const;

    // The store used by Load/Save/Clear; set when the asset is loaded.
    void setPrefs(eng::Prefs* prefs) { prefs_ = prefs; }

    void read(const eng::Json& fields, eng::AssetDb& db) override;
    // Load() when persistent, else the raw level becomes defaultLevel.
    void onLoad(eng::AssetContext& ctx) override;

private:
    bool canStore(const char* what) const;

    eng::Prefs* prefs_ = nullptr;
    mutable bool resolvingLevel_ = false;  // guards an override that reads this upgrade back
};

}  // namespace rs
