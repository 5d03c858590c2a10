/*
 * Binds each type name to the C++ class that stands for it in the asset database.
 */
#include "map/map_asset_types.h"

#include "engine/assets/asset_db.h"
#include "map/biome.h"
#include "map/map_scene_setup.h"
#include "map/tile_template.h"

namespace rs {

void registerMapAssetTypes(eng::AssetDb& db) {
    db.registerType<Biome>("Biome");
    db.registerType<TileTemplate>("TileTemplate");
    db.registerType<MapSceneSetup>("MapSceneSetup");
}

}  // namespace rs
