#include "progression/progression_asset_types.h"

#include "engine/assets/asset_db.h"
#include "progression/cadence_formula.h"
#include "progression/hero_power_description_formula.h"
#include "progression/int_variable_override_formula.h"
#include "progression/upgrade_data.h"
#include "progression/upgrade_level_each_x_formula.h"
#include "progression/upgrade_level_formula.h"

namespace rs {

void registerProgressionAssetTypes(eng::AssetDb& db) {
    db.registerType<HeroPowerDescriptionFormula>("HeroPowerDescriptionFormula");
    db.registerType<CadenceFormula>("CadenceFormula");
    db.registerType<IntVariableOverrideFormula>("IntVariableOverrideFormula");
    db.registerType<UpgradeLevelFormula>("UpgradeLevelFormula");
    db.registerType<UpgradeLevelEachXFormula>("UpgradeLevelEachXFormula");
    // Upgrades load their stored levels before anything that reads them.
    db.registerType<UpgradeData>("UpgradeData");
}

}  // namespace rs
