/*
 * Gives neutral default answers to the calls of a channel SDK: a call is logged, queries mostly
 * say no, and requests that cannot be met mostly run their failure callback. A few calls do real
 * work through the facade or its world, such as HTTP, toasts, screen and device data, server time,
 * address lookups and quitting. The facade may be absent, so those paths test it first and fall
 * back to an empty value or a failure. The small helpers at the top fix the wording of the log and
 * whether a callback runs, so the choice of helper decides what the caller sees.
 */
#include "sdk/base_sdk.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "sdk/common_tool.h"
#include "sdk/orvane_sdk.h"
#include "sdk/sdk_log.h"
#include "sdk/toast_gui.h"

namespace rs {
namespace {

// The four Chinese phrases go only into log lines. The two English ones are the reasons handed to
// failure callbacks, so changing them changes what the game receives.
constexpr const char* kEmpty = "空实现！";
constexpr const char* kFalse = "默认返回:false";
constexpr const char* kNoFalse = "不支持！返回false";
constexpr const char* kNoFail = "不支持！触发失败回调";
constexpr const char* kNoSupport = "no support";
constexpr const char* kNotSupport = "not support";

// Builds lines such as "[BaseSdk] HideBlock 空实现！"; the arguments follow after a space, and empty
// ones add nothing.
void line(std::string_view op, std::string_view phrase, std::string_view args = {}) {
    std::string s = "[BaseSdk] ";
    s += op;
    s += ' ';
    s += phrase;
    if (!args.empty()) {
        s += ' ';
        s += args;
    }
    SdkLog::Log(s);
}

// The phrase changes only the log; the answer is false either way.
bool answerFalse(std::string_view op, std::string_view phrase = kNoFalse) {
    line(op, phrase);
    return false;
}

// Touches no callback. A method that takes callbacks and ends here leaves its caller without an
// answer.
void nothing(std::string_view op, std::string_view args = {}) { line(op, kEmpty, args); }

// Logs first, so the line for this call stands before anything the callback logs. The reason goes
// to the callback only, the arguments to the log only.
void failWith(std::string_view op, const StrCallback& fail, const std::string& reason, std::string_view args = {}) {
    line(op, kNoFail, args);
    invokeIf(fail, reason);
}

// For failure callbacks that take no reason.
void failPlain(std::string_view op, const Action& fail) {
    line(op, kNoFail);
    invokeIf(fail);
}

// to_string writes six decimals, so 1.5 arrives as 1.500000 and is cut to 1.5. 100 arrives as
// 100.000000; the zeros go only as far as the point, then the point goes too, which leaves 100 and
// not 1.
std::string num(float v) {
    std::string s = std::to_string(v);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Written as a JSON array so that a topic containing a comma or a quote can still be told from two
// topics.
std::string joined(const std::vector<std::string>& items) {
    eng::Json j = eng::Json::array();
    for (const std::string& s : items) j.push_back(s);
    return j.dump();
}

}  // namespace

BaseSdk::~BaseSdk() = default;

// Null as long as there is no facade, so callers have to test the result.
eng::World* BaseSdk::world() const { return facade_ ? &facade_->world() : nullptr; }

// Picks the client on first use and keeps it for the life of this object, so a factory or facade
// that arrives after the first request is not looked at again. The result always refers to a
// client.
HttpClient& BaseSdk::httpClient() {
    if (!httpClient_) {
        eng::World* w = world();
        if (OrvaneSdk::httpClientFactory && w) httpClient_ = OrvaneSdk::httpClientFactory(*w);
        // Covers both a missing factory or world and a factory that returned nothing.
        if (!httpClient_) httpClient_ = std::make_unique<UnavailableHttpClient>();
    }
    return *httpClient_;
}

// Neither login reports back: the callbacks are dropped, so a caller must not wait for one.
void BaseSdk::LoginGoogle(Callback<const std::string&, const std::string&>, Action) { nothing("LoginGoogle"); }
void BaseSdk::Login(Action, Action) { nothing("Login"); }

// No video plays, so only fail runs and no reward can be given; the other callback is never
// called.
void BaseSdk::ShowVideo(const std::string& sceneName, Action, Action fail) {
    SdkLog::Log("[BaseSdk] ShowVideo 空实现！sceneName：" + sceneName + " 触发失败回调");
    invokeIf(fail);
}

bool BaseSdk::HasVideo() { return answerFalse("HasVideo", kFalse); }
bool BaseSdk::IsClickTriggerVideo() { return answerFalse("IsClickTriggerVideo", kFalse); }
bool BaseSdk::HasInters() { return answerFalse("HasInters", kFalse); }

// Runs onClose at once, so a game that continues its flow when the ad closes does not get stuck.
void BaseSdk::ShowInters(const std::string& sceneName, Action onClose) {
    SdkLog::Log("[BaseSdk] ShowInters  空实现！ sceneName：" + sceneName);
    SdkLog::Log("[BaseSdk] ShowInters  触发onclose");
    invokeIf(onClose);
}

// Both callbacks run, in the order a real ad would give, before this returns. A game that pauses
// in onShow and resumes in onClose ends up running again.
void BaseSdk::ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose) {
    SdkLog::Log("[BaseSdk] ShowInterstitial 空实现！sceneName：" + sceneName);
    SdkLog::Log("[BaseSdk] ShowInterstitial  onShow");
    invokeIf(onShow);
    SdkLog::Log("[BaseSdk] ShowInterstitial  onClose");
    invokeIf(onClose);
}

// The log shows the enum's number, not its name.
void BaseSdk::ShowBanner(BannerType type) { nothing("ShowBanner", std::to_string(int(type))); }
void BaseSdk::HideBanner() { nothing("HideBanner"); }
bool BaseSdk::HasBigNative() { return answerFalse("HasBigNative", kFalse); }
void BaseSdk::HideBigNative() { nothing("HideBigNative"); }
void BaseSdk::ShowBigNative(const std::string& sceneName) { nothing("ShowBigNative", sceneName); }
bool BaseSdk::HasNative() { return answerFalse("HasNative", kFalse); }
void BaseSdk::ShowNativeAd(const std::string& sceneName) { nothing("ShowNativeAd", sceneName); }
void BaseSdk::HideNative() { nothing("HideNative"); }
// A position of 10 and 20.5 is logged as "10 20.5".
void BaseSdk::ShowFloatIconAd(float x, float y) { nothing("ShowFloatIconAd", num(x) + " " + num(y)); }
void BaseSdk::HideFloatIcon() { nothing("HideFloatIcon"); }
void BaseSdk::ShowCustomAd(int type, float x, float y) {
    nothing("ShowCustomAd", std::to_string(type) + " " + num(x) + " " + num(y));
}
void BaseSdk::HideCustomAd(int type) { nothing("HideCustomAd", std::to_string(type)); }
// The log lists the scene, then the pivot pair, then the position pair.
void BaseSdk::ShowCustomAdPos(const std::string& sceneId, float pivotX, float pivotY, float x, float y) {
    nothing("ShowCustomAdPos", sceneId + " " + num(pivotX) + " " + num(pivotY) + " " + num(x) + " " + num(y));
}
void BaseSdk::HideCustomAdPos(const std::string& sceneId) { nothing("HideCustomAdPos", sceneId); }
bool BaseSdk::GetTemplateAdFlag() { return answerFalse("GetTemplateAdFlag", kFalse); }
void BaseSdk::ShowTemplateAd(const std::string& sceneName) { nothing("ShowTemplateAd", sceneName); }
void BaseSdk::HideTemplateAd() { nothing("HideTemplateAd"); }
bool BaseSdk::GetNativeIconFlag() { return answerFalse("GetNativeIconFlag", kFalse); }
void BaseSdk::ShowNativeIcon(const std::string& sceneName, float x, float y) {
    nothing("ShowNativeIcon", sceneName + " " + num(x) + " " + num(y));
}
void BaseSdk::HideNativeIcon() { nothing("HideNativeIcon"); }
bool BaseSdk::GetNativeIcon2Flag() { return answerFalse("GetNativeIcon2Flag", kFalse); }
void BaseSdk::ShowNativeIcon2(const std::string& sceneName, float x, float y) {
    nothing("ShowNativeIcon2", sceneName + " " + num(x) + " " + num(y));
}
void BaseSdk::HideNativeIcon2() { nothing("HideNativeIcon2"); }
bool BaseSdk::GetBlockFlag() { return answerFalse("GetBlockFlag", kFalse); }
void BaseSdk::ShowBlock(const std::string& sceneName) { nothing("ShowBlock", sceneName); }
void BaseSdk::HideBlock() { nothing("HideBlock"); }
bool BaseSdk::GetNavigateBoxBannerFlag() { return answerFalse("GetNavigateBoxBannerFlag", kFalse); }
void BaseSdk::ShowNavigateBoxBanner(const std::string& sceneName) { nothing("ShowNavigateBoxBanner", sceneName); }
void BaseSdk::HideNavigateBoxBanner() { nothing("HideNavigateBoxBanner"); }
// Unlike the other ad flags here, this one answers without a log line.
bool BaseSdk::GetPatchAdFlag() { return false; }
void BaseSdk::ShowPatchAd(const std::string& sceneName, PatchAdType type, float x, float y, float width,
                          float height) {
    nothing("ShowPatchAd", sceneName + " " + std::to_string(int(type)) + " " + num(x) + " " + num(y) + " " +
                               num(width) + " " + num(height));
}
void BaseSdk::HidePatchAd() { nothing("HidePatchAd"); }
// The state is only logged, not stored, so no later call can depend on it.
void BaseSdk::SetADLoadingState(bool isOn) { nothing("SetADLoadingState", boolText(isOn)); }
bool BaseSdk::IsSupportExitRetention() { return answerFalse("IsSupportExitRetention"); }
void BaseSdk::PopUpExitRetention() { nothing("PopUpExitRetention"); }
bool BaseSdk::HasExit() { return answerFalse("HasExit", kFalse); }

// Logs before quitting, since the process may not come back from the quit call. quitCallName
// serves only the log; without a facade or a quit function nothing more happens.
void BaseSdk::Exit() {
    SdkLog::Log("[BaseSdk] Exit 默认调用:" + (facade_ ? facade_->platform.quitCallName : std::string("quit")));
    if (facade_ && facade_->platform.quit) facade_->platform.quit();
}

// A channel that must be recognised has to override this answer.
int BaseSdk::GetChannelName() {
    SdkLog::Log("[BaseSdk] GetChannelName 未实现！  默认返回:Unknown");
    return ChannelName::Unknown;
}

bool BaseSdk::HasGameCounsel() { return answerFalse("HasGameCounsel", kFalse); }
void BaseSdk::OpenReview() { nothing("OpenReview"); }
void BaseSdk::OpenNativeReview() { nothing("OpenNativeReview"); }
void BaseSdk::OpenStore(const std::string& pkm) { nothing("OpenStore", pkm); }

// Callers get the word unknown, not an empty string, so a test for emptiness does not catch it.
std::string BaseSdk::GetNetWorkCountryIso() {
    SdkLog::Log("[BaseSdk] GetNetWorkCountryIso 不支持！返回:unknown");
    return "unknown";
}

// Only iOS and Android are passed on; another device type of the platform, or no facade, is
// reported as UnKnown.
DeviceType BaseSdk::GetDeviceType() {
    DeviceType t = DeviceType::UnKnown;
    if (facade_ && (facade_->platform.deviceType == DeviceType::Ios || facade_->platform.deviceType == DeviceType::Android))
        t = facade_->platform.deviceType;
    SdkLog::Log(sdkFormat("[BaseSdk] GetDeviceType result：{0}", {deviceTypeName(t)}));
    return t;
}

// The platform data used here tells only whether the internet can be reached. Unreachable gives
// NO; reachable gives UnKnown, because the kind of connection is not known, and so does a missing
// facade.
NetworkType BaseSdk::GetNetworkType() {
    NetworkType t = facade_ && !facade_->platform.internetReachable ? NetworkType::NO : NetworkType::UnKnown;
    SdkLog::Log(sdkFormat("[BaseSdk] GetNetworkType result：{0}", {networkTypeName(t)}));
    return t;
}

namespace {
// The single source of the three id getters below and of GetDeviceInfo, so they agree with one
// another. Empty without a facade.
std::string deviceId(const OrvaneSdk* f) { return f ? f->platform.deviceUniqueId : std::string(); }
}  // namespace

// The user id is the device id here: it tells devices apart, not accounts, and two players on one
// device share it.
std::string BaseSdk::GetSDKUserID() {
    std::string id = deviceId(facade_);
    SdkLog::Log("[BaseSdk] GetSDKUserID result：" + id);
    return id;
}
std::string BaseSdk::GetSdkUID() {
    std::string id = deviceId(facade_);
    SdkLog::Log("[BaseSdk] GetSdkUID result：" + id);
    return id;
}
std::string BaseSdk::GetDeviceUniqueID() {
    std::string id = deviceId(facade_);
    SdkLog::Log("[BaseSdk] GetDeviceUniqueID result：" + id);
    return id;
}

// Without a world the size is an empty vector, so callers should check it before dividing by it.
eng::Vec2 BaseSdk::GetMiniGameScreenSize() {
    eng::World* w = world();
    eng::Vec2 size = w ? w->input().screenSize() : eng::Vec2{};
    // sdkFormat fills {0}, so a screen of 750 by 1334 is logged as (750, 1334).
    SdkLog::Log(sdkFormat("[BaseSdk] GetMiniGameScreenSize result:{0}", {"(" + num(size.x) + ", " + num(size.y) + ")"}));
    return size;
}

// The recording calls agree with one another: nothing can start, nothing can be stopped, and the
// duration below stays 0.
bool BaseSdk::CanRecord() { return answerFalse("CanRecord"); }
bool BaseSdk::StartRecord() { return answerFalse("StartRecord"); }
bool BaseSdk::StopRecord() { return answerFalse("StopRecord"); }
float BaseSdk::GetRecordDuration() {
    line("GetRecordDuration", kEmpty);
    return 0;
}
bool BaseSdk::CanShareRecord() { return answerFalse("CanShareRecord"); }
// Of the three callbacks only fail runs. Title and topics are logged so that a share attempt can
// be checked without a channel.
void BaseSdk::ShareRecord(Action, StrCallback fail, Action, const std::string& title,
                          const std::vector<std::string>& topics) {
    SdkLog::Log("[BaseSdk] ShareRecord 不支持！触发失败回调，title：" + title + "  topics：" + joined(topics));
    invokeIf(fail, std::string(kNoSupport));
}
void BaseSdk::ClearRecord() { nothing("ClearRecord"); }
// The customer service, shortcut and common-use requests share one pattern: the matching query
// says false, and a request made anyway runs fail at once.
void BaseSdk::OpenCustomerServiceConversation(Action, Action fail) { failPlain("OpenCustomerServiceConversation", fail); }
bool BaseSdk::HasCustomerServiceConversation() { return answerFalse("HasCustomerServiceConversation"); }
void BaseSdk::OpenCustomerService(Action, Action fail) { failPlain("OpenCustomerService", fail); }
bool BaseSdk::HasCustomerService() { return answerFalse("HasCustomerService"); }
bool BaseSdk::IsSupportShortcut() { return answerFalse("IsSupportShortcut"); }
void BaseSdk::CreateShortcut(Action, Action fail) { failPlain("CreateShortcut", fail); }
bool BaseSdk::IsSupportCommonUse() { return answerFalse("IsSupportCommonUse"); }
void BaseSdk::AddCommonUse(Action, Action fail) { failPlain("AddCommonUse", fail); }

// There is no callback to run, so the refused purchase shows only in the log. The unnamed first
// number is left out of that line.
void BaseSdk::Pay(float, const std::string& productId, const std::string& productName, const std::string& productDesc) {
    SdkLog::Log("[BaseSdk] Pay 未实现！ 模拟购买失败 productId：" + productId + " productName：" + productName +
                " productDesc：" + productDesc);
}

void BaseSdk::Gift(const std::string& giftCode) { nothing("Gift", giftCode); }
bool BaseSdk::CanGift() { return answerFalse("CanGift"); }
// The three overloads differ only in how the value becomes text; the float one goes through num,
// so 2.50 is logged as 2.5.
void BaseSdk::DotEvent(const std::string& eventName, const std::string& field, const std::string& value, int level) {
    nothing("DotEvent", eventName + " " + field + " " + value + " " + std::to_string(level));
}
void BaseSdk::DotEvent(const std::string& eventName, const std::string& field, int value, int level) {
    nothing("DotEvent", eventName + " " + field + " " + std::to_string(value) + " " + std::to_string(level));
}
void BaseSdk::DotEvent(const std::string& eventName, const std::string& field, float value, int level) {
    nothing("DotEvent", eventName + " " + field + " " + num(value) + " " + std::to_string(level));
}
// The object list is not logged, here or in the other calls that take one, while KVItems are
// written out as JSON.
void BaseSdk::DoEventMultipleWithLevel(const std::string& eventName, int level, const ObjectList&) {
    nothing("DoEventMultipleWithLevel", eventName + " " + std::to_string(level));
}
void BaseSdk::DoEventMultiple(const std::string& eventName, const ObjectList&) { nothing("DoEventMultiple", eventName); }
void BaseSdk::DoEventMultiple(const std::string& eventName, const KVItems& items, int level) {
    nothing("DoEventMultiple", eventName + " " + items.ToJson() + " " + std::to_string(level));
}
void BaseSdk::SetUserProperty(const ObjectList&) { nothing("SetUserProperty"); }
void BaseSdk::SetUserProperty(const KVItems& items) { nothing("SetUserProperty", items.ToJson()); }
void BaseSdk::TrackUserProperty(const KVItems& items) { nothing("TrackUserProperty", items.ToJson()); }
void BaseSdk::Track(const std::string& eventName, const KVItems& items, int level) {
    nothing("Track", eventName + " " + items.ToJson() + " " + std::to_string(level));
}
// The event appears by its enum number, so reordering the enum changes what the log lines mean.
void BaseSdk::TrackSpecial(SpecialEventName name, const KVItems& items, int level) {
    nothing("TrackSpecial", std::to_string(int(name)) + " " + items.ToJson() + " " + std::to_string(level));
}

// Failure carries a code and a message; the code is -1 here. The success callback is never run.
void BaseSdk::Share(const eng::Json& dictionary, Action, Callback<int, const std::string&> fail) {
    SdkLog::Log("[BaseSdk] Share  不支持！ dictionary：" + dictionary.dump());
    invokeIf(fail, -1, std::string("不支持分享"));
}

// Unlike Share, the three ShareApp calls do not run their result callback, so a game must not hold
// its flow until one reports.
void BaseSdk::ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                       Callback<bool>) {
    nothing("ShareApp", title + " " + imageUrl + " " + imageUrlId);
}
void BaseSdk::SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId) {
    nothing("SetShareStyle", title + " " + imageUrl + " " + imageUrlId);
}
void BaseSdk::ShareAppWithQuery(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                                const std::string& query, Callback<bool>) {
    nothing("ShareAppWithQuery", title + " " + imageUrl + " " + imageUrlId + " " + query);
}
void BaseSdk::ShareAppWithTask(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                               const std::string& taskId, const std::string& ext, Callback<bool>) {
    nothing("ShareAppWithTask", title + " " + imageUrl + " " + imageUrlId + " " + taskId + " " + ext);
}

