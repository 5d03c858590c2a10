#pragma once
// Plain types of the publisher SDK layer: the callback shapes, the fixed
// enumerations (their numbers are stored in configuration and passed to the
// native layer, so they never change) and the small records handed back.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/vec.h"
#include "engine/services/json.h"

namespace rs {

using Action = std::function<void()>;
template <class... A>
using Callback = std::function<void(A...)>;

// Call a callback only when one was given.
template <class F, class... A>
void invokeIf(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}

enum class AppChannel : int {
    Pell = 1, Google = 2, IOSInland = 3, IOSOverseas = 4, ByteDanceMiniGame = 5, Test = 6, WeChat = 7,
    ByteDanceMiniGameIOS = 8, OppoMini = 9, VivoMini = 10, RiloGoogle = 11, WeChat_ASC = 12, Vivo_ASC = 13,
    Oppo_ASC = 14, WeChat_XSDK = 15, Vivo_XSDK = 16, Oppo_XSDK = 17, Douyin_XSDK_Android = 18, Douyin_XSDK_IOS = 19,
    IOS_Sarn_China = 20, IOS_Sarn_Sea = 21, Android_Light = 22, Kuaishou_XSDK_Android = 23, Huawei_XSDK = 24,
    Bilibili_XSDK = 25, Kuaishou_XSDK = 26,
};
// The enumeration name ("Pell"), or the number as text for a value outside it.
std::string appChannelName(AppChannel c);
// By name, case-sensitive as the configuration writes it; false when unknown.
bool parseAppChannel(std::string_view name, AppChannel& out);

enum class BuildType : int { Base = 0, Alpha = 1, Beta = 2, RC = 3, Release = 4 };
std::string buildTypeName(BuildType t);
bool parseBuildType(std::string_view name, BuildType& out);

enum class BannerType : int { Bottom = 0, Top = 1 };
enum class PatchAdType : int { Center = 0, Bottom = 1, Custom = 2 };
enum class PivotType : int {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    BottomLeft = 6, BottomCenter = 7, BottomRight = 8,
};
enum class DeviceType : int { UnKnown = 0, Window = 1, Android = 2, Ios = 3, Mac = 4, Devtools = 5 };
enum class NetworkType : int { WIFI = 0, _5G = 1, _4G = 2, _3G = 3, _2G = 4, NO = 5, UnKnown = 6 };
std::string deviceTypeName(DeviceType t);
std::string networkTypeName(NetworkType t);

// Analytics levels Level_0 .. Level_10 are plain ints.
enum class SpecialEventName : int { ShareAction = 1, TutorialFinish = 2, GameReady = 3, ClickVideo = 4 };

// The sub-channel the host SDK reports. Only the codes the game tests are named.
namespace ChannelName {
constexpr int Unknown = -1;
constexpr int Corvan = 1000;
constexpr int _4399 = 1006;
constexpr int Oppo = 1007;
constexpr int HuaWei_Sea = 1182;
constexpr int _4399_AD = 2019;
constexpr int Honor_Sea = 2037;
}  // namespace ChannelName

// Event properties: a string-keyed map of values. A key is taken once; a
// repeated key is refused (the first value stays).
class KVItems {
public:
    KVItems() = default;
    // False (and nothing changed) when the key is already there.
    bool Add(const std::string& key, eng::Json value);
    bool Contains(const std::string& key) const { return items_.contains(key); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // A plain JSON object, keys in insertion order.
    const eng::Json& AsJson() const { return items_; }
    std::string ToJson() const { return items_.dump(); }
    bool operator==(const KVItems& o) const { return items_ == o.items_; }

private:
    eng::Json items_ = eng::Json::object();
};

// A flat key, value, key, value ... list as the analytics calls take it.
using ObjectList = std::vector<eng::Json>;
// Even positions are keys (their text), odd ones values; a pair with an empty
// or null key is skipped, a trailing unpaired element ignored. Repeated keys
// keep their first value; `refused` counts the others when given.
KVItems kvItemsFromList(const ObjectList& list, int* refused = nullptr);

struct AreaData {
    std::string country, short_name, province, city, area, isp, net, ip;
    int64_t code = 0;
    std::string desc;
    bool operator==(const AreaData&) const = default;
};
// The IP-geolocation answer. False for text that is not a JSON object; members
// of the wrong type are left at their defaults.
bool parseAreaData(std::string_view text, AreaData& out);

struct DeviceInfo {
    std::string GAID;
};

// Records of the cloud archive, handed to its callbacks.
struct CloudArchiveGetDateResult {
    std::string Key;
    int64_t Version = 0;
    std::string Content;
};
struct ArchiveKeyInfo {
    std::string key;
    int64_t version = 0;
};
struct CloudArchiveGetKeysResult {
    std::vector<ArchiveKeyInfo> KeyVersion;
};

// A game-club button of a mini-game platform; the default one does nothing.
struct GameClubButton {
    float left = 0, top = 0, width = 0, height = 0;
    std::string imageUrl;
    bool functional = false;
};

struct RankEntry {
    std::string rankId;
    double score = 0;
    std::string extra, userId;
};

}  // namespace rs
