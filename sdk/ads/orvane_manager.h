#pragma once
// Starts the SDK and logs in when created, retrying both every 3 seconds of
// scaled time until a login succeeds, and wraps banner, interstitial and
// rewarded-video requests with their readiness checks. One per process,
// reached as OrvaneManager::Instance.
//
//   if (OrvaneManager* m = OrvaneManager::Instance.get())
//       m->TryShowVideo("", [] { /* watched */ }, [] { /* not watched */ });
//   OrvaneManager::IsLogin  // the banner placement waits for it
#include <string>

#include "engine/core/signal.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "sdk/sdk_types.h"

namespace rs {

class OrvaneSdk;

class OrvaneManager : public eng::ComponentT<OrvaneManager> {
public:
    static constexpr float kRetrySeconds = 3;
    // A standard 320x50 banner stretched to the screen's width: how tall the
    // bottom banner is, so the menus can keep their buttons above it.
    static constexpr float kBannerHeightPerWidth = 50.0f / 320.0f;

    static inline eng::Ref<OrvaneManager> Instance;
    // Set once a login succeeded; never falls back.
    static inline bool IsLogin = false;

    enum class LoginState { NotStarted, Pending, LoggedIn, Retrying };

    bool IsOpenDebug = true;  // not read

    void InitSdk(Action success, Action fail);
    void Login(Action success, Action fail);
    void ShowBanner();
    void HideBanner();
    void TryShowInter();
    void TryShowVideo(const std::string& name, Action success, Action fail);

    LoginState loginState() const { return state_; }
    int loginAttempts() const { return attempts_; }
    // Raised after each login answer (true: logged in), for the automation log.
    eng::Signal<bool> onLoginResult;

    void onCreate() override;

private:
    OrvaneSdk& sdk();
    void startRetry(Action success, Action fail);
    eng::Task retryAfterDelay(Action success, Action fail);

    eng::RoutineHandle retry_;
    LoginState state_ = LoginState::NotStarted;
    int attempts_ = 0;
};

}  // namespace rs
