/*
 * Plays the phone side of the advert and account protocol with scripted behaviour. Commands enter
 * through ReciveMessageFromKiln, and what they cause is queued in outbox_ with a due time instead
 * of being answered on the spot. Each frame onUpdate moves the loaders and the full-screen advert
 * forward, then hands the messages that are due to the receiver object. One Screen is shared by
 * video and interstitial, so a request for either fails while the other is waiting or showing.
 * onCreate has to run before commands arrive, because it ties the loaders to the script and makes
 * sure there is an archive.
 */
#include "sdk/pell/desktop/desktop_pell_host.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/clock.h"
#include "engine/services/log.h"
#include "sdk/pell/ad_params.h"
#include "sdk/pell/pell_sdk_callback.h"
#include "sdk/pell/pell_sdk_manager.h"
#include "sdk/toast_gui.h"

namespace rs {
namespace {

constexpr float kToastSeconds = 3;
constexpr double kVibrationMinSeconds = 0.4;
constexpr const char* kUserIdKey = "userId";

// Walks through the scripted answers, one per call, and stays on the last: with two entries, calls
// give entry 0, 1, 1 and so on. The list must not be empty, as size() - 1 would wrap round. The
// result refers into the list and is not a copy.
template <class T>
const T& answerAt(const std::vector<T>& list, size_t& index) {
    const T& a = list[std::min(index, list.size() - 1)];
    ++index;
    return a;
}

// A stable id from the moment of the first login: the same on every later
// launch (it is stored), and the same for the same clock in tests.
std::string newUserId(uint64_t seed) {
    // Unsigned arithmetic wraps, so the mixing is well defined for any seed; the shift then folds
    // high bits into the low ones, which are the ones the id is made from.
    uint64_t h = 1469598103934665603ull ^ seed;
    h *= 1099511628211ull;
    h ^= h >> 29;
    static const char* hex = "0123456789abcdef";
    std::string id = "pell-";
    // Takes the low 48 bits as 12 hex digits, lowest first. The prefix is five characters long,
    // and login cuts exactly that many off when it builds the token.
    for (int i = 0; i < 12; ++i) id += hex[(h >> (i * 4)) & 15];
    return id;
}

bool isJson(const std::string& text) { return eng::parseJson(text).has_value(); }

}  // namespace

// Call this before onCreate, which reads the load delays, the start messages and the stored user
// id from what is set here.
void DesktopPellHost::configure(PellHostScript script, const std::string& archivePath) {
    script_ = std::move(script);
    archive_ = std::make_shared<PellHostArchive>(archivePath);
}

void DesktopPellHost::onCreate() {
    // Without a configure call there is no archive yet, and login and the archive commands use
    // archive_ without checking it.
    if (!archive_) archive_ = std::make_shared<PellHostArchive>();
    PellHostActivity::SetCurrent(this);
    // The button callback goes through a Ref and checks it, so a press does nothing once the host
    // can no longer be reached.
    eng::Ref<DesktopPellHost> self(this);
    overlay_.build(world(), &transform(), [self] {
        if (DesktopPellHost* h = self.get()) h->closeAdvert();
    });
    // The loaders point into this object's own script_, which is why the copy constructor copies
    // the script and leaves them to be set up here.
    video_ = {AdType::Video, &script_.video};
    inters_ = {AdType::Interstitial, &script_.interstitial};
    banner_ = {AdType::Banner, &script_.banner};
    bigNative_ = {AdType::BigNative, &script_.bigNative};
    floatIcon_ = {AdType::FloatIcon, &script_.floatIcon};
    for (Loader* l : {&video_, &inters_, &banner_, &bigNative_, &floatIcon_}) startLoading(*l);
    post(script_.initDelay, script_.initSucceeds ? PellMessage::InitSDKSuccessful : PellMessage::InitSDKFail, "");
    // These times are absolute on the now() clock, unlike the delays given to post, which count
    // from the moment of the call.
    for (const PellHostScript::RawMessage& m : script_.send) postAt(m.at, m.text);
    // If an id was stored by an earlier login it is picked up here, and login then makes no new
    // one.
    userId_ = archive_->hostValue(kUserIdKey);
}

void DesktopPellHost::onDestroy() {
    // Another host may have become current since, and its registration must survive this one's
    // end.
    if (PellHostActivity::Current() == this) PellHostActivity::SetCurrent(nullptr);
}

// Unscaled time keeps loads, countdowns and replies running at real speed when the game slows or
// pauses its own time.
double DesktopPellHost::now() const { return world().time().unscaledTime; }

// Wraps the message in an envelope of type and msg. The body stays a string, so a JSON body is
// dumped twice and the receiver has to parse it a second time.
void DesktopPellHost::post(double delay, int type, const std::string& msg) {
    postAt(now() + delay, eng::Json{{"type", type}, {"msg", msg}}.dump());
}

// The running number settles ties: messages due at the same time leave in the order they were
// queued.
void DesktopPellHost::postAt(double at, std::string text) {
    outbox_.push_back({at, nextOrder_++, std::move(text)});
}

void DesktopPellHost::postAdStatus(double delay, int adType, int status) {
    eng::Json ad{{"adCode", "desktop-" + std::to_string(adType)},
                 {"adSource", "desktop"},
                 {"adType", adType},
                 {"adStatus", status}};
    post(delay, PellMessage::onAdResult, ad.dump());
}

// Every message goes to the receiver object as text, in time order.
void DesktopPellHost::deliverDue() {
    const double t = now();
    for (;;) {
        auto due = std::min_element(outbox_.begin(), outbox_.end(), [](const Outgoing& a, const Outgoing& b) {
            return a.at < b.at || (a.at == b.at && a.order < b.order);
        });
        // The small tolerance keeps rounding in the added delays from holding a message back one
        // more frame.
        if (due == outbox_.end() || due->at > t + 1e-9) return;
        // Take the text out and erase the entry before calling the receiver. Its handler may send
        // a command that queues another message, and growing outbox_ would invalidate the
        // iterator.
        std::string text = std::move(due->text);
        outbox_.erase(due);
        eng::SceneObject* receiver = world().findByName(PellSDKManager::kReceiverName, true);
        PellSDKCallback* cb = receiver ? receiver->getComponent<PellSDKCallback>() : nullptr;
        // A message that finds no receiver is logged and dropped, since it has already left the
        // queue.
        if (cb) cb->recieveMessageFromAndroid(text);
        else eng::Log::warn("Pell host: no receiver \"PellReceive\" for " + text);
    }
}

void DesktopPellHost::onUpdate() {
    // Loading and the screen go before delivery, so the statuses they post without delay reach the
    // game in this same frame.
    advanceLoading();
    advanceScreen();
    deliverDue();
    if (eng::SceneObject* v = overlay_.vibration.get())
        if (v->activeSelf() && now() >= vibrationUntil_) overlay_.showVibration(false);
}

void DesktopPellHost::startLoading(Loader& l) {
    l.loaded = false;
    // An advert the script marks as not ready gets an infinite time and so never loads. Otherwise,
    // at time 10 with a delay of 2, it is ready at 12.
    l.readyAt = l.config && l.config->ready ? now() + l.config->loadDelay : std::numeric_limits<double>::infinity();
}

void DesktopPellHost::advanceLoading() {
    const double t = now();
    for (Loader* l : {&video_, &inters_, &banner_, &bigNative_, &floatIcon_}) {
        if (l->loaded || t < l->readyAt) continue;
        l->loaded = true;
        postAdStatus(0, l->adType, AdStatus::Loaded);
        // A banner requested before it was loaded appears now. Loaded was queued just above, so
        // the game hears it before Shown.
        if (l == &banner_ && bannerWanted_) showBanner();
    }
}

// Gives null for kinds without a loader, such as Splash. The one caller passes BigNative or
// FloatIcon, which both have one, and does not check.
DesktopPellHost::Loader* DesktopPellHost::loaderFor(int adType) {
    for (Loader* l : {&video_, &inters_, &banner_, &bigNative_, &floatIcon_})
        if (l->adType == adType) return l;
    return nullptr;
}

bool DesktopPellHost::vibrationShowing() const {
    eng::SceneObject* v = overlay_.vibration.get();
    return v && v->activeSelf();
}

float DesktopPellHost::countdownLeft() const {
    if (screen_.kind != Showing::Video || !screen_.visible) return 0;
    return std::max(0.0f, screen_.video.seconds - float(now() - screen_.showAt));
}

// An advert goes from waiting for showAt, to visible, to closed. kind is set from the request on,
// so the screen counts as taken during the wait too.
void DesktopPellHost::advanceScreen() {
    if (screen_.kind == Showing::None) return;
    const double t = now();
    if (!screen_.visible) {
        if (t < screen_.showAt) return;
        screen_.visible = true;
        overlay_.showAdvert(true, screen_.kind == Showing::Video ? "video" : "interstitial");
        postAdStatus(0, screen_.kind == Showing::Video ? AdType::Video : AdType::Interstitial, AdStatus::Shown);
    }
    // Counted from the planned time and not from the frame that first drew it, so a slow frame
    // does not lengthen the countdown.
    const float shownFor = float(t - screen_.showAt);
    overlay_.animate(shownFor);
    using VA = PellHostScript::VideoAnswer;
    using IA = PellHostScript::IntersAnswer;
    if (screen_.kind == Showing::Video) {
        const PellHostScript::Video& v = screen_.video;
        // Once earned, the reward stays earned until closeAdvert resets the screen.
        if (!screen_.rewardEarned && shownFor >= v.seconds) screen_.rewardEarned = true;
        // A video of zero length shows a full bar instead of dividing by zero.
        overlay_.setProgress(v.seconds > 0 ? std::min(1.0f, shownFor / v.seconds) : 1.0f);
        if (screen_.rewardEarned) {
            overlay_.setCountdown("Reward earned - close the advert", true);
        } else {
            // Rounds up, so the text never reads 0 while the reward is pending: with 5 seconds to
            // watch and 3.2 gone, 1.8 is shown as 2.
            int left = int(std::ceil(v.seconds - shownFor));
            overlay_.setCountdown("Reward in " + std::to_string(std::max(left, 1)) + " s", false);
        }
        // For a 5 second video, Watch and CloseWithoutReward close at 5.3. Close with closeAfter 2
        // closes at 2, before the reward. Any other answer waits for the close button.
        const bool autoClose = ((v.answer == VA::Watch || v.answer == VA::CloseWithoutReward) &&
                                shownFor >= v.seconds + kAutoCloseSeconds) ||
                               (v.answer == VA::Close && shownFor >= v.closeAfter);
        // Keep this last in the branch: closing resets screen_, and v refers into it.
        if (autoClose) closeAdvert();
    } else {
        overlay_.setCountdown("Advert", false);
        if (screen_.inters.answer == IA::Close && shownFor >= screen_.inters.seconds) closeAdvert();
    }
}

void DesktopPellHost::closeAdvert() {
    // An advert that is still waiting to appear can't be closed, so a press in that time is
    // ignored.
    if (screen_.kind == Showing::None || !screen_.visible) return;
    if (screen_.kind == Showing::Video) {
        // The reward answer first, then the advert's close.
        if (screen_.video.answer != PellHostScript::VideoAnswer::CloseWithoutReward)
            post(0, PellMessage::onResult, screen_.rewardEarned ? "1" : "0");
        // The counters follow the reward alone. CloseWithoutReward sends no onResult, yet it still
        // counts as watched if the countdown ran out.
        if (screen_.rewardEarned) ++videosWatched_;
        else ++videosNotWatched_;
        postAdStatus(0, AdType::Video, AdStatus::Closed);
        // The next video begins loading at the close and takes the full load delay again.
        startLoading(video_);
    } else {
        postAdStatus(0, AdType::Interstitial, AdStatus::Closed);
        startLoading(inters_);
    }
    // Reset after the branches above, which still read the kind, the answer and the reward from
    // it.
    screen_ = Screen{};
    overlay_.showAdvert(false);
}

void DesktopPellHost::showRewardedVideo() {
    // The answer is used up even when the request fails because nothing is loaded or the screen is
    // taken, so failed requests also move the script on.
    const PellHostScript::Video& v = answerAt(script_.rewardedVideo, videoIndex_);
    if (!video_.loaded || screen_.kind != Showing::None || v.answer == PellHostScript::VideoAnswer::ShowFail) {
        postAdStatus(v.delay, AdType::Video, AdStatus::ShowFailed);
        return;
    }
    // Cleared at once, so getVideoFlag turns false and a second request fails even before the
    // video appears.
    video_.loaded = false;
    video_.readyAt = std::numeric_limits<double>::infinity();  // loads again once closed
    ++video_.shown;
    screen_ = Screen{Showing::Video, now() + v.delay, false, false, v, {}};
}

void DesktopPellHost::showInterstitial() {
    const PellHostScript::Inters& a = answerAt(script_.interstitialAnswers, intersIndex_);
    if (!inters_.loaded || screen_.kind != Showing::None || a.answer == PellHostScript::IntersAnswer::ShowFail) {
        postAdStatus(a.delay, AdType::Interstitial, AdStatus::ShowFailed);
        return;
    }
    inters_.loaded = false;
    // Infinity keeps advanceLoading from loading it again while it is on screen; closeAdvert
    // starts the next load.
    inters_.readyAt = std::numeric_limits<double>::infinity();
    ++inters_.shown;
    screen_ = Screen{Showing::Interstitial, now() + a.delay, false, false, {}, a};
}

void DesktopPellHost::showBanner() {
    if (!banner_.loaded) {
        // A banner that will never load reports failure now. One still loading stays silent, and
        // advanceLoading comes back here while bannerWanted_ is set.
        if (!banner_.config->ready) postAdStatus(0, AdType::Banner, AdStatus::LoadFailed);
        return;  // shown once it loads
    }
    // Asking again for a visible banner neither counts nor reports it twice. The banner stays
    // loaded after hiding, so a later request shows it at once.
    if (bannerShown_) return;
    bannerShown_ = true;
    ++banner_.shown;
    overlay_.showBanner(true);
    postAdStatus(0, AdType::Banner, AdStatus::Shown);
}

void DesktopPellHost::login() {
    const PellHostScript::Login& l = answerAt(script_.login, loginIndex_);
    switch (l.answer) {
        case PellHostScript::LoginAnswer::Success: {
            // The script's id wins, then the one already known, and a new one is made last. Only
            // the new one is stored; a scripted id lasts for this run.
            if (!l.userId.empty()) {
                userId_ = l.userId;
            } else if (userId_.empty()) {
                const eng::Clock* clock = world().clock();
                userId_ = newUserId(uint64_t(clock ? clock->utcSeconds() : 0));
                archive_->setHostValue(kUserIdKey, userId_);
            }
            // The token is the account's secret: it travels only inside the message.
            eng::Json msg{{"userId", userId_}, {"token", "tk-" + newUserId(std::hash<std::string>{}(userId_)).substr(5)}};
            post(l.delay, PellMessage::LoginSuccess, msg.dump());
            break;
        }
        case PellHostScript::LoginAnswer::Fail: post(l.delay, PellMessage::LoginFail, "login refused"); break;
        // Sends nothing at all, so the game is left waiting for its login.
        case PellHostScript::LoginAnswer::None: break;
    }
}

void DesktopPellHost::toast(const std::string& text) {
    toasts_.push_back(text);
    ToastGUI::Instance(world()).ShowToast(text, kToastSeconds);
}

void DesktopPellHost::vibrate(int milliseconds) {
    ++vibrations_;
    // Short buzzes stay visible for the minimum time: 100 ms shows for 0.4 s, 1000 ms for 1 s.
    vibrationUntil_ = now() + std::max(kVibrationMinSeconds, milliseconds / 1000.0);
    overlay_.showVibration(true, milliseconds);
}

void DesktopPellHost::ReciveMessageFromKiln(int code, const std::string& payload) {
    namespace C = PellCommand;
    switch (code) {
        case C::Login: login(); break;
        case C::onLogout: post(0.1, PellMessage::LogOut, ""); break;
        case C::switchAccount: post(0.3, PellMessage::onSwitchAccount, ""); break;
        case C::ShowRewardedVideo: showRewardedVideo(); break;
        case C::ShowInterVideo: showInterstitial(); break;
        case C::BannerAD:
            bannerWanted_ = true;
            showBanner();
            break;
        case C::HideBanner:
            // Clearing the wish also stops a banner that is still loading from appearing later.
            // Closed is reported only if it was on show.
            bannerWanted_ = false;
            if (bannerShown_) {
                bannerShown_ = false;
                overlay_.showBanner(false);
                postAdStatus(0, AdType::Banner, AdStatus::Closed);
            }
            break;
        case C::showBigNative:
        case C::ShowFloatIcon: {
            Loader* l = loaderFor(code == C::showBigNative ? AdType::BigNative : AdType::FloatIcon);
            if (code == C::ShowFloatIcon && !isJson(payload)) eng::Log::warn("Pell host: float icon position is not JSON: " + payload);
            // These two kinds stay loaded after being shown, so each later request succeeds as
            // well.
            postAdStatus(0.1, l->adType, l->loaded ? AdStatus::Shown : AdStatus::ShowFailed);
            if (l->loaded) ++l->shown;
            break;
        }
        case C::hideBigNative: postAdStatus(0, AdType::BigNative, AdStatus::Closed); break;
        case C::HideFloatIcon: postAdStatus(0, AdType::FloatIcon, AdStatus::Closed); break;
        case C::Gift: {
            auto it = script_.gifts.find(payload);
            // An unknown gift code is still answered, with number 0, an empty type and "fail".
            eng::Json r{{"propNumber", it == script_.gifts.end() ? 0 : it->second.propNumber},
                        {"propType", it == script_.gifts.end() ? "" : it->second.propType},
                        {"msg", it == script_.gifts.end() ? "fail" : "success"}};
            post(0.2, PellMessage::onRedeemResult, r.dump());
            break;
        }
        case C::Pay: {
            std::optional<eng::Json> p = eng::parseJson(payload);
            // The order number comes from the message counter, which the post below raises, so
            // each payment in a run gets its own. A payload that is not JSON is answered with an
            // empty productId.
            eng::Json r{{"payResult", 0},
                        {"productId", p ? eng::jsonGet(*p, "productId", "") : ""},
                        {"orderId", "desktop-order-" + std::to_string(nextOrder_)}};
            post(0.3, PellMessage::PayResult, r.dump());
            break;
        }
        case C::setGameArchive: {
            // Splits at the first underscore, so the text may hold more of them: "3_a_b" stores
            // "a_b" under "3".
            size_t bar = payload.find('_');
            if (bar == std::string::npos) eng::Log::warn("Pell host: archive text without a version: " + payload);
            else archive_->Set(payload.substr(0, bar), payload.substr(bar + 1));
            break;
        }
        case C::getGameArchive: post(0.1, PellMessage::getGameArchive, archive_->Get(payload).value_or("")); break;
        case C::ClearGameArchive: archive_->Clear(payload); break;
        case C::setVibrator: {
            int ms = 0;
            // Skips whatever is not a digit, so "12ab5" gives 125 and an empty payload 0. No digit
            // is added from 100000 on, which caps the result at 999999 and keeps the int from
            // overflowing.
            for (char ch : payload) ms = (ch >= '0' && ch <= '9' && ms < 100000) ? ms * 10 + (ch - '0') : ms;
            vibrate(ms);
            break;
        }
        case C::getBlockedWords: {
            bool blocked = false;
            // Matches anywhere in the text, even inside a longer word. The reply ends in "true"
            // when something was found.
            for (const std::string& w : script_.blockedWords) blocked = blocked || payload.find(w) != std::string::npos;
            post(0.1, PellMessage::OnSelectResult, std::string("true,") + (blocked ? "true" : "false"));
            break;
        }
        case C::getGameObbRes: post(0.1, PellMessage::onResourceResult, payload); break;
        case C::submitExtraData:
            if (std::optional<eng::Json> p = eng::parseJson(payload)) profile_ = *p;
            else eng::Log::warn("Pell host: profile is not JSON: " + payload);
            break;
        case C::setUserProperty:
        case C::UmCustomEvent:
            // A payload that is not JSON is warned about but still counted as an event.
            if (!isJson(payload)) eng::Log::warn("Pell host: command " + std::to_string(code) + " payload is not JSON");
            ++reportedEvents_;
            break;
        case C::UmRegisterEvent: ++reportedEvents_; break;
        case C::OpenMoreGame: toast("More games: the publisher's game list opens here"); break;
        case C::OpenMoment: toast("Forum: the publisher's community page opens here"); break;
        case C::showProtocol: toast("Privacy policy"); break;
        case C::showUserAgreement: toast("User agreement"); break;
        case C::Exit: toast("Exit requested"); break;
        case C::ShowSplash:
            postAdStatus(0.1, AdType::Splash, AdStatus::Shown);
            postAdStatus(1.0, AdType::Splash, AdStatus::Closed);
            break;
        // Known commands that get no reply; listing them keeps them out of the unknown count and
        // the log.
        case C::payOK:
        case C::showHiddenVideo:
        case C::SelectmutualPush:
        case C::SelectCrossPush:
        case C::ShowNativeLucency:
        case C::HideNativeLucency: break;
        default:
            ++unknownCommands_;
            eng::Log::warn("Pell host: unknown command " + std::to_string(code) + " (" + payload + ")");
            break;
    }
}

bool DesktopPellHost::CallBool(const std::string& method) {
    // True when the advert is loaded and the screen is free. The request can still fail if the
    // script's next answer is ShowFail.
    if (method == "getVideoFlag") return video_.loaded && screen_.kind == Showing::None;
    if (method == "getIntersFlag") return inters_.loaded && screen_.kind == Showing::None;
    if (method == "getBigNativeFlag") return bigNative_.loaded;
    if (method == "getFloatIconFlag") return floatIcon_.loaded;
    if (method == "getHiddenVideoFlag" || method == "getNativeLucencyFlag") return false;
    if (method == "isSupportExit") return script_.supportExit;
    if (method == "isSingleGame") return script_.singleGame;
    if (method == "getCustomSwitch") return script_.customSwitch;
    eng::Log::warn("Pell host: unknown query " + method);
    return false;
}

int DesktopPellHost::CallInt(const std::string& method) {
    if (method == "requestChannelValue") return script_.channelValue;
    eng::Log::warn("Pell host: unknown query " + method);
    return 0;
}

int64_t DesktopPellHost::CallLong(const std::string& method) {
    if (method == "getNewTime") {
        const eng::Clock* clock = world().clock();
        // Milliseconds from a clock in whole seconds, so the last three digits are zero; without a
        // clock the answer is 0.
        return clock ? clock->utcSeconds() * 1000 : 0;
    }
    eng::Log::warn("Pell host: unknown query " + method);
    return 0;
}

void DesktopPellHost::ReportEvent(const std::string& json) {
    if (!isJson(json)) eng::Log::warn("Pell host: event report is not JSON");
    ++reportedEvents_;
}

eng::Json DesktopPellHost::report() const {
    eng::Json adverts = eng::Json::object();
    const std::pair<const char*, const Loader*> kinds[] = {
        {"video", &video_}, {"interstitial", &inters_}, {"banner", &banner_}, {"bigNative", &bigNative_},
        {"floatIcon", &floatIcon_}};
    for (const auto& [name, l] : kinds) adverts[name] = {{"loaded", l->loaded}, {"shown", l->shown}};
    eng::Json out = eng::Json::object();
    out["adverts"] = std::move(adverts);
    out["videosWatched"] = videosWatched_;
    out["videosNotWatched"] = videosNotWatched_;
    out["advertShowing"] = advertShowing();
    out["bannerShown"] = bannerShown_;
    out["vibrations"] = vibrations_;
    out["toasts"] = toasts_;
    out["eventsReported"] = reportedEvents_;
    out["unknownCommands"] = unknownCommands_;
    // The report may be asked for before configure or onCreate has made the archive.
    out["archives"] = archive_ ? archive_->entries().size() : 0;
    // Stays false until submitExtraData has brought a payload that parses to something other than
    // null.
    out["profileSubmitted"] = !profile_.is_null();
    return out;
}

}  // namespace rs
