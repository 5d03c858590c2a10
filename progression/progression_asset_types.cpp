/*
 * Ties each progression asset type's name to the C++ class that reads it. The calls run from
 * formulas through upgrades and missions to the player data and the types after it, and their
 * order is also the loading order, so a new type belongs after whatever its onLoad depends on.
 */
#include "progression/progression_asset_types.h"

#include "progression/dailies/daily_mission.h"
#include "engine/assets/asset_db.h"
#include "progression/app_data.h"
#include "progression/cadence_formula.h"
#include "progression/dailies/gifts_setup.h"
#include "progression/hero_power_description_formula.h"
#include "progression/game_data.h"
#include "progression/int_variable_override_formula.h"
#include "progression/max_upgrade_level_formula.h"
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
    db.registerType<MaxUpgradeLevelFormula>("MaxUpgradeLevelFormula");
    // Loading order: upgrades take their stored levels, missions load before
    // the player data restores the active ones.
    db.registerType<UpgradeData>("UpgradeData");
    db.registerType<Reward>("Reward");
    db.registerType<DailyMission>("DailyMission");
    // GameData's onLoad looks up stored mission names in its pools; a name it cannot find discards
    // the whole active set.
    db.registerType<GameData>("GameData");
    db.registerType<AppData>("AppData");
    db.registerType<GiftsSetup>("GiftsSetup");
}

}  // namespace rs
