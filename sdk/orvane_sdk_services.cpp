// The facade's services beyond adverts: network facts, analytics, the cloud
// archive, HTTP and remote data, scheduling, sharing and the platform extras.
#include <chrono>

#include "engine/scene/world.h"
#include "sdk/action_handler.h"
#include "sdk/app_config.h"
#include "sdk/orvane_sdk.h"
#include "sdk/sdk_bindings.h"
#include "sdk/sdk_log.h"
#include "sdk/toast_gui.h"

namespace rs {
namespace {

// Used in two places: in place of an empty address from the server info service, and as the ip of
// the fixed area answer for sea builds. A caller that receives it should read it as "address
// unknown".
constexpr const char* kLocalhost = "127.0.0.1";
// Limits only the geolocation request itself. The address lookup that comes before it in
// fallbackGetArea takes no time limit from here.
constexpr int kAreaTimeOutSeconds = 60;

// Reports only the number of dropped keys, not their names, and stays silent at zero, so callers
// can pass their count without testing it.
void logRefusedKeys(const std::string& eventName, int refused) {
    if (refused > 0)
        SdkLog::Warn("[OrvaneSdk] " + eventName + ": " + std::to_string(refused) + " repeated key(s) dropped");
}

}  // namespace

// --- network time, IP, area ---

void OrvaneSdk::GetNTP(Callback<int64_t> success, StrCallback fail) {
    // The implementation takes precedence, and serverInfo is asked only when nothing is bound.
    // Each branch returns, so the callbacks are moved at most once and are still intact when the
    // last line needs fail.
    if (sdk) return sdk->GetNTP(std::move(success), std::move(fail));
    if (serverInfo) return serverInfo->GetNTP(std::move(success), std::move(fail));
    invokeIf(fail, std::string("no server info service"));
}

void OrvaneSdk::GetIp(StrCallback success, StrCallback fail) {
    if (sdk) sdk->GetIp(std::move(success), std::move(fail));
    else fallbackGetIp(std::move(success), std::move(fail));
}

void OrvaneSdk::GetArea(Callback<const AreaData&> success, StrCallback fail) {
    if (sdk) sdk->GetArea(std::move(success), std::move(fail));
    else fallbackGetArea(std::move(success), std::move(fail));
}

// Asks serverInfo directly and never goes back through GetIp. Keep it that way: an implementation
// whose GetIp relies on this fallback would otherwise call itself without end.
void OrvaneSdk::fallbackGetIp(StrCallback success, StrCallback fail) {
    // Here fail runs before the method returns, so callers must be ready for an answer inside
    // their own call.
    if (!serverInfo) return invokeIf(fail, std::string("no server info service"));
    // An empty address still counts as success and is handed on as the loopback address, so
    // success callbacks from this path do not receive an empty string.
    serverInfo->GetIp(
        [success](const std::string& address) { invokeIf(success, address.empty() ? std::string(kLocalhost) : address); },
        std::move(fail));
}

// Works in steps: a fixed answer for sea builds, then the endpoint check, then the address lookup,
// then the HTTP request and its parsing. Each failing step ends the chain through the same fail
// callback, which is why success and fail are copied into the lambdas and not moved.
void OrvaneSdk::fallbackGetArea(Callback<const AreaData&> success, StrCallback fail) {
    // Sea builds need neither endpoint nor network: the answer is filled in by hand and delivered
    // before the method returns.
    if (IsSeaApp()) {
        AreaData a;
        a.country = "海外";
        a.ip = kLocalhost;
        a.code = 200;
        a.desc = "success";
        return invokeIf(success, a);
    }
    std::string endpoint = AppConfig::Get(world().assets()).IP_GEO_ENDPOINT;
    // Tested before the address lookup, so an unconfigured build starts no request at all. It also
    // guarantees that back() on the next line has a character to read.
    if (endpoint.empty()) return invokeIf(fail, std::string("no IP-geolocation endpoint configured"));
    // Lets the configuration hold the endpoint with or without its final slash: both "geo" and
    // "geo/" lead to "geo/json?ip=" plus the address.
    if (endpoint.back() != '/') endpoint += '/';
    // The lambda below can run long after this call, so it holds a Ref and not a bare this, and
    // looks the facade up again when the address arrives.
    eng::Ref<OrvaneSdk> self(this);
    // Calls the fallback and not GetIp, so the address comes from serverInfo even when an
    // implementation is bound. The request that follows does go through HttpGet, and so through
    // the implementation if there is one.
    fallbackGetIp(
        [self, endpoint, success, fail](const std::string& address) {
            OrvaneSdk* s = self.get();
            // Once the facade is gone the chain stops quietly, and neither success nor fail is
            // called.
            if (!s) return;
            // The address came from a server: it may only ever be one query value.
            std::string url = endpoint + "json?ip=" + urlEncodeComponent(address);
            s->HttpGet(
                url,
                [success, fail](const HttpGetSuccessResult& r) {
                    // A body that cannot be parsed goes to fail with at most its first 200 bytes,
                    // which keeps a long error page out of the message. A shorter body is quoted
                    // whole.
                    AreaData area;
                    if (parseAreaData(r.Data, area)) invokeIf(success, area);
                    else invokeIf(fail, "area answer is not a JSON object: " + r.Data.substr(0, 200));
                },
                fail, {}, kAreaTimeOutSeconds);
        },
        fail);
}

int64_t OrvaneSdk::TimeStampNow() {
    using namespace std::chrono;
    // The cast cuts off the fraction, so 1700000000.9 becomes 1700000000, and two calls within one
    // second can return the same number.
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string OrvaneSdk::GetUrl(const std::string& url) {
    // For example, "cfg.json" at second 1700000000 becomes "cfg.json?=1700000000". The parameter
    // has no name; it is there only so that the address differs from one second to the next and a
    // cached copy is not matched.
    return sdkFormat("{0}?={1}", {url, std::to_string(TimeStampNow())});
}

// --- analytics ---

void OrvaneSdk::Track(const std::string& eventName, const std::string& field, const eng::Json& value, int level) {
    // The swap of null for 1 happens only in this single-pair form. A null already inside a
    // KVItems list reaches the implementation unchanged.
    KVItems items;
    items.Add(field, value.is_null() ? eng::Json(1) : value);
    Track(eventName, items, level);
}

// DotEvent, DoEventMultiple and UmaTrackEvent all end here, so a rule added at this point covers
// them all. With no implementation bound the event is dropped without a log line.
void OrvaneSdk::Track(const std::string& eventName, const KVItems& items, int level) {
    if (sdk) sdk->Track(eventName, items, level);
}

// The three DotEvent forms differ only in the type they wrap, so a number stays a number in the
// event. A value of 0 is sent as 0, because the replacement by 1 in Track applies to null alone.
void OrvaneSdk::DotEvent(const std::string& eventName, const std::string& field, const std::string& value, int level) {
    Track(eventName, field, eng::Json(value), level);
}
void OrvaneSdk::DotEvent(const std::string& eventName, const std::string& field, int value, int level) {
    Track(eventName, field, eng::Json(value), level);
}
void OrvaneSdk::DotEvent(const std::string& eventName, const std::string& field, float value, int level) {
    Track(eventName, field, eng::Json(value), level);
}

void OrvaneSdk::DoEventMultiple(const std::string& eventName, const ObjectList& keyValues) {
    DoEventMultipleWithLevel(eventName, 0, keyValues);
}

void OrvaneSdk::DoEventMultipleWithLevel(const std::string& eventName, int level, const ObjectList& keyValues) {
    // Repeated keys do not stop the event: they are counted, logged under the event's name, and
    // the remaining pairs are sent. With no repeats nothing is logged.
    int refused = 0;
    KVItems items = kvItemsFromList(keyValues, &refused);
    logRefusedKeys(eventName, refused);
    Track(eventName, items, level);
}

// Takes pairs that are already in a KVItems, so there is no conversion and no repeated-key
// warning. Note that the level comes last here but second in DoEventMultipleWithLevel.
void OrvaneSdk::DoEventMultiple(const std::string& eventName, const KVItems& items, int level) {
    Track(eventName, items, level);
}

void OrvaneSdk::SetUserProperty(const ObjectList& keyValues) {
    // Tested before the conversion, so a closed switch costs no work and gives no warning about
    // repeated keys. TrackUserProperty tests it again for callers that go there directly.
    if (!UserPropertyIsEnable) return;
    int refused = 0;
    KVItems items = kvItemsFromList(keyValues, &refused);
    logRefusedKeys("SetUserProperty", refused);
    TrackUserProperty(items);
}

void OrvaneSdk::SetUserProperty(const KVItems& items) {
    if (!UserPropertyIsEnable) return;
    TrackUserProperty(items);
}

// Both SetUserProperty forms and the single-property form pass through here, which makes this the
// final gate for user properties. A direct call with the switch off leaves a log line, whereas
// SetUserProperty returns earlier without one.
void OrvaneSdk::TrackUserProperty(const KVItems& items) {
    if (!UserPropertyIsEnable) {
        SdkLog::Log("[OrvaneSdk] 用户属性开关已关闭，略过上报");
        return;
    }
    if (sdk) sdk->TrackUserProperty(items);
}

// Unlike the single-pair Track, this passes a null value on as null and does not turn it into 1.
void OrvaneSdk::TrackUserProperty(const std::string& property, const eng::Json& value) {
    KVItems items;
    items.Add(property, value);
    TrackUserProperty(items);
}

// Goes straight to the implementation's TrackSpecial and not through the facade's Track, so
// anything added to Track does not reach these events.
void OrvaneSdk::TrackSpecial(SpecialEventName name, const KVItems& items, int level) {
    if (sdk) sdk->TrackSpecial(name, items, level);
}

// Sends the event with an empty item list at level 0.
void OrvaneSdk::UmaTrackEvent(const std::string& eventId) { Track(eventId, KVItems{}, 0); }

void OrvaneSdk::UmaTrackEvent(const std::string& eventId, const ObjectList& keyValues) {
    DoEventMultipleWithLevel(eventId, 0, keyValues);
}

// --- cloud archive ---

bool OrvaneSdk::UseLocalHostCloudArchiveServer() const {
    // Decides from the binding table, not from the object held in sdk. A channel with no entry
    // counts as having no cloud archive. A true result does not promise that a local server
    // exists, so callers below also test the pointer.
    const SDKBindingItem* b = findSdkBinding(Channel());
    return !b || !b->IsSupportCloudArchive;
}

// The local server needs no step here, so success runs at once, before the method returns.
// Otherwise the implementation answers; with neither present, no callback runs.
void OrvaneSdk::CloudArchive_Initialize(Action success, StrCallback fail) {
    if (UseLocalHostCloudArchiveServer() && localHostCloudArchiveServer) return invokeIf(success);
    if (sdk) sdk->CloudArchive_Initialize(std::move(success), std::move(fail));
}

// This and the three methods below choose the store with the same test, made anew on each call.
// Keep the tests identical: if one differed, keys could be listed from one store while data was
// read from or written to the other.
void OrvaneSdk::CloudArchive_GetKeys(Callback<const CloudArchiveGetKeysResult&> success, StrCallback fail) {
    if (UseLocalHostCloudArchiveServer() && localHostCloudArchiveServer)
        return localHostCloudArchiveServer->GetKeys(std::move(success), std::move(fail));
    if (sdk) sdk->CloudArchive_GetKeys(std::move(success), std::move(fail));
}

void OrvaneSdk::CloudArchive_GetData(const std::string& key, Callback<const CloudArchiveGetDateResult&> success,
                                     StrCallback fail) {
    if (UseLocalHostCloudArchiveServer() && localHostCloudArchiveServer)
        return localHostCloudArchiveServer->GetData(key, std::move(success), std::move(fail));
    if (sdk) sdk->CloudArchive_GetData(key, std::move(success), std::move(fail));
}

// The content goes to one store only, never to both. There are no callbacks, so the caller learns
// nothing here about the outcome.
void OrvaneSdk::CloudArchive_SetData(const std::string& key, int64_t version, const std::string& content) {
    if (UseLocalHostCloudArchiveServer() && localHostCloudArchiveServer)
        return localHostCloudArchiveServer->SetData(key, version, content);
    if (sdk) sdk->CloudArchive_SetData(key, version, content);
}

void OrvaneSdk::CloudArchive_UploadSync() {
    if (UseLocalHostCloudArchiveServer() && localHostCloudArchiveServer)
        return localHostCloudArchiveServer->UploadSync();
    if (sdk) sdk->CloudArchive_UploadSync();
}

// --- HTTP and remote data ---

HttpClient& OrvaneSdk::httpClient() {
    // The client is made once and kept, so httpClientFactory must be set before the first call; a
    // later change does not affect this facade. An unset factory and one that returns null both
    // lead to UnavailableHttpClient, so the returned reference is always valid. The facade owns
    // the client, and the reference must not outlive it.
    if (!httpClient_) {
        if (httpClientFactory) httpClient_ = httpClientFactory(world());
        if (!httpClient_) httpClient_ = std::make_unique<UnavailableHttpClient>();
    }
    return *httpClient_;
}

void OrvaneSdk::HttpGet(const std::string& url, Callback<const HttpGetSuccessResult&> success, StrCallback fail,
                        const HttpHeaders& header, int timeOut) {
    // The facade's own client is created from here only when no implementation is bound.
    if (sdk) sdk->HttpGet(url, std::move(success), std::move(fail), header, timeOut);
    else httpClient().Get(url, std::move(success), std::move(fail), header, timeOut);
}

void OrvaneSdk::HttpPost(const std::string& url, const std::string& data,
                         Callback<const HttpPostSuccessResult&> success, StrCallback fail, const HttpHeaders& header,
                         int timeOut) {
    if (sdk) sdk->HttpPost(url, data, std::move(success), std::move(fail), header, timeOut);
    else httpClient().Post(url, data, std::move(success), std::move(fail), header, timeOut);
}

// Success and failure both end in complete, so the caller cannot tell an empty config from a
// failed load except by the log. Each lambda holds its own copy of complete. A negative timeOut is
// passed on as 0, so -5 and 0 act alike.
void OrvaneSdk::LoadCdnConfig(const std::string& url, Callback<const eng::Json&> complete, int timeOut) {
    HttpGet(
        GetUrl(url),
        [complete](const HttpGetSuccessResult& r) {
            std::optional<eng::Json> j = eng::parseJson(r.Data);
            // Valid JSON is not enough: a body such as [1,2] parses but is not an object, and it
            // is treated like a failed load so that callers can look up keys directly.
            if (!j || !j->is_object()) {
                SdkLog::Always("load config error");
                return invokeIf(complete, eng::Json::object());
            }
            SdkLog::Always("load config done");
            invokeIf(complete, *j);
        },
        [complete](const std::string&) {
            SdkLog::Always("load config error");
            invokeIf(complete, eng::Json::object());
        },
        {}, timeOut > 0 ? timeOut : 0);
}

void OrvaneSdk::RequestRemoteConfig(StrCallback complete, float timeOut) {
    // Without an implementation there is nothing to wait for, so the empty string is delivered at
    // once and no timer starts.
    if (!sdk) return invokeIf(complete, std::string());
    // The answer and the timer share this handler, and the first to invoke it uses it up. With
    // timeOut 3, an answer after 1 second is delivered and the timer then does nothing; an answer
    // after 5 seconds is ignored because the empty string went out at 3.
    auto handler = makeOneShot<const std::string&>(std::move(complete));
    sdk->RequestRemoteConfig([handler](const std::string& answer) { handler->Invoke(true, answer); }, timeOut);
    // The timer is not cancelled when the answer comes first; it still runs out and finds the
    // handler spent. Since it passes true like a real answer, complete sees a timeout as an
    // ordinary empty string.
    startRoutine(waitThen(timeOut, [handler] { handler->Invoke(true, std::string()); }));
}

// --- scheduling and toast ---

eng::Task OrvaneSdk::waitThen(float seconds, Action callback) {
    co_await eng::seconds(seconds);
    invokeIf(callback);
}

// Ignores an empty callback without a word, while StartDelayedCallback logs it; otherwise the two
// do the same.
void OrvaneSdk::WaitTo(float seconds, Action callback) {
    if (callback) startRoutine(waitThen(seconds, std::move(callback)));
}

void OrvaneSdk::StartDelayedCallback(float delay, Action callback) {
    if (!callback) {
        SdkLog::Always("Callback is null. No action will be executed.");
        return;
    }
    startRoutine(waitThen(delay, std::move(callback)));
}

// The built-in toast takes no blocksRaycasts argument, so that choice matters only when an
// implementation is bound.
int OrvaneSdk::ShowToast(const std::string& text, bool blocksRaycasts, float duration) {
    if (sdk) return sdk->ShowToast(text, blocksRaycasts, duration);
    return ToastGUI::Instance(world()).ShowToast(text, duration);
}

// --- recording and sharing ---

bool OrvaneSdk::CanRecord() { return sdk && sdk->CanRecord(); }
bool OrvaneSdk::StartRecord() { return sdk && sdk->StartRecord(); }
// The odd one out in this group: with no implementation it reports true, since there is no
// recording left to stop, while StartRecord reports false.
bool OrvaneSdk::StopRecord() { return sdk ? sdk->StopRecord() : true; }
float OrvaneSdk::GetRecordDuration() { return sdk ? sdk->GetRecordDuration() : 0; }
bool OrvaneSdk::CanShareRecord() { return sdk && sdk->CanShareRecord(); }
// With no implementation none of the three callbacks runs. The other sharing calls that test sdk
// directly behave the same, so do not hold up the game waiting for one of them.
void OrvaneSdk::ShareRecord(Action success, StrCallback fail, Action cancel, const std::string& title,
                            const std::vector<std::string>& topics) {
    if (sdk) sdk->ShareRecord(std::move(success), std::move(fail), std::move(cancel), title, topics);
}
void OrvaneSdk::ClearRecord() {
    if (sdk) sdk->ClearRecord();
}
// Passes a default-built Json as the dictionary, so implementations must accept a share request
// without any entries.
void OrvaneSdk::Share(Action success, Callback<int, const std::string&> fail) {
    Share(eng::Json(), std::move(success), std::move(fail));
}
void OrvaneSdk::Share(const eng::Json& dictionary, Action success, Callback<int, const std::string&> fail) {
    if (sdk) sdk->Share(dictionary, std::move(success), std::move(fail));
}
// Hands an empty imageUrlId to the longer form.
void OrvaneSdk::ShareApp(const std::string& title, const std::string& imageUrl, Callback<bool> success) {
    ShareApp(title, imageUrl, "", std::move(success));
}
void OrvaneSdk::ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                         Callback<bool> result) {
    if (sdk) sdk->ShareApp(title, imageUrl, imageUrlId, std::move(result));
}
void OrvaneSdk::SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId) {
    if (sdk) sdk->SetShareStyle(title, imageUrl, imageUrlId);
}
void OrvaneSdk::ShareAppWithQuery(const std::string& title, const std::string& imageUrl,
                                  const std::string& imageUrlId, const std::string& query, Callback<bool> success) {
    if (sdk) sdk->ShareAppWithQuery(title, imageUrl, imageUrlId, query, std::move(success));
}
void OrvaneSdk::ShareAppWithTask(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                                 const std::string& taskId, const std::string& ext, Callback<bool> success) {
    if (sdk) sdk->ShareAppWithTask(title, imageUrl, imageUrlId, taskId, ext, std::move(success));
}

