/*
 * Goes through the hero table afresh on each evaluation and stores no result, so an unlock or an
 * upgrade shows in the next value; read only binds the asset from which the scan starts.
 */
#include "progression/max_upgrade_level_formula.h"

#include <algorithm>

#include "core/asset_refs.h"
#include "progression/app_data.h"

namespace rs {

float MaxUpgradeLevelFormula::GetValue(float /*x*/) const {
    if (!appData || !appData->assets) return 1;
    const int level = appData->data && appData->data->currentLevel ? appData->data->currentLevel->Value : 0;
    // Separates "no hero counted" from a best level of zero or less: levels -2 and -5 give -2,
    // while an empty selection gives 1.
    bool any = false;
    int best = 0;
    for (const Assets::Characters& hero : appData->assets->characters) {
        if (!hero.fullUpgrade || !appData->IsCharacterUnlocked(level, hero)) continue;
        const int heroLevel = hero.fullUpgrade->currentLevel();
        best = any ? std::max(best, heroLevel) : heroLevel;
        any = true;
    }
    return any ? static_cast<float>(best) : 1.0f;
}

void MaxUpgradeLevelFormula::read(const eng::Json& fields, eng::AssetDb& db) {
    appData = readAssetRef<AppData>(fields, "appData", db, name());
    if (!appData) eng::Log::error("MaxUpgradeLevelFormula '" + name() + "' has no appData");
}

}  // namespace rs
