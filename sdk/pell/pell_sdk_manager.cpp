/*
 * Forwards game requests to one lazily chosen interface and ties later answers to the request that
 * asked. Show calls build a shared request record, put handlers for it into the interface's slots,
 * and only then issue the command, because an answer may come inside the call. Banner,
 * interstitial, big native and float icon requests are kept alive by their handlers. The rewarded
 * video is owned by video_ instead, since it freezes the time scale and must give it back. A new
 * request replaces the handler of the previous one of its kind.
 */
#include "sdk/pell/pell_sdk_manager.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"
#include "engine/services/clock.h"
#include "sdk/app_config.h"
#include "sdk/orvane_sdk.h"
#include "sdk/pell/pell_sdk_callback.h"
#include "sdk/pell/pell_sdk_interface_android.h"
#include "sdk/pell/pell_sdk_interface_no_ad.h"
#include "sdk/sdk_log.h"
#include "sdk/toast_gui.h"
#include "sdk/tuning/game_setting.h"

namespace rs {

// A rewarded video in progress: its callbacks and the time scale it froze.
// Its result is taken once; its statuses run until the advert closes.
struct PellSDKManager::VideoRequest {
    Action success, fail;
    AdCallbacks callbacks;
    // Meaningful only while frozen is true; the value is taken just before the scale is set to 0.
    float savedTimeScale = 1;
    bool frozen = false;
    // Set before the success or fail action runs, so a second answer is refused even if that
    // action triggers it.
    bool resultTaken = false;
    // Kept apart from resultTaken because the reward answer and the closing status are separate
    // messages: after a reward has been taken, the close must still reach OnAdClosed.
    bool closed = false;
};

// An interstitial, banner, big native or float icon in progress.
struct PellSDKManager::AdRequest {
    AdCallbacks callbacks;
    bool done = false;
};

// Turns false as soon as the result is taken, even if the closing status has not arrived yet.
// Without a manager it is false too.
bool PellSDKManager::VideoPlaying() {
    PellSDKManager* m = instance_.get();
    return m && m->video_ && m->video_->frozen && !m->video_->resultTaken;
}

// The receiver is made only together with a new manager; when instance_ is already set, neither
// object is created.
PellSDKManager& PellSDKManager::Instance(eng::World& world) {
    if (PellSDKManager* m = instance_.get()) return *m;
    eng::SceneObject& obj = world.create(kObjectName);
    world.dontDestroyOnLoad(obj);
    PellSDKManager& m = obj.addComponent<PellSDKManager>();
    eng::SceneObject& receiver = world.create(kReceiverName);
    world.dontDestroyOnLoad(receiver);
    receiver.addComponent<PellSDKCallback>();
    return m;
}

void PellSDKManager::onCreate() { eng::claimSingleton(instance_, *this); }

// Drops the owning reference to the video, so the weak pointers held by the slots find no request
// afterwards.
void PellSDKManager::onDestroy() { video_.reset(); }

// The choice is made once: a GameSetting that changes later has no effect, and only SetInterface
// replaces the result. Without a GameSetting the Android interface is used.
PellSDKInterface& PellSDKManager::Interface() {
    if (!interface_) {
        const GameSetting* setting = GameSetting::instance.get();
        if (setting && setting->IsNoAd()) {
            interface_ = std::make_unique<PellSDKInterfaceNoAd>(this);
        } else {
            // The mini-game flavour has no implementation in this build.
            if (setting && setting->IsTiKTok())
                SdkLog::Error("[PellSDKManager] the mini-game platform setting is not supported; using the Android interface");
            interface_ = std::make_unique<PellSDKInterfaceAndroid>(this);
        }
    }
    SdkLog::Log(std::string("PellSDKInterface:") + kObjectName + " (" + interface_->kind() + ")");
    return *interface_;
}

// A call while IsLogin is true stops after logging, so it raises no second loginSuccess.
void PellSDKManager::Login() {
    SdkLog::Log("[PellSDKManager] PellSDK version " + AppConfig::Get(world().assets()).VERSION);
    if (IsLogin) {
        SdkLog::Log("玩家已经登录");
        return;
    }
    Interface().Login();
}

void PellSDKManager::LogOut() {
    if (IsLogin) Interface().Logout();
}

void PellSDKManager::submitExtraData(UserExtraData data) {
    // The local clock in milliseconds since 1970, as the host expects.
    const eng::Clock* clock = world().clock();
    // The data was taken by value, so the defaults go into this copy and the caller's object stays
    // as it was. Without a clock 0 is passed, and unset times then remain 0.
    data.FillDefaults(clock ? clock->nowLocal().toSecondsSinceEpochLocalNaive() * 1000 : 0);
    Interface().submitExtraData(data);
}

void PellSDKManager::Exit() { Interface().Exit(); }
void PellSDKManager::Pay(const PayParams& params) { Interface().Pay(params); }
void PellSDKManager::GetGift(const std::string& code) { Interface().Gift(code); }

// Maps the statuses of one advert kind to a request's callbacks; banners also
// report a failed load. The request ends at its close or failed show.
Callback<const AdParams&> PellSDKManager::statusHandler(std::shared_ptr<AdRequest> request, int type, bool banner) {
    // The captured shared pointer keeps the request alive for as long as the slot holds this
    // handler. Statuses of another advert kind are ignored without a log entry.
    return [request, type, banner](const AdParams& p) {
        if (p.adType != type) return;
        if (request->done) {
            SdkLog::Warn("[PellSDKManager] advert status " + std::to_string(p.adStatus) + " after its advert ended");
            return;
        }
        const AdCallbacks& c = request->callbacks;
        switch (p.adStatus) {
            case AdStatus::LoadFailed:
                // A failed load does not set done, so a banner that loads on a later try can still
                // report that it was shown.
                if (banner) invokeIf(c.onAdShowFailed);
                break;
            case AdStatus::Shown: invokeIf(c.onAdShowSuccess); break;
            case AdStatus::ShowFailed:
                // Marked as ended before the callback, so a status raised from inside the callback
                // is already refused.
                request->done = true;
                invokeIf(c.onAdShowFailed);
                break;
            case AdStatus::Clicked: invokeIf(c.onAdClicked); break;
            case AdStatus::Closed:
                request->done = true;
                invokeIf(c.OnAdClosed);
                break;
            default: break;  // loaded: nothing to do
        }
    };
}

void PellSDKManager::ShowBanner(const std::string& msg, AdCallbacks callbacks) {
    auto request = std::make_shared<AdRequest>(AdRequest{std::move(callbacks)});
    PellSDKInterface& i = Interface();
    i.slots.bannerResult = statusHandler(request, AdType::Banner, true);
    // No readiness flag is asked for banners: the command always goes out, and a failure is learnt
    // only from a status.
    i.ShowBanner(msg);
}

void PellSDKManager::HidenBanner() { Interface().HideBanner(); }
bool PellSDKManager::IsInterFlag() { return Interface().getIntersFlag(); }

// An advert with a readiness flag: its status handler goes into the slot;
// shown when ready, else only its show-failed callback runs.
void PellSDKManager::showFlagged(Callback<const AdParams&>& slot, int type, bool ready, const std::function<void()>& show,
                                 AdCallbacks callbacks) {
    auto request = std::make_shared<AdRequest>(AdRequest{std::move(callbacks)});
    slot = statusHandler(request, type, false);
    // Runs after the slot is filled, so an answer that comes inside the call finds its handler.
    if (ready) show();
    else invokeIf(request->callbacks.onAdShowFailed);
}

void PellSDKManager::ShowInters(AdCallbacks callbacks) {
    PellSDKInterface& i = Interface();
    // Capturing i by reference is enough here, because showFlagged calls the function before it
    // returns and does not keep it.
    showFlagged(i.slots.intersResult, AdType::Interstitial, i.getIntersFlag(), [&i] { i.ShowInters(); },
                std::move(callbacks));
}

bool PellSDKManager::IsVideoFlag() { return Interface().getVideoFlag(); }

void PellSDKManager::ShowReward(Action success, Action fail, AdCallbacks callbacks) {
    auto v = std::make_shared<VideoRequest>();
    v->success = std::move(success);
    v->fail = std::move(fail);
    v->callbacks = std::move(callbacks);
    PellSDKInterface& i = Interface();
    // A newer request takes over: the older one can no longer hold the game.
    if (video_ && video_->frozen && !video_->resultTaken) {
        // With the game at 0.5, the first video saved 0.5 and set 0. Without this step the second
        // would save 0 as its own scale, and the game would stay frozen after its result. The
        // older request's success and fail actions are not run.
        world().setTimeScale(video_->savedTimeScale);
        video_->frozen = false;
    }
    video_ = v;
    // The slots hold only a weak pointer, which leaves ownership with video_. Once that is
    // replaced or reset, a late message finds no request and ends in the logged branch.
    std::weak_ptr<VideoRequest> weak = v;
    eng::Ref<PellSDKManager> self(this);
    i.slots.videoResult = [self, weak](const AdParams& p) {
        PellSDKManager* m = self.get();
        // The locked pointer keeps the request alive through its callbacks, even if one of them
        // starts another video and replaces video_.
        std::shared_ptr<VideoRequest> req = weak.lock();
        if (!m || p.adType != AdType::Video) return;
        if (!req || req->closed) {
            SdkLog::Warn("[PellSDKManager] video status " + std::to_string(p.adStatus) + " with no video showing");
            return;
        }
        const AdCallbacks& c = req->callbacks;
        switch (p.adStatus) {
            case AdStatus::Shown: invokeIf(c.onAdShowSuccess); break;
            case AdStatus::Clicked: invokeIf(c.onAdClicked); break;
            // A video that cannot show, or closes without its reward answer,
            // was not watched: it ends so the game does not stay frozen.
            case AdStatus::ShowFailed:
                // The show-failed callback runs first and takeVideoResult afterwards, so when no
                // result was taken yet the game is unfrozen and the fail action run only after
                // that callback.
                req->closed = true;
                invokeIf(c.onAdShowFailed);
                if (!req->resultTaken) m->takeVideoResult(*req, 0);
                break;
            case AdStatus::Closed:
                req->closed = true;
                invokeIf(c.OnAdClosed);
                if (!req->resultTaken) m->takeVideoResult(*req, 0);
                break;
            default: break;
        }
    };
    i.slots.reward = [self, weak](const std::string& text) {
        PellSDKManager* m = self.get();
        std::shared_ptr<VideoRequest> req = weak.lock();
        if (!m) return;
        // A close without an answer has already taken result 0, so a reward text that follows it
        // is refused like a duplicate.
        if (!req || req->resultTaken || m->video_ != req) {
            SdkLog::Warn("[PellSDKManager] reward answer '" + text + "' with no video waiting");
            return;
        }
        // "1" gives 1 and "0" gives 0; other text, such as "abc", gives -1, which unfreezes the
        // game but runs neither success nor fail.
        m->takeVideoResult(*req, text == "1" ? 1 : (text == "0" ? 0 : -1));
    };
    if (i.getVideoFlag()) {
        // Saved and zeroed before the command, because the ad-free interface answers inside
        // ShowReward and takeVideoResult needs frozen and the saved scale by then. At a scale of
        // 1.5 this saves 1.5 and sets 0, and the result sets 1.5 again.
        v->savedTimeScale = world().timeScale();
        v->frozen = true;
        world().setTimeScale(0);
        i.ShowReward();
    } else {
        // Both flags are set first, so a late status or answer for this request is logged instead
        // of delivered. The time scale was not touched on this path, and onVideoResult is not
        // raised.
        v->resultTaken = v->closed = true;
        invokeIf(v->callbacks.onAdShowFailed);
        OrvaneSdk::Instance(world()).ShowToast(kNoVideoToast, false, kNoVideoToastSeconds);
        invokeIf(v->fail);
    }
}

// Restores the time scale before the actions run, so success and fail see the game at its old
// speed and may change it or start another video. Listeners of onVideoResult are told last.
void PellSDKManager::takeVideoResult(VideoRequest& v, int result) {
    v.resultTaken = true;
    // The scale the game had when the video was asked for, not always 1.
    if (v.frozen) {
        v.frozen = false;
        world().setTimeScale(v.savedTimeScale);
    }
    if (result == 1) invokeIf(v.success);
    else if (result == 0) invokeIf(v.fail);
    onVideoResult(result);
}

bool PellSDKManager::IsBigNativeFlag() { return Interface().getBigNativeFlag(); }

void PellSDKManager::ShowBigNative(AdCallbacks callbacks) {
    PellSDKInterface& i = Interface();
    showFlagged(i.slots.bigNativeResult, AdType::BigNative, i.getBigNativeFlag(), [&i] { i.showBigNative(); },
                std::move(callbacks));
}

void PellSDKManager::HidenBigNative() { Interface().hideBigNative(); }
bool PellSDKManager::getFloatIconFlag() { return Interface().getFloatIconFlag(); }

void PellSDKManager::ShowFloatIcon(float x, float y, AdCallbacks callbacks) {
    PellSDKInterface& i = Interface();
    showFlagged(i.slots.floatIconResult, AdType::FloatIcon, i.getFloatIconFlag(), [&i, x, y] { i.ShowFloatIcon(x, y); },
                std::move(callbacks));
}

void PellSDKManager::HidenFloatIcon() { Interface().HideFloatIcon(); }
int PellSDKManager::RequestChannelValue() { return Interface().requestChannelValue(); }
bool PellSDKManager::getCustomSwitch() { return Interface().getCustomSwitch(); }
bool PellSDKManager::isSupportExit() { return Interface().isSupportExit(); }
void PellSDKManager::SetVibrator(int milliseconds) { Interface().setVibrator(milliseconds); }
void PellSDKManager::OpenMoreGame() { Interface().OpenMoreGame(); }
void PellSDKManager::SetUserProperty(const std::string& json) { Interface().setUserProperty(json); }

}  // namespace rs