// Returns a plain value with the caller's own geometry and image, so code that keeps or reads the
// button works although nothing appears on screen.
GameClubButton BaseSdk::CreateGameClubButton(float left, float top, float width, float height,
                                             const std::string& imageUrl) {
    SdkLog::Log(sdkFormat("[BaseSdk] CreateGameClubButton 不支持！返回模拟按钮 left：{0} top：{1} width:{2} height：{3} imageUrl：{4}",
                          {num(left), num(top), num(width), num(height), imageUrl}));
    return GameClubButton{left, top, width, height, imageUrl, false};
}

// The requested items are not logged. The five data and rank requests from here on differ in their
// reason text: "no support" or "not support".
void BaseSdk::GetGameClubData(const std::vector<std::pair<int, std::string>>&, StrCallback, StrCallback fail) {
    failWith("GetGameClubData", fail, kNoSupport);
}
// Only the task id reaches the log; the two unnamed strings are dropped.
void BaseSdk::UploadShareTask(const std::string& taskId, const std::string&, const std::string&, Action,
                              StrCallback fail) {
    failWith("UploadShareTask", fail, kNotSupport, taskId);
}
void BaseSdk::GetShareTaskDetail(const std::string& taskId, StrCallback, StrCallback fail) {
    failWith("GetShareTaskDetail", fail, kNotSupport, taskId);
}
void BaseSdk::GetRankData(const std::string& rankData, StrCallback, StrCallback fail) {
    failWith("GetRankData", fail, kNoSupport, rankData);
}
// The score is narrowed to float for the log line only, so a large one may appear rounded:
// 16777217 is logged as 16777216.
void BaseSdk::UploadUserRankData(double upScore, Action, StrCallback fail) {
    failWith("UploadUserRankData", fail, kNoSupport, num(float(upScore)));
}

