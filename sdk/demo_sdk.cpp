/*
 * Answers SDK requests on the spot, with no service behind them: a method that takes callbacks
 * writes a log line and then reports success, or the ad's closing, within the same call. The
 * failure callbacks are left unnamed in the signatures because no path here uses them.
 */
#include "sdk/demo_sdk.h"

#include "sdk/sdk_log.h"

namespace rs {

void DemoSdk::InitSdk(Action success, Action) {
    SdkLog::Log("[DEMO_SDK] InitSdk 直接成功");
    invokeIf(success);
}

void DemoSdk::Login(Action success, Action) {
    SdkLog::Log("[DEMO_SDK] Login 直接成功");
    invokeIf(success);
}

void DemoSdk::LoginGoogle(Callback<const std::string&, const std::string&> success, Action) {
    SdkLog::Log("[DEMO_SDK] LoginGoogle 直接成功");
    // Both strings are temporaries that live only until this statement ends, so a callback that
    // keeps a reference to them must copy the text.
    invokeIf(success, std::string(kPlaceholderId), std::string(kPlaceholderToken));
}

void OrvaneTestSdk::OnCreate() { SdkLog::Log("[OrvaneTestSdk] OnCreate"); }

void OrvaneTestSdk::InitSdk(Action success, Action) {
    SdkLog::Log("[OrvaneTestSdk] InitSdk 成功");
    invokeIf(success);
}

void OrvaneTestSdk::Login(Action success, Action) {
    SdkLog::Log("[OrvaneTestSdk] Login 成功");
    invokeIf(success);
}

void OrvaneTestSdk::LoginGoogle(Callback<const std::string&, const std::string&> success, Action) {
    SdkLog::Log("[OrvaneTestSdk] LoginGoogle 成功");
    invokeIf(success, std::string("test_id"), std::string("test_token"));
}

void OrvaneTestSdk::ShowVideo(const std::string& sceneName, Action success, Action) {
    SdkLog::Log("[OrvaneTestSdk] ShowVideo 成功 sceneName：" + sceneName);
    invokeIf(success);
}

void OrvaneTestSdk::ShowInters(const std::string& sceneName, Action onClose) {
    SdkLog::Log("[OrvaneTestSdk] ShowInters sceneName：" + sceneName);
    invokeIf(onClose);
}

void OrvaneTestSdk::ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose) {
    SdkLog::Log("[OrvaneTestSdk] ShowInterstitial sceneName：" + sceneName);
    // The order matters to callers: the ad is reported as shown first and closed second, both
    // before this method returns.
    invokeIf(onShow);
    invokeIf(onClose);
}

void OrvaneTestSdk::ShowRewardInters(const std::string& sceneName, Action success, Action) {
    SdkLog::Log("[OrvaneTestSdk] ShowRewardInters sceneName：" + sceneName);
    invokeIf(success);
}

}  // namespace rs
