/*
 * Fills the build configuration from the fields of a data asset and hands it to the rest of the
 * SDK. read gives each field's current value as its fallback, so the member initializers in the
 * header serve as the defaults. The two enumerations go through readEnum, which also accepts
 * names. AppConfig::Get chooses between the loaded asset and one shared object of defaults.
 */
#include "sdk/app_config.h"

#include "engine/assets/asset_db.h"
#include "engine/services/log.h"

namespace rs {
namespace {

// Reads an enumeration given as a number or a name. An absent key quietly gives `def`; a value of
// another type, such as true or 1.5, or a name that `parse` rejects is logged and also gives
// `def`.
template <class E>
E readEnum(const eng::Json& f, const char* key, E def, bool (*parse)(std::string_view, E&), const std::string& asset) {
    auto it = f.find(key);
    if (it == f.end()) return def;
    // The number is cast as it stands and `parse` is not asked, so the data must hold a value of
    // the enumeration.
    if (it->is_number_integer()) return E(it->get<int>());
    // Parsed into a copy, so whatever a failed parse leaves in it cannot reach the returned
    // default.
    E out = def;
    if (it->is_string() && parse(it->get<std::string>(), out)) return out;
    eng::Log::error(asset + ": " + key + " " + it->dump() + " is not a known name; keeping the default");
    return def;
}

}  // namespace

void AppConfigAsset::read(const eng::Json& f, eng::AssetDb&) {
    using eng::jsonGet;
    // name() is passed along so that an error message tells which asset holds the bad value.
    CHANNEL = readEnum<AppChannel>(f, "CHANNEL", CHANNEL, parseAppChannel, name());
    BYTE_DANCE_VIDEO_AD_ID = jsonGet(f, "BYTE_DANCE_VIDEO_AD_ID", BYTE_DANCE_VIDEO_AD_ID);
    BYTE_DANCE_INTERS_AD_ID = jsonGet(f, "BYTE_DANCE_INTERS_AD_ID", BYTE_DANCE_INTERS_AD_ID);
    VERSION = jsonGet(f, "VERSION", VERSION);
    BUILD_TYPE = readEnum<BuildType>(f, "BUILD_TYPE", BUILD_TYPE, parseBuildType, name());
    BUILD_DATE_TIME = jsonGet(f, "BUILD_DATE_TIME", BUILD_DATE_TIME);
    BYTE_DANCE_ANDROID_CHANNEL_ID = jsonGet(f, "BYTE_DANCE_ANDROID_CHANNEL_ID", BYTE_DANCE_ANDROID_CHANNEL_ID);
    DOUYIN_XSDK_CHANNEL_ID = jsonGet(f, "DOUYIN_XSDK_CHANNEL_ID", DOUYIN_XSDK_CHANNEL_ID);
    KUAISHOU_XSDK_CHANNEL_ID = jsonGet(f, "KUAISHOU_XSDK_CHANNEL_ID", KUAISHOU_XSDK_CHANNEL_ID);
    KUAISHOU_APP_ID = jsonGet(f, "KUAISHOU_APP_ID", KUAISHOU_APP_ID);
    KUAISHOU_GE_IS_ON = jsonGet(f, "KUAISHOU_GE_IS_ON", KUAISHOU_GE_IS_ON);
    KUAISHOU_GE_ACCESS_TOKEN = jsonGet(f, "KUAISHOU_GE_ACCESS_TOKEN", KUAISHOU_GE_ACCESS_TOKEN);
    KUAISHOU_GE_VERSION = jsonGet(f, "KUAISHOU_GE_VERSION", KUAISHOU_GE_VERSION);
    BYTE_DANCE_GE_IS_ON = jsonGet(f, "BYTE_DANCE_GE_IS_ON", BYTE_DANCE_GE_IS_ON);
    BYTE_DANCE_GE_ACCESS_TOKEN = jsonGet(f, "BYTE_DANCE_GE_ACCESS_TOKEN", BYTE_DANCE_GE_ACCESS_TOKEN);
    BYTE_DANCE_GE_AES_KEY = jsonGet(f, "BYTE_DANCE_GE_AES_KEY", BYTE_DANCE_GE_AES_KEY);
    BYTE_DANCE_GE_VERSION = jsonGet(f, "BYTE_DANCE_GE_VERSION", BYTE_DANCE_GE_VERSION);
    HUAWEI_XSDK_CHANNEL_ID = jsonGet(f, "HUAWEI_XSDK_CHANNEL_ID", HUAWEI_XSDK_CHANNEL_ID);
    HUAWEI_APP_ID = jsonGet(f, "HUAWEI_APP_ID", HUAWEI_APP_ID);
    HUAWEI_KUAIGAME_GE_ACCESS_TOKEN = jsonGet(f, "HUAWEI_KUAIGAME_GE_ACCESS_TOKEN", HUAWEI_KUAIGAME_GE_ACCESS_TOKEN);
    HUAWEI_KUAIGAME_GE_VERSION = jsonGet(f, "HUAWEI_KUAIGAME_GE_VERSION", HUAWEI_KUAIGAME_GE_VERSION);
    HUAWEI_KUAIGAME_GE_IS_ON = jsonGet(f, "HUAWEI_KUAIGAME_GE_IS_ON", HUAWEI_KUAIGAME_GE_IS_ON);
    OPPO_XSDK_CHANNEL_ID = jsonGet(f, "OPPO_XSDK_CHANNEL_ID", OPPO_XSDK_CHANNEL_ID);
    BILIBILI_XSDK_CHANNEL_ID = jsonGet(f, "BILIBILI_XSDK_CHANNEL_ID", BILIBILI_XSDK_CHANNEL_ID);
    BILIBILI_GE_ACCESS_TOKEN = jsonGet(f, "BILIBILI_GE_ACCESS_TOKEN", BILIBILI_GE_ACCESS_TOKEN);
    BILIBILI_GE_VERSION = jsonGet(f, "BILIBILI_GE_VERSION", BILIBILI_GE_VERSION);
    BILIBILI_GE_IS_ON = jsonGet(f, "BILIBILI_GE_IS_ON", BILIBILI_GE_IS_ON);
    IP_GEO_ENDPOINT = jsonGet(f, "IP_GEO_ENDPOINT", IP_GEO_ENDPOINT);
}

const AppConfigAsset& AppConfig::Get(const eng::AssetDb* db) {
    // A null database and a database without the asset both fall through to the defaults.
    if (db)
        if (const AppConfigAsset* a = db->get<AppConfigAsset>(AppConfigAsset::kAssetName)) return *a;
    // Built once, on first use, and kept until the process ends, so the returned reference stays
    // valid. Callers share this object.
    static const AppConfigAsset defaults;
    return defaults;
}

}  // namespace rs