namespace {
// Despite its name, this runs the call whenever an implementation exists and reports "not support"
// only when there is none. It invokes call before returning, so the lambdas below may capture
// their parameters by reference. They pass the callbacks on without moving them, because fail is
// also bound to this function's own parameter.
template <class F>
void notSupported(BaseSdk* sdk, const StrCallback& fail, F&& call) {
    if (sdk) call(*sdk);
    else invokeIf(fail, std::string("not support"));
}
}  // namespace

void OrvaneSdk::UploadShareTask(const std::string& taskId, const std::string& fromUid, const std::string& ext,
                                Action success, StrCallback fail) {
    notSupported(sdk.get(), fail, [&](BaseSdk& s) { s.UploadShareTask(taskId, fromUid, ext, success, fail); });
}
void OrvaneSdk::GetShareTaskDetail(const std::string& taskId, StrCallback success, StrCallback fail) {
    notSupported(sdk.get(), fail, [&](BaseSdk& s) { s.GetShareTaskDetail(taskId, success, fail); });
}
bool OrvaneSdk::CanShareVideoToRank() { return sdk && sdk->CanShareVideoToRank(); }
void OrvaneSdk::ShareVideoToRank(const std::string& title, const std::string& desc, const std::string& tag,
                                 const std::vector<std::string>& topics, Action success, StrCallback fail,
                                 Action cancel) {
    if (sdk) sdk->ShareVideoToRank(title, desc, tag, topics, std::move(success), std::move(fail), std::move(cancel));
}
void OrvaneSdk::RequestVideoLikeRank(const std::string& tag, StrCallback success, StrCallback fail, int numOfTop,
                                     int rankType, bool showToast) {
    if (sdk) sdk->RequestVideoLikeRank(tag, std::move(success), std::move(fail), numOfTop, rankType, showToast);
}
void OrvaneSdk::RequestVideoTimeRank(const std::string& tag, StrCallback success, StrCallback fail, int numOfTop,
                                     bool showToast) {
    if (sdk) sdk->RequestVideoTimeRank(tag, std::move(success), std::move(fail), numOfTop, showToast);
}
void OrvaneSdk::NavigateToVideoView(const std::string& videoId, Action success, StrCallback fail, Action complete) {
    if (sdk) sdk->NavigateToVideoView(videoId, std::move(success), std::move(fail), std::move(complete));
}

