#pragma once
// The Pell channel: adverts, login, the more-games button and sub-channel
// queries go to the host's native SDK through PellSDKManager. Login success
// and failure come from the host's own answer (or a time-out), each Login
// call answering once; the player profile is submitted after a real success.
#include <memory>
#include <string>

#include "engine/routine/task.h"
#include "sdk/action_handler.h"
#include "sdk/base_sdk.h"

namespace rs {

class PellSDKManager;
class PellHostActivity;

class PellSdk : public BaseSdk {
public:
    static constexpr const char* kClassName = "Orvane.PellSdk";
    // Real seconds a login waits for the host before it counts as failed.
    static constexpr float kLoginTimeOutSeconds = 10;

    std::shared_ptr<ActionHandler> _loginSuccess, _loginFail;

    // The user id of the last successful login ("userId" of the host's login
    // text when it has one), never logged.
    const std::string& loginUserId() const { return loginUserId_; }

    void OnCreate() override;
    void InitSdk(Action success, Action fail) override;
    void Login(Action success, Action fail) override;
    void OnLoginResult(bool result);
    void OnLoginOut();
    void ShowBanner(BannerType type) override;
    void HideBanner() override;
    bool HasInters() override;
    void ShowInters(const std::string& scene, Action onClose) override;
    bool HasVideo() override;
    void ShowVideo(const std::string& scene, Action success, Action fail) override;
    bool HasBigNative() override;
    void ShowBigNative(const std::string& scene) override;
    void HideBigNative() override;
    void ShowFloatIconAd(float x, float y) override;
    void HideFloatIcon() override;
    bool HasMoreGame() override;
    void OpenMoreGame() override;
    int GetChannelName() override;
    bool HasGameCounsel() override;
    bool IsSupportExitRetention() override;
    void PopUpExitRetention() override;
    bool HasExit() override;
    void Exit() override;
    bool CanGift() override;
    void Gift(const std::string& code) override;
    void OnGiftCallBack(int propNumber, const std::string& propType, const std::string& msg);
    bool GetSpecialGameSwitch() override;
    void Track(const std::string& eventName, const KVItems& items, int level) override;
    void TrackUserProperty(const KVItems& items) override;
    void Pay(float price, const std::string& productId, const std::string& productName,
             const std::string& productDesc) override;
    void PhoneVibrate(int type) override;

private:
    PellSDKManager* manager();
    void loginSucceeded(const std::string& hostText);
    static eng::Task loginTimeOut(std::weak_ptr<ActionHandler> pending, std::weak_ptr<ActionHandler> fail, float seconds);

    PellHostActivity* activity_ = nullptr;
    std::string loginUserId_;
};

}  // namespace rs