// Completes at once with an empty string, so a caller has to take empty text as no remote values
// and keep its own defaults.
void BaseSdk::RequestRemoteConfig(StrCallback complete, float) {
    line("RequestRemoteConfig", kEmpty);
    invokeIf(complete, std::string());
}

void BaseSdk::PlayMiniGameBgm(const std::string& url) { nothing("PlayMiniGameBgm", url); }
void BaseSdk::StopMiniGameBgm() { nothing("StopMiniGameBgm"); }
void BaseSdk::UmaTrackEvent(const std::string& eventId) { nothing("UmaTrackEvent", eventId); }
void BaseSdk::UmaTrackEvent(const std::string& eventId, const ObjectList&) { nothing("UmaTrackEvent", eventId); }

namespace {
// Renders the headers as one JSON object for the log. A name that occurs twice would show only its
// last value.
std::string headerText(const HttpHeaders& h) {
    eng::Json j = eng::Json::object();
    for (const auto& [k, v] : h) j[k] = v;
    return j.dump();
}
}  // namespace

// A real request, not an empty answer: it is logged and handed to the shared client, which then
// owns the callbacks. Without a factory or a world that client is the UnavailableHttpClient.
void BaseSdk::HttpPost(const std::string& url, const std::string& data, Callback<const HttpPostSuccessResult&> success,
                       StrCallback fail, const HttpHeaders& header, int timeOut) {
    SdkLog::Log(sdkFormat("[BaseSdk] HttpPost url:{0} data:{1}  header:{2}", {url, data, headerText(header)}));
    httpClient().Post(url, data, std::move(success), std::move(fail), header, timeOut);
}

