/*
 * Turns the game's SDK calls into requests on PellSDKManager and brings the host's later answers
 * back as game callbacks. OnCreate has to run first, because it fills the login, logout, pay and
 * redeem slots those answers come through. Login parks its two callbacks in shared handlers, which
 * either OnLoginResult or loginTimeOut spends. Adverts take another path: each show call gives the
 * manager callbacks that forward to an OrvaneADListener handler. Without a world there is no
 * manager, and requests are then skipped, while Login and ShowVideo report failure.
 */
#include "sdk/pell/pell_sdk.h"

#include <utility>

#include "engine/scene/world.h"
#include "sdk/ad_result_handler.h"
#include "sdk/orvane_sdk.h"
#include "sdk/pell/pell_host_activity.h"
#include "sdk/pell/pell_sdk_manager.h"
#include "sdk/sdk_log.h"

namespace rs {
namespace {

// The channel behind a facade that may be gone by the time the host answers.
PellSdk* live(const eng::Ref<OrvaneSdk>& facade) {
    // Resolved at each answer, so a slot that outlives the channel gets null and does nothing. The
    // cast also gives null when the facade holds no channel or one of another class.
    OrvaneSdk* f = facade.get();
    return f ? dynamic_cast<PellSdk*>(f->sdk.get()) : nullptr;
}

AdCallbacks handlerCallbacks(ADResultHandler& h, Action afterClose = nullptr) {
    ADResultHandler* p = &h;
    return AdCallbacks{[p] { p->InvokeOnShowSuccess(); }, [p] { p->InvokeOnShowFail(); },
                       [p] { p->InvokeOnAdClicked(); },
                       [p, afterClose] {
                           // The shared handler hears of the close before the caller's own
                           // callback, which only ShowInters supplies.
                           p->InvokeOnAdClosed();
                           invokeIf(afterClose);
                       }};
}

std::string userIdOf(const std::string& hostText) {
    // Text that is not JSON, or has no "userId", gives an empty id; loginSucceeded still completes
    // the login.
    std::optional<eng::Json> j = eng::parseJson(hostText);
    return j ? eng::jsonGet(*j, "userId", "") : std::string();
}

// A flag the channel answers, with its debug line.
bool logged(const char* pattern, bool flag) {
    SdkLog::Log(sdkFormat(pattern, {boolText(flag)}));
    return flag;
}

// Vibration lengths in milliseconds by strength (light, medium, heavy).
int vibrationMillis(int type) {
    static constexpr int kMillis[] = {15, 40, 80};
    // Strength 2 gives 80; a value outside the table, such as -1 or 3, falls back to the medium
    // 40.
    return type >= 0 && type < 3 ? kMillis[type] : 40;
}

}  // namespace

PellSDKManager* PellSdk::manager() {
    eng::World* w = world();
    return w ? &PellSDKManager::Instance(*w) : nullptr;
}

void PellSdk::OnCreate() {
    SdkLog::Always("[PellSdk] OnCreate...");
    // Taken before the manager check because Track reports straight to the activity and needs no
    // manager.
    activity_ = PellHostActivity::Current();
    PellSDKManager* m = manager();
    if (!m) return;
    eng::Ref<OrvaneSdk> facade(this->facade());
    // The host may call these slots long after this method returns, so they capture the facade and
    // go through live() instead of keeping a bare this.
    PellResultSlots& s = m->Interface().slots;
    s.loginSuccess = [facade](const std::string& text) {
        SdkLog::Always("登录成功,进入游戏...");
        SdkLog::Always("Login successful, enter the game...");
        if (PellSdk* p = live(facade)) p->loginSucceeded(text);
    };
    s.loginFail = [facade] {
        SdkLog::Error("登录失败！");
        SdkLog::Error("Login failed!");
        if (PellSdk* p = live(facade)) p->OnLoginResult(false);
    };
    s.initSuccess = [] {
        SdkLog::Always("初始化成功，登录游戏");
        SdkLog::Always("SDK Initialization succeeded. Login to the game");
    };
    s.initFail = [] {
        SdkLog::Error("SDK初始化失败！");
        SdkLog::Error("SDK initialization failed!");
    };
    s.switchAccount = [facade] {
        SdkLog::Error("切换账号成功！");
        SdkLog::Error("Account switching succeeded");
        if (PellSdk* p = live(facade)) p->OnLoginResult(true);
    };
    s.logout = [facade] {
        SdkLog::Error("登出账号成功！");
        SdkLog::Error("Account logout succeeded");
        if (PellSdk* p = live(facade)) p->OnLoginOut();
    };
    s.redeemResult = [facade](int propNumber, const std::string& propType, const std::string& msg) {
        if (PellSdk* p = live(facade)) p->OnGiftCallBack(propNumber, propType, msg);
    };
    s.payResult = [facade](int code, const std::string& productId, const std::string& orderId) {
        // Code 0 alone is reported as paid. Another code, say 2, gives false, and the raw code
        // goes along so the listener can tell failures apart.
        PellSdk* p = live(facade);
        if (p && p->SdkListener) p->SdkListener->InvokeOnPayResult(code == 0, productId, orderId, code, "");
    };
    SdkLog::Always("[PellSdk] OnCreate Done!");
}

void PellSdk::InitSdk(Action success, Action) {
    SdkLog::Log("[PellSdk] InitSdk 成功");
    invokeIf(success);
}

void PellSdk::Login(Action success, Action fail) {
    SdkLog::Log("[PellSdk] Login...");
    // New handler objects, not refilled ones: the timer of an earlier login holds weak pointers to
    // the old pair, so it cannot fail this attempt.
    _loginSuccess = std::make_shared<ActionHandler>(std::move(success));
    _loginFail = std::make_shared<ActionHandler>(std::move(fail));
    PellSDKManager* m = manager();
    if (!m) return OnLoginResult(false);
    // Read before the request goes out, so it describes the state before this call even if the
    // request changes the flag.
    const bool already = m->IsLogin;
    m->Login();
    // A player the interface already holds logged in gets no new answer.
    if (already) return OnLoginResult(true);
    // If the host answered inside m->Login(), OnLoginResult has already emptied the handler and no
    // timer is needed.
    if (_loginSuccess && _loginSuccess->HasCallback())
        m->runRoutine(loginTimeOut(_loginSuccess, _loginFail, kLoginTimeOutSeconds));
}

// Static and given its arguments by value, so the waiting coroutine touches no PellSdk member and
// may outlast the channel. The weak pointers keep no handler alive.
eng::Task PellSdk::loginTimeOut(std::weak_ptr<ActionHandler> pending, std::weak_ptr<ActionHandler> fail,
                                float seconds) {
    co_await eng::realSeconds(seconds);
    std::shared_ptr<ActionHandler> s = pending.lock();
    // A handler that is gone belonged to a replaced login or a destroyed channel, and an empty one
    // was already answered. Neither leaves a time-out to report.
    if (!s || !s->HasCallback()) co_return;
    SdkLog::Error("[PellSdk] Login: no answer from the host in time");
    // Success is emptied before the failure runs, so a host answer at 11 seconds, past the limit
    // of 10, can no longer call the success callback.
    s->Clear();
    if (std::shared_ptr<ActionHandler> f = fail.lock()) f->Invoke(true);
}

void PellSdk::loginSucceeded(const std::string& hostText) {
    // Checked before OnLoginResult empties the handlers. An unrequested success leaves the stored
    // id alone; a wanted one stores it first, so the success callback can already read it.
    const bool waiting = _loginSuccess && _loginSuccess->HasCallback();
    if (waiting) loginUserId_ = userIdOf(hostText);
    OnLoginResult(true);
}

void PellSdk::OnLoginResult(bool result) {
    // Either handler is enough to count as waiting. Once both are empty, a repeated answer is only
    // logged, with no callback and no second profile submission.
    const bool waiting = (_loginSuccess && _loginSuccess->HasCallback()) || (_loginFail && _loginFail->HasCallback());
    if (!waiting) {
        SdkLog::Warn(std::string("[PellSdk] login ") + (result ? "success" : "failure") + " with no login waiting");
        return;
    }
    // Both handlers are spent before either callback runs: an answer arriving
    // from inside a callback finds nothing waiting.
    Action onSuccess, onFail;
    if (_loginSuccess) onSuccess = std::exchange(_loginSuccess->Complete, nullptr);
    if (_loginFail) onFail = std::exchange(_loginFail->Complete, nullptr);
    if (result) {
        invokeIf(onSuccess);
        // Also runs for a player who was already logged in, and only after the game's callback has
        // returned.
        if (PellSDKManager* m = manager()) m->submitExtraData(UserExtraData::GameProfile(GetDeviceUniqueID()));
    } else {
        invokeIf(onFail);
    }
}

void PellSdk::OnLoginOut() {
    SdkLog::Log("[PellSdk] OnLoginOut");
    const int channel = GetChannelName();
    if (channel != ChannelName::_4399 && channel != ChannelName::_4399_AD) return;
    SdkLog::Log("[PellSdk] _4399,_4399_AD 特殊处理，登出时杀掉游戏进程");
    // The host's exit goes first, since platform.quit may end the process before later lines run.
    if (IsSupportExitRetention()) Exit();
    if (facade() && facade()->platform.quit) facade()->platform.quit();
}

void PellSdk::ShowBanner(BannerType type) {
    SdkLog::Log(sdkFormat("[PellSdk] ShowBanner arg：{0}", {std::to_string(int(type))}));
    if (PellSDKManager* m = manager())
        m->ShowBanner(std::to_string(int(type)), handlerCallbacks(OrvaneADListener::BannerHandler()));
}

void PellSdk::HideBanner() {
    SdkLog::Log("[PellSdk] HideBanner");
    if (PellSDKManager* m = manager()) m->HidenBanner();
}

bool PellSdk::HasInters() {
    PellSDKManager* m = manager();
    // Without a manager the test stops early and answers false, as in the other flag queries.
    return logged("[PellSdk] HasInters flag:{0}", m && m->IsInterFlag());
}

void PellSdk::ShowInters(const std::string& scene, Action onClose) {
    SdkLog::Log("[PellSdk] ShowInters scene:" + scene);
    if (PellSDKManager* m = manager()) m->ShowInters(handlerCallbacks(OrvaneADListener::InterHandler(), std::move(onClose)));
}

bool PellSdk::HasVideo() {
    PellSDKManager* m = manager();
    return logged("[PellSdk] HasVideo flag：{0}", m && m->IsVideoFlag());
}

void PellSdk::ShowVideo(const std::string& scene, Action success, Action fail) {
    SdkLog::Log("[PellSdk] ShowVideo sceneName：" + scene);
    // The callbacks are moved from only inside this branch, so the else branch still holds a
    // usable fail.
    if (PellSDKManager* m = manager())
        m->ShowReward(std::move(success), std::move(fail), handlerCallbacks(OrvaneADListener::VideoHandler()));
    else invokeIf(fail);
}

bool PellSdk::HasBigNative() {
    PellSDKManager* m = manager();
    return logged("[PellSdk] HasBigNative flag:{0}", m && m->IsBigNativeFlag());
}

void PellSdk::ShowBigNative(const std::string& scene) {
    SdkLog::Log("[PellSdk] ShowBigNative scene:" + scene);
    if (PellSDKManager* m = manager()) m->ShowBigNative(handlerCallbacks(OrvaneADListener::BigNativeHandler()));
}

void PellSdk::HideBigNative() {
    SdkLog::Log("[PellSdk] HideBigNative");
    if (PellSDKManager* m = manager()) m->HidenBigNative();
}

void PellSdk::ShowFloatIconAd(float x, float y) {
    SdkLog::Log(sdkFormat("[PellSdk] ShowFloatIconAd posX：{0} posY:{1}", {std::to_string(x), std::to_string(y)}));
    if (PellSDKManager* m = manager()) m->ShowFloatIcon(x, y, handlerCallbacks(OrvaneADListener::FloatIconHandler()));
}

void PellSdk::HideFloatIcon() {
    SdkLog::Log("[PellSdk] HideFloatIcon");
    if (PellSDKManager* m = manager()) m->HidenFloatIcon();
}

bool PellSdk::HasMoreGame() { return logged("[PellSdk] HasMoreGame flag:{0} ", GetChannelName() == ChannelName::Oppo); }

void PellSdk::OpenMoreGame() {
    SdkLog::Log("[PellSdk] OpenMoreGame");
    if (PellSDKManager* m = manager()) m->OpenMoreGame();
}

int PellSdk::GetChannelName() {
    PellSDKManager* m = manager();
    // Nothing is cached here: HasMoreGame, HasGameCounsel and OnLoginOut each ask the manager
    // again.
    int value = m ? m->RequestChannelValue() : ChannelName::Unknown;
    SdkLog::Log(sdkFormat("[PellSdk] GetChannelName result:{0}", {std::to_string(value)}));
    return value;
}

bool PellSdk::HasGameCounsel() {
    int c = GetChannelName();
    // An exclusion list, so a newly added channel gets true unless it is named here.
    return c != ChannelName::HuaWei_Sea && c != ChannelName::Honor_Sea;
}

bool PellSdk::IsSupportExitRetention() {
    PellSDKManager* m = manager();
    return logged("[PellSdk] isSupportExit flag:{0}", m && m->isSupportExit());
}

void PellSdk::PopUpExitRetention() {
    SdkLog::Log("[PellSdk] PopUpExitRetention");
    if (PellSDKManager* m = manager()) m->Exit();
}

bool PellSdk::HasExit() {
    SdkLog::Log("[PellSdk] HasExit 返回true");
    return true;
}

void PellSdk::Exit() {
    SdkLog::Log("[PellSdk] Exit");
    if (PellSDKManager* m = manager()) m->Exit();
}

bool PellSdk::CanGift() {
    SdkLog::Log("[PellSdk] CanGift result:true ");
    return true;
}

void PellSdk::Gift(const std::string& code) {
    SdkLog::Log("[PellSdk] Gift giftCode:" + code + " ");
    if (PellSDKManager* m = manager()) m->GetGift(code);
}

void PellSdk::OnGiftCallBack(int propNumber, const std::string& propType, const std::string& msg) {
    SdkLog::Log(sdkFormat("[PellSdk] OnGiftCallBack propNumber:{0} propType:{1}  msg:{2}",
                          {std::to_string(propNumber), propType, msg}));
    // The match is exact: "success" reports a granted gift, while "Success" or an empty text
    // reports failure.
    if (SdkListener) SdkListener->InvokeOnGiftResult(msg == "success", propNumber, propType);
}

bool PellSdk::GetSpecialGameSwitch() {
    PellSDKManager* m = manager();
    return logged("[PellSdk] GetSpecialGameSwitch result：{0}", m && m->getCustomSwitch());
}

void PellSdk::Track(const std::string& eventName, const KVItems& items, int level) {
    SdkLog::Log(sdkFormat("[PellSdk] Track eventName：{0} items:{1} level:{2}",
                          {eventName, items.ToJson(), std::to_string(level)}));
    eng::Json j{{"eventName", eventName}, {"data", items.AsJson()}, {"level", level}};
    if (activity_) activity_->ReportEvent(j.dump());
}

void PellSdk::TrackUserProperty(const KVItems& items) {
    SdkLog::Log("[PellSdk] TrackUserProperty items:" + items.ToJson());
    if (PellSDKManager* m = manager()) m->SetUserProperty(items.ToJson());
}

void PellSdk::Pay(float price, const std::string& productId, const std::string& productName,
                  const std::string& productDesc) {
    SdkLog::Log(sdkFormat("[PellSdk] Pay price:{0} productId:{1} productName:{2} productDesc:{3}",
                          {std::to_string(price), productId, productName, productDesc}));
    if (PellSDKManager* m = manager()) m->Pay(PayParams{price, productId, productName, productDesc});
}

// The host's vibrator, so a desktop build shows what a phone would feel.
void PellSdk::PhoneVibrate(int type) {
    SdkLog::Log(sdkFormat("[PellSdk] PhoneVibrate type:{0}", {std::to_string(type)}));
    if (PellSDKManager* m = manager()) m->SetVibrator(vibrationMillis(type));
}

}  // namespace rs
