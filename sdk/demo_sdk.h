/*
 * Two BaseSdk subclasses that stand in for a real channel. Neither adds any data member, so their
 * answers do not depend on earlier calls, not even on InitSdk or Login having run. OrvaneTestSdk
 * goes further than DemoSdk and also answers the ad requests.
 */
#pragma once
// The fallback implementation for a channel without a binding: start-up and
// login succeed at once, everything else is BaseSdk's default.
#include "sdk/base_sdk.h"

namespace rs {

class DemoSdk : public BaseSdk {
public:
    static constexpr const char* kClassName = "Orvane.DemoSdk";
    // LoginGoogle hands out this fixed pair every time, so repeated logins look like one and the
    // same account.
    static constexpr const char* kPlaceholderId = "demo_google_id";
    static constexpr const char* kPlaceholderToken = "demo_google_token";

    void OnCreate() override {}
    void InitSdk(Action success, Action fail) override;
    void Login(Action success, Action fail) override;
    void LoginGoogle(Callback<const std::string&, const std::string&> success, Action fail) override;
};

// The `Test` channel: every request succeeds.
class OrvaneTestSdk : public BaseSdk {
public:
    static constexpr const char* kClassName = "Orvane.OrvaneTestSdk";

    void OnCreate() override;
    void InitSdk(Action success, Action fail) override;
    void Login(Action success, Action fail) override;
    void LoginGoogle(Callback<const std::string&, const std::string&> success, Action fail) override;
    void ShowVideo(const std::string& sceneName, Action success, Action fail) override;
    // Constantly true, also right after a ShowVideo, so a caller that checks first will go on to
    // the show call.
    bool HasVideo() override { return true; }
    bool HasInters() override { return true; }
    void ShowInters(const std::string& sceneName, Action onClose) override;
    void ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose) override;
    bool HasBigNative() override { return true; }
    void ShowRewardInters(const std::string& sceneName, Action success, Action fail) override;
    bool HasRewardInters() override { return true; }
    bool CanGift() override { return true; }
};

}  // namespace rs