// --- platform social features ---

GameClubButton OrvaneSdk::CreateGameClubButton(float left, float top, float width, float height,
                                               const std::string& imageUrl) {
    if (sdk) return sdk->CreateGameClubButton(left, top, width, height, imageUrl);
    // Without an implementation the caller still gets a button value carrying its own position,
    // size and image, with the last field false.
    return GameClubButton{left, top, width, height, imageUrl, false};
}
// Unlike many calls here, this one reports a missing implementation through fail. The text is "no
// support", not the "not support" used by the share tasks, so do not match on one wording.
void OrvaneSdk::GetGameClubData(const std::vector<std::pair<int, std::string>>& dataTypes, StrCallback success,
                                StrCallback fail) {
    if (sdk) sdk->GetGameClubData(dataTypes, std::move(success), std::move(fail));
    else invokeIf(fail, std::string("no support"));
}
// The three shortcuts each ask for a single data type paired with an empty string; join time, for
// example, sends a list holding only (1, ""). The answer arrives as the raw string from
// GetGameClubData.
void OrvaneSdk::GetGameClubJoinTime(StrCallback success, StrCallback fail) {
    GetGameClubData({{kClubJoinTime, ""}}, std::move(success), std::move(fail));
}
void OrvaneSdk::GetGameClubLikeCount(StrCallback success, StrCallback fail) {
    GetGameClubData({{kClubLikeCount, ""}}, std::move(success), std::move(fail));
}
void OrvaneSdk::GetGameClubPostCount(StrCallback success, StrCallback fail) {
    GetGameClubData({{kClubPostCount, ""}}, std::move(success), std::move(fail));
}
// Both customer service calls run fail when no implementation is bound, so the caller always has a
// way to react to that case.
void OrvaneSdk::OpenCustomerServiceConversation(Action success, Action fail) {
    if (sdk) sdk->OpenCustomerServiceConversation(std::move(success), std::move(fail));
    else invokeIf(fail);
}
void OrvaneSdk::OpenCustomerService(Action success, Action fail) {
    if (sdk) sdk->OpenCustomerService(std::move(success), std::move(fail));
    else invokeIf(fail);
}
bool OrvaneSdk::HasCustomerServiceConversation() { return sdk && sdk->HasCustomerServiceConversation(); }
bool OrvaneSdk::HasCustomerService() { return sdk && sdk->HasCustomerService(); }
bool OrvaneSdk::IsSupportShortcut() { return sdk && sdk->IsSupportShortcut(); }
// Here neither callback runs without an implementation. IsSupportShortcut is false in that case,
// so ask it first; AddCommonUse and NavigateToSidebar pair with their own IsSupport checks in the
// same way.
void OrvaneSdk::CreateShortcut(Action success, Action fail) {
    if (sdk) sdk->CreateShortcut(std::move(success), std::move(fail));
}
bool OrvaneSdk::IsSupportCommonUse() { return sdk && sdk->IsSupportCommonUse(); }
void OrvaneSdk::AddCommonUse(Action success, Action fail) {
    if (sdk) sdk->AddCommonUse(std::move(success), std::move(fail));
}
bool OrvaneSdk::IsEnterFromSidebar() { return sdk && sdk->IsEnterFromSidebar(); }
bool OrvaneSdk::IsSupportSidebar() { return sdk && sdk->IsSupportSidebar(); }
void OrvaneSdk::NavigateToSidebar(Action success, StrCallback fail) {
    if (sdk) sdk->NavigateToSidebar(std::move(success), std::move(fail));
}
void OrvaneSdk::GetRankData(const std::string& rankData, StrCallback success, StrCallback fail) {
    if (sdk) sdk->GetRankData(rankData, std::move(success), std::move(fail));
}
std::vector<RankEntry> OrvaneSdk::ConvertToRankData(const std::vector<RankEntry>& list) {
    std::vector<RankEntry> out;
    out.reserve(list.size());
    // Keeps the order and length of the list and copies four fields by position. A change to the
    // field order of RankEntry must be matched here, and a field added to it would not be carried
    // over by itself. An empty list gives an empty result.
    for (const RankEntry& e : list) out.push_back(RankEntry{e.rankId, e.score, e.extra, e.userId});
    return out;
}
void OrvaneSdk::UploadUserRankData(double upScore, Action success, StrCallback fail) {
    if (sdk) sdk->UploadUserRankData(upScore, std::move(success), std::move(fail));
}
void OrvaneSdk::SetImRankData(const std::string& data, Callback<bool, const std::string&> result) {
    if (sdk) sdk->SetImRankData(data, std::move(result));
}
void OrvaneSdk::ShowImRankList(const std::string& info, Callback<bool, const std::string&> result) {
    if (sdk) sdk->ShowImRankList(info, std::move(result));
}
void OrvaneSdk::MPush_ReqItems(const std::string& planId, int count, StrCallback success, StrCallback fail) {
    if (sdk) sdk->MPush_ReqItems(planId, count, std::move(success), std::move(fail));
}
void OrvaneSdk::MPush_ClickItem(const std::string& content, StrCallback success, StrCallback fail) {
    if (sdk) sdk->MPush_ClickItem(content, std::move(success), std::move(fail));
}
void OrvaneSdk::VantorApi_User(const std::string& route, const std::string& body, StrCallback response,
                               StrCallback fail) {
    if (sdk) sdk->VantorApi_User(route, body, std::move(response), std::move(fail));
}
bool OrvaneSdk::GetSpecialGameSwitch() { return sdk && sdk->GetSpecialGameSwitch(); }
void OrvaneSdk::GetFeatureWhitelist(StrCallback success, StrCallback fail) {
    if (sdk) sdk->GetFeatureWhitelist(std::move(success), std::move(fail));
}
void OrvaneSdk::GetSubsidyInfo(StrCallback success, StrCallback fail) {
    if (sdk) sdk->GetSubsidyInfo(std::move(success), std::move(fail));
}
void OrvaneSdk::StartSnapshot(Action success, StrCallback fail) {
    if (sdk) sdk->StartSnapshot(std::move(success), std::move(fail));
}
void OrvaneSdk::LoadSnapshot(StrCallback success, StrCallback fail) {
    if (sdk) sdk->LoadSnapshot(std::move(success), std::move(fail));
}
void OrvaneSdk::SaveSnapshot(const std::string& data, Action success, StrCallback fail) {
    if (sdk) sdk->SaveSnapshot(data, std::move(success), std::move(fail));
}
bool OrvaneSdk::IsRequirePushPermission() { return sdk && sdk->IsRequirePushPermission(); }
void OrvaneSdk::OpenPush() {
    if (sdk) sdk->OpenPush();
}
// An empty string is also the answer when no implementation is bound, so it cannot serve as proof
// that the key was looked up. GetCrossRewardMessage and GetAssetPath share this rule.
std::string OrvaneSdk::GetPushRewardMessage(const std::string& key) {
    return sdk ? sdk->GetPushRewardMessage(key) : std::string();
}
std::vector<std::string> OrvaneSdk::GetCrossList(int type, int count) {
    return sdk ? sdk->GetCrossList(type, count) : std::vector<std::string>{};
}
void OrvaneSdk::CrossAction(const std::string& action, const std::string& info, const std::string& sceneId) {
    if (sdk) sdk->CrossAction(action, info, sceneId);
}
std::string OrvaneSdk::GetCrossRewardMessage(const std::string& key) {
    return sdk ? sdk->GetCrossRewardMessage(key) : std::string();
}
bool OrvaneSdk::IsAvailableNewVersion() { return sdk && sdk->IsAvailableNewVersion(); }
void OrvaneSdk::StartUpdateNewVersion() {
    if (sdk) sdk->StartUpdateNewVersion();
}
void OrvaneSdk::PlayMiniGameBgm(const std::string& url) {
    if (sdk) sdk->PlayMiniGameBgm(url);
}
void OrvaneSdk::StopMiniGameBgm() {
    if (sdk) sdk->StopMiniGameBgm();
}
// There is no failure callback, and onData does not run at all without an implementation. The same
// holds for result in RequestAssetDelivery.
void OrvaneSdk::GetGameJson(const std::string& matchVersion, StrCallback onData) {
    if (sdk) sdk->GetGameJson(matchVersion, std::move(onData));
}
void OrvaneSdk::RequestAssetDelivery(const std::string& packName,
                                     Callback<const std::string&, const std::string&> result) {
    if (sdk) sdk->RequestAssetDelivery(packName, std::move(result));
}
std::string OrvaneSdk::GetAssetPath(const std::string& packName) {
    return sdk ? sdk->GetAssetPath(packName) : std::string();
}
void OrvaneSdk::RemovePack(const std::string& packName) {
    if (sdk) sdk->RemovePack(packName);
}
void OrvaneSdk::CancelPack(const std::string& packName) {
    if (sdk) sdk->CancelPack(packName);
}
// Both file lists are empty without an implementation, so callers can loop over the result without
// a check.
std::vector<std::string> OrvaneSdk::GetAAAndroidBundleFiles() {
    return sdk ? sdk->GetAAAndroidBundleFiles() : std::vector<std::string>{};
}
std::vector<std::string> OrvaneSdk::GetAndroidAssetsFiles(const std::string& dir) {
    return sdk ? sdk->GetAndroidAssetsFiles(dir) : std::vector<std::string>{};
}

}  // namespace rs
