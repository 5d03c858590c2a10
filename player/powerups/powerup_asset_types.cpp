/*
 * Registers the two data classes with the asset database, under type names spelled the same as the
 * classes.
 */
#include "player/powerups/powerup_asset_types.h"

#include "engine/assets/asset_db.h"
#include "player/powerups/power_up_data.h"
#include "player/powerups/powerup_scene_setup.h"

namespace rs {

void registerPowerupAssetTypes(eng::AssetDb& db) {
    db.registerType<PowerUpData>("PowerUpData");
    db.registerType<PowerupSceneSetup>("PowerupSceneSetup");
}

}  // namespace rs
