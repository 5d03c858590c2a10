/*
 * Turns the SDK enumerations into text and back, and builds its small records from JSON values.
 * Channels are searched by value in a table of pairs, while the other enumerations use their
 * number as an index into a name array. Name lookups fall back to the number as text, whereas the
 * parse functions return false and leave their output untouched.
 */
#include "sdk/sdk_types.h"

#include <array>

namespace rs {
namespace {

struct ChannelRow {
    AppChannel value;
    const char* name;
};
// Row order is free, since both lookups scan the table. The size must equal the number of rows:
// too small does not compile, and too large leaves rows with a null name, which parseAppChannel
// would then compare against.
constexpr std::array<ChannelRow, 26> kChannels{{
    {AppChannel::Pell, "Pell"}, {AppChannel::Google, "Google"}, {AppChannel::IOSInland, "IOSInland"},
    {AppChannel::IOSOverseas, "IOSOverseas"}, {AppChannel::ByteDanceMiniGame, "ByteDanceMiniGame"},
    {AppChannel::Test, "Test"}, {AppChannel::WeChat, "WeChat"},
    {AppChannel::ByteDanceMiniGameIOS, "ByteDanceMiniGameIOS"}, {AppChannel::OppoMini, "OppoMini"},
    {AppChannel::VivoMini, "VivoMini"}, {AppChannel::RiloGoogle, "RiloGoogle"}, {AppChannel::WeChat_ASC, "WeChat_ASC"},
    {AppChannel::Vivo_ASC, "Vivo_ASC"}, {AppChannel::Oppo_ASC, "Oppo_ASC"}, {AppChannel::WeChat_XSDK, "WeChat_XSDK"},
    {AppChannel::Vivo_XSDK, "Vivo_XSDK"}, {AppChannel::Oppo_XSDK, "Oppo_XSDK"},
    {AppChannel::Douyin_XSDK_Android, "Douyin_XSDK_Android"}, {AppChannel::Douyin_XSDK_IOS, "Douyin_XSDK_IOS"},
    {AppChannel::IOS_Sarn_China, "IOS_Sarn_China"}, {AppChannel::IOS_Sarn_Sea, "IOS_Sarn_Sea"},
    {AppChannel::Android_Light, "Android_Light"}, {AppChannel::Kuaishou_XSDK_Android, "Kuaishou_XSDK_Android"},
    {AppChannel::Huawei_XSDK, "Huawei_XSDK"}, {AppChannel::Bilibili_XSDK, "Bilibili_XSDK"},
    {AppChannel::Kuaishou_XSDK, "Kuaishou_XSDK"},
}};

// Position is the enum number in these three arrays, so Beta = 2 must stay third. A new enumerator
// needs its name at the matching index.
constexpr std::array<const char*, 5> kBuildTypes{"Base", "Alpha", "Beta", "RC", "Release"};
constexpr std::array<const char*, 6> kDeviceTypes{"UnKnown", "Window", "Android", "Ios", "Mac", "Devtools"};
constexpr std::array<const char*, 7> kNetworkTypes{"WIFI", "_5G", "_4G", "_3G", "_2G", "NO", "UnKnown"};

template <size_t N>
std::string nameAt(const std::array<const char*, N>& names, int v) {
    // The sign is tested before the cast, as a negative number would turn into a huge index.
    // DeviceType 2 gives "Android", 9 gives "9".
    return v >= 0 && size_t(v) < N ? names[size_t(v)] : std::to_string(v);
}

}  // namespace

std::string appChannelName(AppChannel c) {
    for (const ChannelRow& r : kChannels)
        if (r.value == c) return r.name;
    return std::to_string(int(c));
}

bool parseAppChannel(std::string_view name, AppChannel& out) {
    for (const ChannelRow& r : kChannels)
        if (name == r.name) {
            out = r.value;
            return true;
        }
    return false;
}

std::string buildTypeName(BuildType t) { return nameAt(kBuildTypes, int(t)); }

bool parseBuildType(std::string_view name, BuildType& out) {
    for (size_t i = 0; i < kBuildTypes.size(); ++i)
        if (name == kBuildTypes[i]) {
            out = BuildType(int(i));
            return true;
        }
    return false;
}

std::string deviceTypeName(DeviceType t) { return nameAt(kDeviceTypes, int(t)); }
std::string networkTypeName(NetworkType t) { return nameAt(kNetworkTypes, int(t)); }

bool KVItems::Add(const std::string& key, eng::Json value) {
    // Checked first because operator[] on an existing key would overwrite the value that has to
    // stay.
    if (items_.contains(key)) return false;
    items_[key] = std::move(value);
    return true;
}

KVItems kvItemsFromList(const ObjectList& list, int* refused) {
    KVItems items;
    int dropped = 0;
    // Testing i + 1 keeps the value index in range and drops a lone last key. The list "a", 1,
    // "a", 2, null, 3, "b" yields only a = 1, with one refused; the null key is not counted.
    for (size_t i = 0; i + 1 < list.size(); i += 2) {
        const eng::Json& k = list[i];
        if (k.is_null()) continue;
        // Other kinds of key use their JSON text, so the number 5 and the string "5" are the same
        // key.
        std::string key = k.is_string() ? k.get<std::string>() : k.dump();
        if (key.empty()) continue;
        if (!items.Add(key, list[i + 1])) ++dropped;
    }
    if (refused) *refused = dropped;
    return items;
}

bool parseAreaData(std::string_view text, AreaData& out) {
    std::optional<eng::Json> j = eng::parseJson(text);
    if (!j || !j->is_object()) return false;
    // Filled apart from out, which is assigned only once the text has proved to be an object.
    AreaData a;
    a.country = eng::jsonGet(*j, "country", "");
    a.short_name = eng::jsonGet(*j, "short_name", "");
    a.province = eng::jsonGet(*j, "province", "");
    a.city = eng::jsonGet(*j, "city", "");
    a.area = eng::jsonGet(*j, "area", "");
    a.isp = eng::jsonGet(*j, "isp", "");
    a.net = eng::jsonGet(*j, "net", "");
    a.ip = eng::jsonGet(*j, "ip", "");
    a.code = eng::jsonGet<int64_t>(*j, "code", 0);
    a.desc = eng::jsonGet(*j, "desc", "");
    out = std::move(a);
    return true;
}

}  // namespace rs
