#pragma once
// Between the Pell channel and its native interface: readiness checks before
// showing, the callbacks of each request, the game frozen while a rewarded
// video plays, and a toast when none is ready. Made on first use together
// with the receiver "PellReceive" that hands the host's messages back.
//
// Each advert request answers once: its status handler stops at the
// advert's close or failed show, and a rewarded video's result is taken once;
// a duplicated or late message then reaches nobody and is logged.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "sdk/pell/pell_sdk_interface.h"
#include "sdk/pell/protocol_trace.h"

namespace rs {

struct AdCallbacks {
    Action onAdShowSuccess, onAdShowFailed, onAdClicked, OnAdClosed;
};

class PellSDKManager : public eng::ComponentT<PellSDKManager> {
public:
    static constexpr const char* kObjectName = "PellSDKManager";
    static constexpr const char* kReceiverName = "PellReceive";
    static constexpr const char* kNoVideoToast = "暂时没有广告！";
    static constexpr float kNoVideoToastSeconds = 2;

    // The world's manager (and its receiver), made on first use.
    static PellSDKManager& Instance(eng::World& world);
    static PellSDKManager* Current() { return instance_.get(); }
    // True while a rewarded video holds the game frozen.
    static bool VideoPlaying();
    // After each rewarded video's result: 1 watched, 0 not, -1 neither.
    eng::Signal<int> onVideoResult;

    bool IsLogin = false;
    PellProtocolTrace trace;

    PellSDKManager() = default;
    // A copy has no interface of its own; only the instance serves.
    PellSDKManager(const PellSDKManager& o) : ComponentT(o), IsLogin(o.IsLogin) {}

    // The native interface, chosen on first access from the scene's GameSetting.
    PellSDKInterface& Interface();
    // "android", "noad", or "" before the first access.
    const char* interfaceKind() const { return interface_ ? interface_->kind() : ""; }
    // Replaces the interface (tests and hosts that build their own).
    void SetInterface(std::unique_ptr<PellSDKInterface> i) { interface_ = std::move(i); }

    void Login();
    void LogOut();
    void submitExtraData(UserExtraData data);
    void Exit();
    void Pay(const PayParams& params);
    void GetGift(const std::string& code);
    void ShowBanner(const std::string& msg, AdCallbacks callbacks);
    void HidenBanner();
    bool IsInterFlag();
    void ShowInters(AdCallbacks callbacks);
    bool IsVideoFlag();
    void ShowReward(Action success, Action fail, AdCallbacks callbacks);
    bool IsBigNativeFlag();
    void ShowBigNative(AdCallbacks callbacks);
    void HidenBigNative();
    bool getFloatIconFlag();
    void ShowFloatIcon(float x, float y, AdCallbacks callbacks);
    void HidenFloatIcon();
    int RequestChannelValue();
    bool getCustomSwitch();
    bool isSupportExit();
    void SetVibrator(int milliseconds);
    void OpenMoreGame();
    void SetUserProperty(const std::string& json);

    // Routines of the channel (time-outs) run on the manager.
    void runRoutine(eng::Task task) { startRoutine(std::move(task)); }

    void onCreate() override;
    void onDestroy() override;

private:
    struct VideoRequest;
    struct AdRequest;
    void takeVideoResult(VideoRequest& v, int result);  // 1 watched, 0 not, -1 neither
    void showFlagged(Callback<const AdParams&>& slot, int type, bool ready, const std::function<void()>& show,
                     AdCallbacks callbacks);
    static Callback<const AdParams&> statusHandler(std::shared_ptr<AdRequest> request, int type, bool banner);

    static inline eng::Ref<PellSDKManager> instance_;
    std::unique_ptr<PellSDKInterface> interface_;
    std::shared_ptr<VideoRequest> video_;
};

}  // namespace rs
