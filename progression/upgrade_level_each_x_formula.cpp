/*
 * Reads the other upgrade's effective level on each evaluation and turns it into a staircase;
 * without an upgrade the level counts as 0.
 */
#include "progression/upgrade_level_each_x_formula.h"

#include <cstdint>

#include "core/asset_refs.h"

namespace rs {

// With addToLevel 2, eachXLevels 5 and addEnd 1, level 7 gives 1 + 9 / 5 = 2 and level 8 gives 1 +
// 10 / 5 = 3.
float UpgradeLevelEachXFormula::GetValue(float /*x*/) const {
    // In 64 bits the sum with addToLevel cannot overflow.
    const int64_t level = data ? data->currentLevel() : 0;
    const int64_t step = eachXLevels > 0 ? eachXLevels : 1;
    // Integer division truncates toward zero, as the rule asks.
    return addEnd + static_cast<float>((addToLevel + level) / step);
}

void UpgradeLevelEachXFormula::read(const eng::Json& fields, eng::AssetDb& db) {
    data = readAssetRef<UpgradeData>(fields, "data", db, name());
    if (!data) eng::Log::error("UpgradeLevelEachXFormula '" + name() + "' has no data");
    addToLevel = eng::jsonGet<int>(fields, "addToLevel", 0);
    eachXLevels = eng::jsonGet<int>(fields, "eachXLevels", 1);
    if (eachXLevels <= 0) eng::Log::error("UpgradeLevelEachXFormula '" + name() + "': eachXLevels must be 1 or more");
    addEnd = eng::jsonGet<float>(fields, "addEnd", 1.0f);
}

}  // namespace rs
