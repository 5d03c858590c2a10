#include "sdk/sdk_asset_types.h"

#include "engine/assets/asset_db.h"
#include "sdk/app_config.h"
#include "sdk/net/net_servers.h"

namespace rs {

void registerSdkAssetTypes(eng::AssetDb& db) {
    db.registerType<AppConfigAsset>("AppConfigAsset");
    db.registerType<NetServersAsset>("NetServersAsset");
}

}  // namespace rs
