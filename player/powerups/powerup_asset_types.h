#pragma once
// The power-ups' data asset types.
namespace eng {
class AssetDb;
}

namespace rs {

void registerPowerupAssetTypes(eng::AssetDb& db);

}  // namespace rs
