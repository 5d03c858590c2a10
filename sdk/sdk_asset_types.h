#pragma once
// The SDK layer's data asset types, registered with the game's.
namespace eng {
class AssetDb;
}

namespace rs {

void registerSdkAssetTypes(eng::AssetDb& db);

}  // namespace rs
