/*
 * Takes the place of a host: most operations do nothing and queries give fixed answers. The
 * readiness flags steer the manager. A true flag makes it call the show method here, while a false
 * one makes it run the request's show-failed callback at once. No advert status is sent from here,
 * so a request that was let through gets no shown or closed callback.
 */
#pragma once
// The ad-free interface: login and rewarded videos succeed at once,
// interstitials and banners are never shown.
#include "sdk/pell/pell_sdk_interface.h"

namespace rs {

class PellSDKInterfaceNoAd : public PellSDKInterface {
public:
    using PellSDKInterface::PellSDKInterface;
    const char* kind() const override { return "noad"; }

    void Login() override;
    void Logout() override;
    void switchAccount() override {}
    void submitExtraData(const UserExtraData& data) override;
    void Exit() override {}
    // Nothing is bought and no slot is called, so the caller gets no answer.
    void Pay(const PayParams&) override {}
    void SetPropDeliveredComplete(const std::string&) override {}
    void Gift(const std::string&) override {}
    void ShowSplash() override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner() override {}
    // Paired with an empty ShowInters: the manager takes the ready path, so the request reports
    // neither a show nor a failure.
    bool getIntersFlag() override { return true; }
    void ShowInters() override {}
    // Has to be true for rewards to be granted. The manager calls ShowReward only when this flag
    // is set; otherwise it shows the no-video toast and runs the fail action.
    bool getVideoFlag() override { return true; }
    void ShowReward() override;
    bool getHiddenVideoFlag() override { return true; }
    void ShowHiddenVideo() override {}
    bool getBigNativeFlag() override { return true; }
    void showBigNative() override {}
    void hideBigNative() override {}
    // False sends the manager's ShowFloatIcon down its failed path, so onAdShowFailed runs and the
    // empty show method is not reached.
    bool getFloatIconFlag() override { return false; }
    void ShowFloatIcon(float, float) override {}
    void HideFloatIcon() override {}
    bool getNativeLucencyFlag() override { return false; }
    void ShowNativeLucency(float, float) override {}
    void HideNativeLucency() override {}
    void CentermutualPush(const std::string&) override {}
    void CrossPushAction(const std::string&) override {}
    void setGameArchive(const std::string&, const std::string&) override {}
    void getGameArchive(const std::string&) override {}
    void ClearGameArchive(const std::string&) override {}
    void UmCustomEvent(const std::string&, const std::string&) override {}
    void UmRegisterEvent(const std::string&) override {}
    void setUserProperty(const std::string&) override {}
    void showProtocol() override {}
    void showUserAgreement() override {}
    void getGameObbRes(const std::string&) override {}
    void getBlockedWords(const std::string&) override {}
    int requestChannelValue() override { return 0; }
    bool isSingleGame() override { return true; }
    bool getCustomSwitch() override { return false; }
    void Openforum() override {}
    int64_t getNewTime() override { return 0; }
    void OpenMoreGame() override {}
    bool isSupportExit() override { return true; }
    void setVibrator(int) override {}
};

}  // namespace rs