// Takes the same path as HttpPost and shares its client; there is no body to log.
void BaseSdk::HttpGet(const std::string& url, Callback<const HttpGetSuccessResult&> success, StrCallback fail,
                      const HttpHeaders& header, int timeOut) {
    SdkLog::Log(sdkFormat("[BaseSdk] HttpGet url:{0} header:{1}", {url, headerText(header)}));
    httpClient().Get(url, std::move(success), std::move(fail), header, timeOut);
}

// The toast is drawn by the world's ToastGUI, made available through its Instance. Without a world
// nothing is shown and the answer is 0. The bool is ignored.
int BaseSdk::ShowToast(const std::string& text, bool, float duration) {
    SdkLog::Log(sdkFormat("[BaseSdk] ShowToast text:{0} duration:{1}", {text, num(duration)}));
    eng::World* w = world();
    return w ? ToastGUI::Instance(*w).ShowToast(text, duration) : 0;
}

// Success here does not promise an archive: the reads below still fail, so callers have to handle
// their failure callbacks too.
void BaseSdk::CloudArchive_Initialize(Action success, StrCallback) {
    SdkLog::Log("[BaseSdk] CloudArchive_Initialize  默认初始化成功！");
    invokeIf(success);
}
void BaseSdk::CloudArchive_GetKeys(Callback<const CloudArchiveGetKeysResult&>, StrCallback fail) {
    failWith("CloudArchive_GetKeys", fail, kNoSupport);
}
void BaseSdk::CloudArchive_GetData(const std::string& key, Callback<const CloudArchiveGetDateResult&>,
                                   StrCallback fail) {
    failWith("CloudArchive_GetData", fail, kNoSupport, key);
}
// The set is dropped and the caller is not told. The log has the key and the version but not the
// content, which may be long.
void BaseSdk::CloudArchive_SetData(const std::string& key, int64_t version, const std::string&) {
    nothing("CloudArchive_SetData", key + " " + std::to_string(version));
}
void BaseSdk::CloudArchive_UploadSync() { nothing("CloudArchive_UploadSync"); }

