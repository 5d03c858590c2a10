/*
 * Tells the AssetDb which class stands behind each type name. The calls run from the types that
 * others refer to towards those that refer to them: events, value assets, formulas and ranges,
 * then the other systems' types, and near the end the level and config assets that draw on them. A
 * new type belongs after everything it refers to.
 */
#include "core/core_asset_types.h"

#include "core/add_formula.h"
#include "core/assets.h"
#include "core/base_formula.h"
#include "core/bool_variable.h"
#include "core/config.h"
#include "core/float_variable.h"
#include "core/formula_range_collection.h"
#include "core/game_event.h"
#include "core/int_range_collection.h"
#include "core/int_variable.h"
#include "core/level_definition.h"
#include "core/mul_formula.h"
#include "core/object_events.h"
#include "core/run_scene_setup.h"
#include "core/string_variable.h"
#include "core/typed_events.h"
#include "engine/assets/asset_db.h"
#include "enemies/bosses/boss_template.h"
#include "enemies/enemy_template.h"
#include "map/map_asset_types.h"
#include "player/powerups/powerup_asset_types.h"
#include "progression/progression_asset_types.h"
#include "sdk/sdk_asset_types.h"

namespace rs {

void registerCoreAssetTypes(eng::AssetDb& db) {
    // Events first: value assets announce through them.
    db.registerType<GameEvent>("GameEvent");
    // A typed event comes before the variable that uses it, as BoolEvent does before BoolVariable.
    db.registerType<IntEvent>("IntEvent");
    db.registerType<FloatEvent>("FloatEvent");
    db.registerType<BoolEvent>("BoolEvent");
    db.registerType<StringEvent>("StringEvent");
    db.registerType<CoinDropEvent>("CoinDropEvent");
    db.registerType<GemDropEvent>("GemDropEvent");
    db.registerType<PowerupEvent>("PowerupEvent");
    db.registerType<UpgradeEvent>("UpgradeEvent");
    db.registerType<RequestPopupEvent>("RequestPopupEvent");
    db.registerType<IntVariable>("IntVariable");
    db.registerType<FloatVariable>("FloatVariable");
    db.registerType<BoolVariable>("BoolVariable");
    db.registerType<StringVariable>("StringVariable");
    db.registerType<BaseFormula>("BaseFormula");
    db.registerType<AddFormula>("AddFormula");
    db.registerType<MulFormula>("MulFormula");
    db.registerType<IntRangeCollection>("IntRangeCollection");
    db.registerType<FormulaRangeCollection>("FormulaRangeCollection");
    registerProgressionAssetTypes(db);
    registerMapAssetTypes(db);
    registerEnemyAssetTypes(db);
    registerBossAssetTypes(db);
    registerPowerupAssetTypes(db);
    registerSdkAssetTypes(db);
    registerStandInAssetTypes(db);
    db.registerType<LevelDefinition>("LevelDefinition");
    db.registerType<Assets>("Assets");
    // Config holds references to level definitions, upgrades and power-ups, so it follows all
    // three; its read also looks at the definitions' starting levels.
    db.registerType<Config>("Config");
    db.registerType<RunSceneSetup>("RunSceneSetup");
}

// No stand-in data asset types are left; the function stays for the next.
void registerStandInAssetTypes(eng::AssetDb&) {}

}  // namespace rs
