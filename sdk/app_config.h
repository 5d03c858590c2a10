#pragma once
// The SDK's build configuration: the channel the build was made for, the
// version parts of the version code and the ids of the mini-game channels
// (none read by the channels present here). Loaded as the data asset
// "OrvaneKilnTool_AppConfig"; AppConfig reads it afresh on every access and
// answers the constructor defaults when the asset is missing.
#include <string>

#include "engine/assets/asset.h"
#include "sdk/sdk_types.h"

namespace eng {
class AssetDb;
}

namespace rs {

class AppConfigAsset : public eng::Asset {
public:
    static constexpr const char* kAssetName = "OrvaneKilnTool_AppConfig";

    AppChannel CHANNEL = AppChannel::Pell;
    std::string BYTE_DANCE_VIDEO_AD_ID, BYTE_DANCE_INTERS_AD_ID;
    std::string VERSION = "1.0.0";
    BuildType BUILD_TYPE = BuildType::Release;
    std::string BUILD_DATE_TIME = "230830";
    int BYTE_DANCE_ANDROID_CHANNEL_ID = -1, DOUYIN_XSDK_CHANNEL_ID = -1, KUAISHOU_XSDK_CHANNEL_ID = -1;
    std::string KUAISHOU_APP_ID;
    bool KUAISHOU_GE_IS_ON = true;
    std::string KUAISHOU_GE_ACCESS_TOKEN;
    int KUAISHOU_GE_VERSION = 1;
    bool BYTE_DANCE_GE_IS_ON = true;
    std::string BYTE_DANCE_GE_ACCESS_TOKEN, BYTE_DANCE_GE_AES_KEY;
    int BYTE_DANCE_GE_VERSION = 0;
    int HUAWEI_XSDK_CHANNEL_ID = -1;
    std::string HUAWEI_APP_ID, HUAWEI_KUAIGAME_GE_ACCESS_TOKEN;
    int HUAWEI_KUAIGAME_GE_VERSION = 1;
    bool HUAWEI_KUAIGAME_GE_IS_ON = false;
    int OPPO_XSDK_CHANNEL_ID = -1, BILIBILI_XSDK_CHANNEL_ID = -1;
    std::string BILIBILI_GE_ACCESS_TOKEN;
    int BILIBILI_GE_VERSION = 1;
    bool BILIBILI_GE_IS_ON = false;
    // Base address of the IP-geolocation lookup (a deployment setting; empty:
    // the area lookup fails with a clear reason).
    std::string IP_GEO_ENDPOINT;

    // CHANNEL and BUILD_TYPE by enumeration name ("Pell") or number. An
    // unknown name keeps the default and logs an error.
    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

class AppConfig {
public:
    // The asset of `db`, or the defaults when there is none.
    static const AppConfigAsset& Get(const eng::AssetDb* db);
    static AppChannel CHANNEL(const eng::AssetDb* db) { return Get(db).CHANNEL; }
};

}  // namespace rs
