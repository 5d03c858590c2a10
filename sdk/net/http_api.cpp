/*
 * Asks one server after another for the time and the client's address. GetNTP and GetIp are thin
 * wrappers over GetServerInfo, which builds the address queue and gives it to TryGetServerInfo;
 * that sends one request, has interpret() read the answer, and calls itself again for the next
 * address on failure. The pending callbacks hold only a weak reference, so once the last owner
 * lets go of the object, a running query ends without calling back.
 */
#include "sdk/net/http_api.h"

#include "engine/services/log.h"
#include "sdk/net/x_http_client.h"
#include "sdk/sdk_log.h"

namespace rs {
namespace {

// Strips every trailing slash of the host, since the paths begin with one: "host//" and "/info"
// give "host/info".
std::string joinUrl(std::string base, const char* path) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + path;
}

// Bodies go to the debug log only in part: they can be large.
std::string logExcerpt(const std::string& body) { return body.size() <= 200 ? body : body.substr(0, 200) + "..."; }

// An envelope's data, or why there is none.
template <class Envelope>
ServerInfoRead fromEnvelope(const std::string& body, bool (*reader)(std::string_view, Envelope&, std::string&),
                            const char* noData) {
    ServerInfoRead read;
    Envelope e;
    // The reader has put its own reason into read.error, and read.info stays empty, which is what
    // marks a failure for the caller.
    if (!reader(body, e, read.error)) return read;
    if (!e.data) read.error = noData;
    else read.info = std::move(e.data);
    return read;
}

}  // namespace

std::shared_ptr<HttpApi> HttpApi::Create(HttpGetFn get, ServerAddresses addresses, std::function<bool()> isSeaApp) {
    // The constructor is private, so std::make_shared cannot reach it. A shared owner is required
    // because TryGetServerInfo relies on weak_from_this().
    return std::shared_ptr<HttpApi>(new HttpApi(std::move(get), std::move(addresses), std::move(isSeaApp)));
}

HttpApi::HttpApi(HttpGetFn get, ServerAddresses addresses, std::function<bool()> isSeaApp)
    : get_(std::move(get)), addresses_(std::move(addresses)), isSeaApp_(std::move(isSeaApp)) {}

std::deque<HttpApi::Address> HttpApi::queue(bool isSea) const {
    std::deque<Address> q;
    if (isSea) {
        // Date sites are asked exactly as configured, with no path added, and the publisher's
        // hosts are never mixed in.
        for (const std::string& site : addresses_.dateSites)
            if (!site.empty()) q.push_back({Kind::Date, site});
        return q;
    }
    if (!addresses_.miniGame.empty()) q.push_back({Kind::MiniGame, joinUrl(addresses_.miniGame, kMiniGamePath)});
    if (!addresses_.app.empty()) q.push_back({Kind::App, joinUrl(addresses_.app, kAppPath)});
    if (!addresses_.old.empty()) q.push_back({Kind::Old, joinUrl(addresses_.old, kOldPath)});
    return q;
}

std::vector<std::string> HttpApi::queueUrls(bool isSea) const {
    std::vector<std::string> urls;
    for (const Address& a : queue(isSea)) urls.push_back(a.url);
    return urls;
}

void HttpApi::GetServerInfo(Callback<const ServerInfo&> success, Callback<const std::string&> fail) {
    SdkLog::Log("[HttpApi] GetServerInfo..");
    // Asked once per query, so all fallbacks of that query come from the same list. Without an
    // isSeaApp function the build counts as not overseas.
    const bool isSea = isSeaApp_ && isSeaApp_();
    TryGetServerInfo(std::make_shared<std::deque<Address>>(queue(isSea)), "", std::move(success), std::move(fail));
}

void HttpApi::TryGetServerInfo(std::shared_ptr<std::deque<Address>> q, std::string error,
                               Callback<const ServerInfo&> success, Callback<const std::string&> fail) {
    // End of the chain: `error` holds the reason of the last address tried, and it is still empty
    // when the queue had nothing in it from the start.
    if (q->empty()) {
        invokeIf(fail, error.empty() ? std::string("no server-info address configured") : error);
        return;
    }
    // Copied, because pop_front() destroys the element and the callbacks below need the address
    // later.
    const Address a = q->front();
    q->pop_front();
    std::weak_ptr<HttpApi> weak = weak_from_this();
    // Serves both as the transport's failure callback and as the way on after an unreadable
    // answer. The queue is shared, so the next attempt sees the addresses already taken off.
    auto next = [weak, q, success, fail](const std::string& why) {
        if (auto self = weak.lock()) self->TryGetServerInfo(q, why, success, fail);
    };
    get_(
        a.url,
        [weak, a, next, success](const HttpGetSuccessResult& r) {
            auto self = weak.lock();
            if (!self) return;
            SdkLog::Log("TryGetServerInfo code=" + std::to_string(r.StatusCode) + ", data=" + logExcerpt(r.Data));
            ServerInfoRead read = self->interpret(a, r);
            if (!read.info) {
                // The transfer itself went well, so the client logged nothing.
                eng::Log::warn("[HttpApi] " + urlForLog(a.url) + " gave no server info: " + read.error);
                return next(read.error);
            }
            // Cached before the callback runs, so a GetIp made from inside `success` already finds
            // the address.
            self->cache(*read.info);
            invokeIf(success, *read.info);
        },
        next, {}, addresses_.timeOutSeconds);
}

ServerInfoRead HttpApi::interpret(const Address& a, const HttpGetSuccessResult& r) {
    ServerInfoRead read;
    // Must come before the check for an empty body: only the headers matter here, and a page
    // without a body still gives the time.
    if (a.kind == Kind::Date) return readServerInfoFromDate(r.Header);
    if (r.Data.empty()) {
        read.error = a.url + " 域名出错了";
        return read;
    }
    switch (a.kind) {
        case Kind::MiniGame: return fromEnvelope<MiniServerInfoResult>(r.Data, readMiniServerInfoResult, "MiniServerInfoResult.data为空");
        case Kind::App: return fromEnvelope<AppServerInfoResult>(r.Data, readAppServerInfoResult, "AppServerInfoResult.data为空");
        case Kind::Old: return readOldServerInfo(r.Data);
        case Kind::Date: break;
    }
    return read;
}

void HttpApi::cache(const ServerInfo& info) {
    // An answer without an address must not wipe out one learned earlier.
    if (info.clientIp.empty()) return;
    hasCacheIp = true;
    ip = info.clientIp;
}

void HttpApi::GetNTP(Callback<int64_t> success, Callback<const std::string&> fail) {
    GetServerInfo([success](const ServerInfo& info) { invokeIf(success, info.serverTimeSeconds); }, std::move(fail));
}

void HttpApi::GetIp(Callback<const std::string&> success, Callback<const std::string&> fail) {
    // The cache is looked at first. If a server succeeds but names no address, the caller gets ""
    // as a success and nothing is cached, so the next call asks again.
    if (hasCacheIp) return invokeIf(success, ip);
    // The overseas sources carry no address.
    if (isSeaApp_ && isSeaApp_()) return invokeIf(success, std::string());
    GetServerInfo([success](const ServerInfo& info) { invokeIf(success, info.clientIp); }, std::move(fail));
}

}  // namespace rs
