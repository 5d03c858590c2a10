#pragma once
// Asset types of the run core, registered in dependency order. Other systems
// register theirs after these.
namespace eng {
class AssetDb;
}

namespace rs {

void registerCoreAssetTypes(eng::AssetDb& db);
// The stand-ins' data assets (tuning) until their real
// types exist.
void registerStandInAssetTypes(eng::AssetDb& db);

}  // namespace rs
