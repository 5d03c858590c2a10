/*
 * Binds the SDK layer's data asset classes to their type names in the asset database, in an order
 * that matters for the tuning types.
 */
#include "sdk/sdk_asset_types.h"

#include "engine/assets/asset_db.h"
#include "sdk/app_config.h"
#include "sdk/net/net_servers.h"
#include "sdk/tuning/game_tune_data.h"

namespace rs {

// Keep the sequence when adding types: a new tuning value type belongs ahead of
// GameTuneQuestionData.
void registerSdkAssetTypes(eng::AssetDb& db) {
    db.registerType<AppConfigAsset>("AppConfigAsset");
    db.registerType<NetServersAsset>("NetServersAsset");
    // Values before the questions that override them, questions before the data.
    db.registerType<GameTuneFloatValue>("GameTuneFloatValue");
    db.registerType<GameTuneIntValue>("GameTuneIntValue");
    db.registerType<GameTuneStringValue>("GameTuneStringValue");
    db.registerType<GameTuneTutorialValue>("GameTuneTutorialValue");
    db.registerType<GameTuneQuestionData>("GameTuneQuestionData");
    db.registerType<GameTuneData>("GameTuneData");
}

}  // namespace rs
