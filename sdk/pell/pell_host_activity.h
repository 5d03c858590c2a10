#pragma once
// The host's side of the native protocol, as the current activity offers it:
// numbered commands with text payloads, argument-less queries by method name,
// and the analytics report. The host answers by delivering text messages to
// the receiver object "PellReceive" (PellSDKCallback). On the desktop the
// Pell host plays this part.
#include <cstdint>
#include <string>

namespace rs {

class PellHostActivity {
public:
    virtual ~PellHostActivity() = default;
    // "ReciveMessageFromKiln": one command.
    virtual void ReciveMessageFromKiln(int code, const std::string& payload) = 0;
    // "getVideoFlag", "getIntersFlag", "isSupportExit", ...
    virtual bool CallBool(const std::string& method) = 0;
    // "requestChannelValue".
    virtual int CallInt(const std::string& method) = 0;
    // "getNewTime".
    virtual int64_t CallLong(const std::string& method) = 0;
    // "ReportEvent": one analytics event as JSON.
    virtual void ReportEvent(const std::string& json) = 0;

    // The current activity, or null when no host is there.
    static PellHostActivity* Current() { return current(); }
    static void SetCurrent(PellHostActivity* a) { current() = a; }

private:
    static PellHostActivity*& current() {
        static PellHostActivity* a = nullptr;
        return a;
    }
};

// The command codes sent to the host.
namespace PellCommand {
constexpr int Login = 1, Pay = 2, ShowInterVideo = 3, BannerAD = 4, ShowRewardedVideo = 5, Gift = 6, payOK = 7,
              Exit = 8, ShowSplash = 11, getGameObbRes = 12, OpenMoment = 13, HideBanner = 14,
              getBigNativeFlag = 15, hideBigNative = 16, checkBigNative = 17, OpenMoreGame = 18,
              showBigNative = 19, UmCustomEvent = 20, switchAccount = 22, onLogout = 23, UmRegisterEvent = 24,
              setGameArchive = 25, getGameArchive = 26, showNativeInters = 27, setVibrator = 28,
              getBlockedWords = 30, ClearGameArchive = 31, showHiddenVideo = 32, ShowFloatIcon = 34,
              HideFloatIcon = 35, SelectmutualPush = 37, setUserProperty = 38, submitExtraData = 39,
              showProtocol = 40, showUserAgreement = 41, ShowNativeLucency = 42, HideNativeLucency = 43,
              SelectCrossPush = 44;
}

// The message types the host sends back (there is no 11).
namespace PellMessage {
constexpr int InitSDKSuccessful = 0, InitSDKFail = 1, LoginSuccess = 2, LoginFail = 3, Exit = 4, PayResult = 5,
              onRedeemResult = 6, onResult = 7, onResourceResult = 8, LogOut = 9, onSwitchAccount = 10,
              getGameArchive = 12, OnSelectResult = 13, onAdResult = 14, ThirdResult = 15;
}

}  // namespace rs
