#pragma once
// Asset types of upgrades, formulas and player data, registered by the run
// core after its own value assets, events and range tables.
namespace eng {
class AssetDb;
}

namespace rs {

void registerProgressionAssetTypes(eng::AssetDb& db);

}  // namespace rs
