/*
 * Takes a snapshot of progression by asking the loaded assets for their current values, then moves
 * the two results into the report. Both keys are written even when there is nothing to list.
 */
#include "progression/progression_report.h"

#include "engine/assets/asset_db.h"
#include "progression/app_data.h"
#include "progression/upgrade_data.h"

namespace rs {

void fillProgressionReport(eng::Json& run, const eng::AssetDb& db) {
    eng::Json upgrades = eng::Json::object();
    for (const UpgradeData* u : db.all<UpgradeData>()) {
        upgrades[u->name()] = {{"level", u->currentLevel()},
                               {"price", u->upgradePrice()},
                               {"value", u->value()},
                               {"valueAccumulative", u->valueAccumulative()}};
    }
    run["upgrades"] = std::move(upgrades);

    eng::Json heroes = eng::Json::array();
    const std::vector<AppData*> apps = db.all<AppData>();
    // The first AppData is the one used; without it, or without its hero table, the array stays
    // empty.
    if (const AppData* app = apps.empty() ? nullptr : apps.front(); app && app->assets) {
        // Without player data the level reads 0, the same fallback as in MaxUpgradeLevelFormula.
        const int level = app->data && app->data->currentLevel ? app->data->currentLevel->Value : 0;
        for (const Assets::Characters& hero : app->assets->characters)
            if (app->IsCharacterUnlocked(level, hero)) heroes.push_back(hero.vikingName);
    }
    run["unlockedHeroes"] = std::move(heroes);
}

}  // namespace rs
