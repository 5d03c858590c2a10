#include "sdk/sdk_asset_types.h"

#include "engine/assets/asset_db.h"
#include "sdk/app_config.h"

namespace rs {

void registerSdkAssetTypes(eng::AssetDb& db) { db.registerType<AppConfigAsset>("AppConfigAsset"); }

}  // namespace rs
