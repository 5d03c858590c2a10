#pragma once
// The native side of the Pell channel as the manager sees it: the operations
// in their slot order, and one replaceable result callback per kind. Each
// request of a kind puts its handler into the slot, dropping the one before.
#include <cstdint>
#include <string>

#include "sdk/pell/ad_params.h"
#include "sdk/pell/user_extra_data.h"
#include "sdk/sdk_types.h"

namespace rs {

class PellSDKManager;

struct PellResultSlots {
    Callback<const std::string&> loginSuccess;  // the host's login text
    Action loginFail, logout, switchAccount, initSuccess, initFail;
    Callback<int, const std::string&, const std::string&> payResult;     // code, product id, order id
    Callback<int, const std::string&, const std::string&> redeemResult;  // prop number, prop type, message
    Callback<const std::string&> reward;                                 // "1" watched, "0" not
    Callback<const AdParams&> splashResult, bannerResult, intersResult, videoResult, bigNativeResult,
        floatIconResult;
    Callback<const std::string&> archiveResult, resourceResult;
    Callback<bool, bool> blockedWordResult;  // request succeeded, text holds a blocked word
    Callback<const std::string&> thirdPartyResult;
};

class PellSDKInterface {
public:
    explicit PellSDKInterface(PellSDKManager* manager) : manager_(manager) {}
    virtual ~PellSDKInterface() = default;
    PellSDKInterface(const PellSDKInterface&) = delete;
    PellSDKInterface& operator=(const PellSDKInterface&) = delete;

    PellResultSlots slots;
    // "android" or "noad", for logs and the report.
    virtual const char* kind() const = 0;

    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void switchAccount() = 0;
    virtual void submitExtraData(const UserExtraData& data) = 0;
    virtual void Exit() = 0;
    virtual void Pay(const PayParams& params) = 0;
    virtual void SetPropDeliveredComplete(const std::string& orderId) = 0;
    virtual void Gift(const std::string& msg) = 0;
    virtual void ShowSplash() = 0;
    virtual void ShowBanner(const std::string& msg) = 0;
    virtual void HideBanner() = 0;
    virtual bool getIntersFlag() = 0;
    virtual void ShowInters() = 0;
    virtual bool getVideoFlag() = 0;
    virtual void ShowReward() = 0;
    virtual bool getHiddenVideoFlag() = 0;
    virtual void ShowHiddenVideo() = 0;
    virtual bool getBigNativeFlag() = 0;
    virtual void showBigNative() = 0;
    virtual void hideBigNative() = 0;
    virtual bool getFloatIconFlag() = 0;
    virtual void ShowFloatIcon(float posx, float posy) = 0;
    virtual void HideFloatIcon() = 0;
    virtual bool getNativeLucencyFlag() = 0;
    virtual void ShowNativeLucency(float posx, float posy) = 0;
    virtual void HideNativeLucency() = 0;
    virtual void CentermutualPush(const std::string& valueType) = 0;
    virtual void CrossPushAction(const std::string& type) = 0;
    virtual void setGameArchive(const std::string& gameArchiveVersion, const std::string& data) = 0;
    virtual void getGameArchive(const std::string& gameArchiveVersion) = 0;
    virtual void ClearGameArchive(const std::string& gameArchiveVersion) = 0;
    virtual void UmCustomEvent(const std::string& eventId, const std::string& eventData) = 0;
    virtual void UmRegisterEvent(const std::string& eventName) = 0;
    virtual void setUserProperty(const std::string& param) = 0;
    virtual void showProtocol() = 0;
    virtual void showUserAgreement() = 0;
    virtual void getGameObbRes(const std::string& version) = 0;
    virtual void getBlockedWords(const std::string& words) = 0;
    virtual int requestChannelValue() = 0;
    virtual bool isSingleGame() = 0;
    virtual bool getCustomSwitch() = 0;
    virtual void Openforum() = 0;
    virtual int64_t getNewTime() = 0;
    virtual void OpenMoreGame() = 0;
    virtual bool isSupportExit() = 0;
    virtual void setVibrator(int vibratorTime) = 0;
    // Achievements and leaderboards do nothing in every interface of this game.
    void ShowAchievementUI() {}
    void SetAchievementProgress(const std::string&, int) {}
    void HideAchievementUI() {}
    void ShowLeaderboards() {}
    void SetLeaderboardsProgress(const std::string&, int) {}
    void HideLeaderboards() {}

protected:
    PellSDKManager* manager() const { return manager_; }

private:
    PellSDKManager* manager_;
};

}  // namespace rs