// Without a facade the answer is false.
bool BaseSdk::IsSeaApp() {
    bool sea = facade_ && CommonTool::IsSeaApp(*facade_);
    SdkLog::Log(sdkFormat("[BaseSdk] IsSeaApp flag = {0}", {boolText(sea)}));
    return sea;
}

// The callbacks are moved in one branch only, so the fail used in the other branch is still whole.
// A missing service is reported through fail, so the caller gets an answer either way.
void BaseSdk::GetNTP(Callback<int64_t> success, StrCallback fail) {
    SdkLog::Log("[BaseSdk] GetNTP");
    if (facade_ && facade_->serverInfo) facade_->serverInfo->GetNTP(std::move(success), std::move(fail));
    else invokeIf(fail, std::string("no server info service"));
}

// The lookup itself belongs to the facade; this adds the log line and the answer for when there is
// no facade. GetArea works the same way.
void BaseSdk::GetIp(StrCallback success, StrCallback fail) {
    SdkLog::Log("[BaseSdk] GetIp");
    if (facade_) facade_->fallbackGetIp(std::move(success), std::move(fail));
    else invokeIf(fail, std::string("no facade"));
}

void BaseSdk::GetArea(Callback<const AreaData&> success, StrCallback fail) {
    SdkLog::Log("[BaseSdk] GetArea");
    if (facade_) facade_->fallbackGetArea(std::move(success), std::move(fail));
    else invokeIf(fail, std::string("no facade"));
}

