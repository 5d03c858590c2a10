/*
 * Keeps an upgrade's level and evaluates its price and value tables at that level. Prices, values
 * and purchases all go through currentLevel(), which may pass the raw level through an override
 * formula. read takes the authored fields, then onLoad settles the starting level from the store
 * or the default; Upgrade later raises it, saves it and raises the event.
 */
#include "progression/upgrade_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/asset_refs.h"
#include "core/saturate.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"

namespace rs {
namespace {

int floorToInt(float v) { return truncToIntSaturated(std::floor(v)); }

}  // namespace

int UpgradeData::currentLevel() const {
    if (!overrideLevelWithFormula || !levelOverrideFormula) return m_currentLevel;
    // Reached when the formula asks for this same upgrade's level while it is being resolved.
    // Answering with the raw level ends the recursion.
    if (resolvingLevel_) {
        eng::Log::error("UpgradeData '" + name() + "': its level override comes back to itself");
        return m_currentLevel;
    }
    resolvingLevel_ = true;
    const float level = levelOverrideFormula->GetValue(static_cast<float>(m_currentLevel));
    resolvingLevel_ = false;
    // The fraction is dropped: an override result of 4.9 is level 4.
    return truncToIntSaturated(level);
}

int UpgradeData::upgradePrice() const {
    if (!costFormulas) return 0;
    return floorToInt(costFormulas->GetValueAccumulative(currentLevel()));
}

int UpgradeData::valueAccumulative() const {
    if (!valueFormulas) return 1;
    return floorToInt(valueFormulas->GetValueAccumulative(currentLevel()));
}

// Applies only the formula of the level's own range, once, where valueAccumulative builds up over
// the levels. A level with no range or formula gives the neutral 1.
float UpgradeData::value() const {
    if (!valueFormulas) return 1;
    const float level = static_cast<float>(currentLevel());
    const FormulaRangeNum* range = valueFormulas->GetRange(level, true);
    if (!range || !range->value) return 1;
    return range->value->GetValue(level);
}

bool UpgradeData::canStore(const char* what) const {
    if (prefs_ && !prefsName.empty()) return true;
    eng::Log::error("UpgradeData '" + name() + "' cannot " + what + ": " +
                    (prefs_ ? "no prefsName" : "no preference store"));
    return false;
}

void UpgradeData::Load() {
    if (!prefs_) {
        m_currentLevel = defaultLevel;
        return;
    }
    if (!prefsName.empty() && prefs_->has(prefsName))
        m_currentLevel = prefs_->getInt(prefsName, defaultLevel);
    else if (!fomerlyPrefsName.empty())
        m_currentLevel = prefs_->getInt(fomerlyPrefsName, defaultLevel);
    else
        m_currentLevel = defaultLevel;
    // Bounding the cap to 0 or more keeps the clamp below valid even for a negative maxLevel. With
    // a cap of 20, a stored 35 reads as 20.
    const int top = hasHardCap ? std::clamp(maxLevel, 0, kMaxLevel) : kMaxLevel;
    if (m_currentLevel < 0 || m_currentLevel > top) {
        const int stored = m_currentLevel;
        m_currentLevel = std::clamp(m_currentLevel, 0, top);
        eng::Log::warn("UpgradeData '" + name() + "': stored level " + std::to_string(stored) + " is outside 0.." +
                       std::to_string(top) + "; read as " + std::to_string(m_currentLevel));
    }
}

void UpgradeData::Save() {
    if (!canStore("save")) return;
    prefs_->setInt(prefsName, currentLevel());
    prefs_->flush();
}

void UpgradeData::Clear() {
    if (!canStore("clear")) return;
    prefs_->remove(prefsName);
    prefs_->flush();
}

// Charges nothing itself, so the caller has to take upgradePrice() before calling, while it still
// gives the old level's price.
bool UpgradeData::Upgrade() {
    if (!CanUpgradeNext()) return false;
    const int level = currentLevel();
    m_currentLevel = level < INT32_MAX ? level + 1 : level;
    // Saved before the event, so listeners find the new level already in place. If Save refuses,
    // the level still rises in memory.
    Save();
    if (onUpgradeEvent) onUpgradeEvent->Raise();
    return true;
}

bool UpgradeData::OnValidate() const {
    if (overrideLevelWithFormula && !levelOverrideFormula) {
        eng::Log::error("UpgradeData '" + name() + "': " + kOverrideWithoutFormula);
        return false;
    }
    return true;
}

void UpgradeData::read(const eng::Json& f, eng::AssetDb& db) {
    using eng::jsonGet;
    const std::string& n = name();
    upgradeName = jsonGet(f, "upgradeName", "");
    hasHardCap = jsonGet<bool>(f, "hasHardCap", false);
    maxLevel = jsonGet<int>(f, "maxLevel", 0);
    defaultLevel = jsonGet<int>(f, "defaultLevel", 1);
    // Provisional, as onLoad replaces it with the stored or default level.
    m_currentLevel = jsonGet<int>(f, "currentLevel", 1);
    overrideLevelWithFormula = jsonGet<bool>(f, "overrideLevelWithFormula", false);
    levelOverrideFormula = readAssetRef<Formula>(f, "levelOverrideFormula", db, n);
    onUpgradeEvent = readAssetRef<GameEvent>(f, "onUpgradeEvent", db, n);
    isPersistent = jsonGet<bool>(f, "isPersistent", false);
    prefsName = jsonGet(f, "prefsName", "");
    fomerlyPrefsName = jsonGet(f, "fomerlyPrefsName", "");
    costFormulas = readAssetRef<FormulaRangeCollection>(f, "costFormulas", db, n);
    valueFormulas = readAssetRef<FormulaRangeCollection>(f, "valueFormulas", db, n);
    DisplayLevelInsteadValue = jsonGet<bool>(f, "DisplayLevelInsteadValue", false);
    // The result is not used: an asset that fails the check still loads and runs on its raw level.
    OnValidate();
    if (isPersistent && prefsName.empty()) eng::Log::error("UpgradeData '" + n + "' is persistent without a prefsName");
}

void UpgradeData::onLoad(eng::AssetContext& ctx) {
    prefs_ = ctx.prefs;
    if (isPersistent)
        Load();
    else
        m_currentLevel = defaultLevel;
}

}  // namespace rs
