#pragma once
// The map's data asset types: biomes, tile and decor templates, the scene setup.
namespace eng {
class AssetDb;
}

namespace rs {

void registerMapAssetTypes(eng::AssetDb& db);

}  // namespace rs