bool BaseSdk::HasMoreGame() { return answerFalse("HasMoreGame", kFalse); }
void BaseSdk::OpenMoreGame() { nothing("OpenMoreGame"); }
// The plan and the count are logged; the click call below logs no item.
void BaseSdk::MPush_ReqItems(const std::string& planId, int count, StrCallback, StrCallback fail) {
    failWith("MPush_ReqItems", fail, kNoSupport, planId + " " + std::to_string(count));
}
void BaseSdk::MPush_ClickItem(const std::string&, StrCallback, StrCallback fail) {
    failWith("MPush_ClickItem", fail, kNoSupport);
}
// Logs the route but not the second string, which is dropped.
void BaseSdk::VantorApi_User(const std::string& route, const std::string&, StrCallback, StrCallback fail) {
    failWith("VantorApi_User", fail, kNoSupport, route);
}
bool BaseSdk::GetSpecialGameSwitch() { return answerFalse("GetSpecialGameSwitch", kFalse); }
bool BaseSdk::IsEnterFromSidebar() { return answerFalse("IsEnterFromSidebar"); }
bool BaseSdk::IsSupportSidebar() { return answerFalse("IsSupportSidebar"); }
// Fails at once, in line with IsSupportSidebar answering false.
void BaseSdk::NavigateToSidebar(Action, StrCallback fail) { failWith("NavigateToSidebar", fail, kNotSupport); }
bool BaseSdk::CanShareVideoToRank() { return answerFalse("CanShareVideoToRank"); }
// Only fail runs. The last callback stays silent, unlike complete in NavigateToVideoView.
void BaseSdk::ShareVideoToRank(const std::string& title, const std::string&, const std::string& tag,
                               const std::vector<std::string>&, Action, StrCallback fail, Action) {
    failWith("ShareVideoToRank", fail, kNotSupport, title + " " + tag);
}
void BaseSdk::RequestVideoLikeRank(const std::string& tag, StrCallback, StrCallback fail, int, int, bool) {
    failWith("RequestVideoLikeRank", fail, kNotSupport, tag);
}
void BaseSdk::RequestVideoTimeRank(const std::string& tag, StrCallback, StrCallback fail, int, bool) {
    failWith("RequestVideoTimeRank", fail, kNotSupport, tag);
}

