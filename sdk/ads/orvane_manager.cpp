/*
 * Brings the SDK up and forwards advert requests to it. onCreate starts InitSdk, whose success
 * leads to Login; a failure of either goes through startRetry and a timed wait back to InitSdk,
 * carrying the same callbacks round the loop. Advert requests do not look at the login state;
 * interstitials and videos ask the SDK's readiness flag first.
 */
#include "sdk/ads/orvane_manager.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"
#include "sdk/orvane_sdk.h"
#include "sdk/sdk_log.h"

namespace rs {

void OrvaneManager::onCreate() {
    // A duplicate must stop here, or it would clear the shared IsLogin and start a second login
    // loop.
    if (!eng::claimSingleton(Instance, *this)) return;
    // A new process (or a new game world) starts logged out.
    IsLogin = false;
    world().dontDestroyOnLoad(sceneObject());
    InitSdk(nullptr, nullptr);
}

OrvaneSdk& OrvaneManager::sdk() { return OrvaneSdk::Instance(world()); }

void OrvaneManager::InitSdk(Action success, Action fail) {
    state_ = LoginState::Pending;
    eng::Ref<OrvaneManager> self(this);
    sdk().InitSdk(
        [self, success, fail] {
            SdkLog::Always("[OrvaneManager] SDK初始化成功");
            if (OrvaneManager* m = self.get()) m->Login(success, fail);
        },
        [self, success, fail] {
            SdkLog::Always("[OrvaneManager] SDK初始化失败");
            if (OrvaneManager* m = self.get()) m->startRetry(success, fail);
        });
}

void OrvaneManager::Login(Action success, Action fail) {
    // Counts calls to Login only; a failed initialization does not raise it.
    ++attempts_;
    state_ = LoginState::Pending;
    eng::Ref<OrvaneManager> self(this);
    sdk().Login(
        [self, success] {
            SdkLog::Always("登录成功");
            // Static, so it is set even when the component is already gone.
            IsLogin = true;
            if (OrvaneManager* m = self.get()) {
                m->state_ = LoginState::LoggedIn;
                m->onLoginResult(true);
            }
            invokeIf(success);
        },
        [self, success, fail] {
            SdkLog::Always("登录失败");
            if (OrvaneManager* m = self.get()) {
                // The state changes before the signal, so listeners already read Retrying from
                // loginState().
                m->startRetry(success, fail);
                m->onLoginResult(false);
            }
        });
}

void OrvaneManager::startRetry(Action success, Action fail) {
    state_ = LoginState::Retrying;
    // Replaces a wait still pending, so only one retry is scheduled at a time.
    stopRoutine(retry_);
    retry_ = startRoutine(retryAfterDelay(std::move(success), std::move(fail)));
}

eng::Task OrvaneManager::retryAfterDelay(Action success, Action fail) {
    co_await eng::seconds(kRetrySeconds);
    // Forgets this routine's own handle first: if InitSdk fails at once, startRetry would
    // otherwise stop the routine that is still running.
    retry_ = {};
    InitSdk(std::move(success), std::move(fail));
}

void OrvaneManager::ShowBanner() {
    SdkLog::Always("显示横幅");
    sdk().ShowBanner(BannerType::Bottom);
}

void OrvaneManager::HideBanner() {
    SdkLog::Always("隐藏横幅");
    sdk().HideBanner();
}

void OrvaneManager::TryShowInter() {
    OrvaneSdk& s = sdk();
    if (s.GetIntersFlag()) {
        SdkLog::Always("显示插屏");
        s.ShowInters("", nullptr);
    } else {
        SdkLog::Always("插屏尚未准备");
    }
}

void OrvaneManager::TryShowVideo(const std::string& name, Action success, Action fail) {
    OrvaneSdk& s = sdk();
    if (!s.GetVideoFlag()) {
        SdkLog::Always("视频广告尚未准备");
        // Not ready counts as a failure and is answered at once, before this call returns.
        invokeIf(fail);
        return;
    }
    s.ShowVideo(
        name,
        [success] {
            SdkLog::Always("播放视频广告成功");
            invokeIf(success);
        },
        [fail] {
            SdkLog::Always("播放视频广告失败");
            invokeIf(fail);
        });
}

}  // namespace rs
