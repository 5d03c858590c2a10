#pragma once
// The native side of the Pell channel on the desktop: the host's current
// activity, on the main loop. It answers the protocol's commands as the
// publisher's SDK would, always through text messages to "PellReceive":
// adverts load after a delay and report their statuses; a rewarded video is
// a full-screen advert in the window with a countdown and a close button
// that pays only when watched to the end; login answers with a stable user
// id; archive texts are kept in a file beside the preferences; toasts and
// vibration show in the window. Its behaviour comes from a PellHostScript.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/services/json.h"
#include "sdk/pell/desktop/host_overlay.h"
#include "sdk/pell/desktop/pell_host_archive.h"
#include "sdk/pell/desktop/pell_host_script.h"
#include "sdk/pell/pell_host_activity.h"

namespace rs {

class DesktopPellHost : public eng::ComponentT<DesktopPellHost>, public PellHostActivity {
public:
    static constexpr const char* kObjectName = "DesktopPellHost";
    // Real seconds after the countdown before a watched video closes by itself.
    static constexpr float kAutoCloseSeconds = 0.3f;

    DesktopPellHost() = default;
    DesktopPellHost(const DesktopPellHost& o) : ComponentT(o), PellHostActivity(), script_(o.script_) {}

    // Before the first frame: the script, the archive file (empty: memory)
    // and the id the host's login falls back to before it has stored its own.
    void configure(PellHostScript script, const std::string& archivePath);

    // PellHostActivity
    void ReciveMessageFromKiln(int code, const std::string& payload) override;
    bool CallBool(const std::string& method) override;
    int CallInt(const std::string& method) override;
    int64_t CallLong(const std::string& method) override;
    void ReportEvent(const std::string& json) override;

    // The advert's close button (and what a script's tap on it does).
    void closeAdvert();
    bool advertShowing() const { return screen_.kind != Showing::None && screen_.visible; }
    bool rewardEarned() const { return screen_.rewardEarned; }
    float countdownLeft() const;
    const std::string& userId() const { return userId_; }
    const PellHostArchive* archive() const { return archive_.get(); }
    eng::SceneObject* overlayAdvert() const { return overlay_.advert.get(); }
    bool vibrationShowing() const;
    eng::Json report() const;

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    enum class Showing { None, Video, Interstitial };
    struct Loader {
        int adType = 0;
        const PellHostScript::Advert* config = nullptr;
        double readyAt = std::numeric_limits<double>::infinity();
        bool loaded = false;
        int shown = 0;
    };
    struct Screen {
        Showing kind = Showing::None;
        double showAt = 0;
        bool visible = false;
        bool rewardEarned = false;
        PellHostScript::Video video;
        PellHostScript::Inters inters;
    };
    struct Outgoing {
        double at;
        uint64_t order;
        std::string text;
    };

    double now() const;
    void post(double delay, int type, const std::string& msg);
    void postAt(double at, std::string text);
    void postAdStatus(double delay, int adType, int status);
    void deliverDue();
    void startLoading(Loader& l);
    void advanceLoading();
    void advanceScreen();
    void showRewardedVideo();
    void showInterstitial();
    void showBanner();
    void login();
    void toast(const std::string& text);
    void vibrate(int milliseconds);
    Loader* loaderFor(int adType);

    PellHostScript script_;
    std::shared_ptr<PellHostArchive> archive_;
    std::vector<Outgoing> outbox_;
    uint64_t nextOrder_ = 0;
    Loader video_, inters_, banner_, bigNative_, floatIcon_;
    Screen screen_;
    size_t loginIndex_ = 0, videoIndex_ = 0, intersIndex_ = 0;
    bool bannerWanted_ = false, bannerShown_ = false;
    std::string userId_;
    int videosWatched_ = 0, videosNotWatched_ = 0, vibrations_ = 0, reportedEvents_ = 0, unknownCommands_ = 0;
    std::vector<std::string> toasts_;
    double vibrationUntil_ = 0;
    eng::Json profile_;
    HostOverlay overlay_;
};

}  // namespace rs