// fail runs before complete, so cleanup in complete can rely on the outcome being known. The
// unnamed success callback does not run.
void BaseSdk::NavigateToVideoView(const std::string&, Action, StrCallback fail, Action complete) {
    SdkLog::Log("[BaseSdk] NavigateToVideoView 不支持，返回失败");
    invokeIf(fail, std::string(kNotSupport));
    invokeIf(complete);
}

// Lists the .bundle files among the assets of one folder, each once and in the order first seen.
// Off Android the source list is empty, and so is the result.
std::vector<std::string> BaseSdk::GetAAAndroidBundleFiles() {
    std::vector<std::string> out;
    for (const std::string& f : GetAndroidAssetsFiles("aa/Android")) {
        // The length test must come first: size() - 7 on a shorter name would wrap around to a
        // huge position. "a.bundle" passes, "a.bundle.meta" does not.
        if (f.size() < 7 || f.compare(f.size() - 7, 7, ".bundle") != 0) continue;
        bool seen = false;
        // A linear search is enough for short lists, and unlike a set it keeps the order.
        for (const std::string& o : out) seen = seen || o == f;
        if (!seen) out.push_back(f);
    }
    return out;
}

// An empty list can mean another device type, no listing function or an empty folder; the caller
// cannot tell which.
std::vector<std::string> BaseSdk::GetAndroidAssetsFiles(const std::string& dir) {
    if (!facade_ || facade_->platform.deviceType != DeviceType::Android || !facade_->platform.listAssets) return {};
    return facade_->platform.listAssets(dir);
}

void BaseSdk::ShowPrivacy() { nothing("ShowPrivacy"); }
bool BaseSdk::IsEURegion() { return answerFalse("IsEURegion"); }
// The callback is never run, so a caller must not wait for the JSON.
void BaseSdk::GetGameJson(const std::string& matchVersion, StrCallback) { nothing("GetGameJson", matchVersion); }
bool BaseSdk::IsSupportPrivacyBtn() { return answerFalse("IsSupportPrivacyBtn"); }
void BaseSdk::OpenWifiSettings() { nothing("OpenWifiSettings"); }
void BaseSdk::OpenPhoneSettings() { nothing("OpenPhoneSettings"); }
void BaseSdk::PhoneVibrate(int) { SdkLog::Log("[BaseSdk] Vibrate 空实现!"); }
// The reason is an empty string, so callers should judge by which callback ran and not by its
// text.
void BaseSdk::GetFeatureWhitelist(StrCallback, StrCallback fail) {
    line("GetFeatureWhitelist", kNoFail);
    invokeIf(fail, std::string());
}

// One callback serves both outcomes: false with a message says the data was not taken.
// ShowImRankList answers in the same way.
void BaseSdk::SetImRankData(const std::string&, Callback<bool, const std::string&> result) {
    SdkLog::Log("[BaseSdk] SetImRankData 空实现!");
    invokeIf(result, false, std::string("SetImRankData 空实现!"));
}
void BaseSdk::ShowImRankList(const std::string&, Callback<bool, const std::string&> result) {
    SdkLog::Log("[BaseSdk] ShowImRankList 空实现!");
    invokeIf(result, false, std::string("ShowImRankList 空实现!"));
}

