/*
 * Ties each listed channel to the full class name of its implementation, and makes objects from
 * such names. The ClassFullName that findSdkBinding yields is the kind of name
 * SdkClassRegistry::CreateAs takes, by way of Create. Table and registry are joined only by that
 * text, so a row can be found although its class cannot be made. A name must go through Register
 * before Create can resolve it.
 */
#include "sdk/sdk_bindings.h"

#include <mutex>
#include <stdexcept>

namespace rs {

const std::map<AppChannel, SDKBindingItem>& SdkBindings() {
    // Channels may share a class and still differ in abbreviation: ByteDanceMiniGame and
    // ByteDanceMiniGameIOS both name Orvane.ByteDanceSdk, with "d" and "di".
    static const std::map<AppChannel, SDKBindingItem> table{
        {AppChannel::WeChat, {"Orvane.WXSdk", true, "w"}},
        {AppChannel::WeChat_ASC, {"Orvane.WXASCSdk", false, "w2"}},
        {AppChannel::WeChat_XSDK, {"Orvane.WXXSDK", true, "w3"}},
        {AppChannel::VivoMini, {"Orvane.VivoMiniSdk", true, "v"}},
        {AppChannel::Vivo_ASC, {"Orvane.VivoAscSdk", false, "v2"}},
        {AppChannel::Vivo_XSDK, {"Orvane.VivoXSDK", true, "v3"}},
        {AppChannel::OppoMini, {"Orvane.OppoMiniSdk", true, "o"}},
        {AppChannel::Oppo_ASC, {"Orvane.OppoAscSdk", false, "o2"}},
        {AppChannel::Oppo_XSDK, {"Orvane.OppoXSDK", true, "o3"}},
        {AppChannel::Google, {"Orvane.QuenGoogleSdk", false, "g"}},
        {AppChannel::RiloGoogle, {"Orvane.RiloGoogleSdk", false, "g2"}},
        {AppChannel::Pell, {"Orvane.PellSdk", false, "a"}},
        {AppChannel::Android_Light, {"Orvane.LightSdk", false, "a2"}},
        {AppChannel::ByteDanceMiniGame, {"Orvane.ByteDanceSdk", true, "d"}},
        {AppChannel::ByteDanceMiniGameIOS, {"Orvane.ByteDanceSdk", true, "di"}},
        {AppChannel::Douyin_XSDK_Android, {"Orvane.DouyinXSDK", true, "d2"}},
        {AppChannel::Douyin_XSDK_IOS, {"Orvane.DouyinXSDK", true, "di2"}},
        {AppChannel::IOSInland, {"Orvane.IOSSdkInstance", false, "ii"}},
        {AppChannel::IOSOverseas, {"Orvane.IOSSdkInstance", false, "io"}},
        {AppChannel::IOS_Sarn_China, {"Orvane.IOSSarnSdk", false, "ixc"}},
        {AppChannel::IOS_Sarn_Sea, {"Orvane.IOSSarnSdk", false, "ixs"}},
        {AppChannel::Kuaishou_XSDK_Android, {"Orvane.KuaishouXSDK", true, "k"}},
        {AppChannel::Kuaishou_XSDK, {"Orvane.KuaishouWebXSDK", true, "k2"}},
        {AppChannel::Huawei_XSDK, {"Orvane.HuaweiXSDK", true, "h"}},
        {AppChannel::Bilibili_XSDK, {"Orvane.BilibiliXSDK", true, "b"}},
        {AppChannel::Test, {"Orvane.OrvaneTestSdk", false, "t"}},
    };
    return table;
}

const SDKBindingItem* findSdkBinding(AppChannel channel) {
    const auto& t = SdkBindings();
    auto it = t.find(channel);
    // Points into the static table, so the caller must not delete it.
    return it == t.end() ? nullptr : &it->second;
}

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, SdkClassRegistry::Factory> factories;
};
// Built on the first call, so a Register that runs during static initialisation still finds the
// map ready.
Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void SdkClassRegistry::Register(const std::string& fullName, Factory make) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // A name registered again replaces its earlier factory.
    r.factories[fullName] = std::move(make);
}

std::unique_ptr<SdkObject> SdkClassRegistry::Create(const std::string& fullName) {
    Factory make;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        auto it = r.factories.find(fullName);
        if (it == r.factories.end()) return nullptr;
        // Copied out and run only after the lock is released: std::mutex is not recursive, so a
        // constructor that used the registry itself would deadlock under it.
        make = it->second;
    }
    return make();
}

void SdkClassRegistry::throwNotConvertible(const std::string& fullName, const std::string& interfaceName) {
    throw std::runtime_error(fullName + " 不可转为 " + interfaceName + ",请检查是否引入" + fullName);
}

}  // namespace rs