// The callback does run, but with two empty strings, so a caller has to check them before treating
// the pack as delivered.
void BaseSdk::RequestAssetDelivery(const std::string& packName, Callback<const std::string&, const std::string&> result) {
    line("RequestAssetDelivery", kEmpty, packName);
    invokeIf(result, std::string(), std::string());
}
// An empty path means there is no pack to load from.
std::string BaseSdk::GetAssetPath(const std::string& packName) {
    line("GetAssetPath", kEmpty, packName);
    return {};
}
void BaseSdk::RemovePack(const std::string& packName) { nothing("RemovePack", packName); }
void BaseSdk::CancelPack(const std::string& packName) { nothing("CancelPack", packName); }

// Uses the same device id as the id getters, so the value is empty without a facade.
DeviceInfo BaseSdk::GetDeviceInfo() {
    std::string id = deviceId(facade_);
    SdkLog::Log("[BaseSdk] GetDeviceInfo GAID默认取SdkPlatform.deviceUniqueId:" + id);
    return DeviceInfo{id};
}

void BaseSdk::GetSubsidyInfo(StrCallback, StrCallback fail) { failWith("GetSubsidyInfo", fail, kNotSupport); }

// Falls back to the whole screen when the platform gives no usable area. On a 1080 by 1920 screen,
// an area of width 0 becomes x 0, y 0, 1080 by 1920. Without a world the fallback is itself zero
// in size.
eng::Rect BaseSdk::GetSafeArea() {
    eng::Rect r = facade_ ? facade_->platform.safeArea : eng::Rect{};
    if (r.width <= 0 || r.height <= 0) {
        eng::Vec2 s = world() ? world()->input().screenSize() : eng::Vec2{};
        r = eng::Rect{0, 0, s.x, s.y};
    }
    SdkLog::Log(sdkFormat("[BaseSdk] GetSafeArea={0}", {"(x:" + num(r.x) + ", y:" + num(r.y) + ", width:" +
                                                          num(r.width) + ", height:" + num(r.height) + ")"}));
    return r;
}

// As with ShowVideo, no ad means no reward: only fail runs.
void BaseSdk::ShowRewardInters(const std::string&, Action, Action fail) { failPlain("ShowRewardInters", fail); }
bool BaseSdk::HasRewardInters() { return answerFalse("HasRewardInters", kFalse); }

// The three snapshot calls fail with an empty reason, and neither load nor save touches any data.
void BaseSdk::StartSnapshot(Action, StrCallback fail) {
    SdkLog::Log("[BaseSdk] StartSnapshot 空实现 触发失败回调");
    invokeIf(fail, std::string());
}
void BaseSdk::LoadSnapshot(StrCallback, StrCallback fail) {
    SdkLog::Log("[BaseSdk] LoadSnapshot 空实现 触发失败回调");
    invokeIf(fail, std::string());
}
void BaseSdk::SaveSnapshot(const std::string&, Action, StrCallback fail) {
    SdkLog::Log("[BaseSdk] SaveSnapshot 空实现 触发失败回调");
    invokeIf(fail, std::string());
}

bool BaseSdk::IsRequirePushPermission() { return answerFalse("IsRequirePushPermission"); }
void BaseSdk::OpenPush() { nothing("OpenPush"); }
// Empty text stands for no reward message, here and in GetCrossRewardMessage.
std::string BaseSdk::GetPushRewardMessage(const std::string& key) {
    line("GetPushRewardMessage", kEmpty, key);
    return {};
}
// An empty list is a valid answer, so callers must cope with fewer entries than the count they
// asked for.
std::vector<std::string> BaseSdk::GetCrossList(int type, int count) {
    line("GetCrossList", kEmpty, std::to_string(type) + " " + std::to_string(count));
    return {};
}
void BaseSdk::CrossAction(const std::string& action, const std::string& info, const std::string& sceneId) {
    nothing("CrossAction", action + " " + info + " " + sceneId);
}
std::string BaseSdk::GetCrossRewardMessage(const std::string& key) {
    line("GetCrossRewardMessage", kEmpty, key);
    return {};
}
// Answering false keeps a game that asks first from calling StartUpdateNewVersion, which only
// logs.
bool BaseSdk::IsAvailableNewVersion() { return answerFalse("IsAvailableNewVersion"); }
void BaseSdk::StartUpdateNewVersion() { nothing("StartUpdateNewVersion"); }

}  // namespace rs
