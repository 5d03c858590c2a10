#include "sdk/net/x_http_client.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "sdk/net/utf8_text.h"

namespace rs {
namespace {

HttpTransferRequest makeRequest(bool post, const std::string& url, const std::string& body, const HttpHeaders& header,
                                int timeOutMs) {
    HttpTransferRequest r;
    r.post = post;
    r.url = url;
    r.body = body;
    r.headers.assign(header.begin(), header.end());
    r.timeoutMs = timeOutMs;
    return r;
}

int secondsToMs(int timeOut) { return timeOut >= 1 ? (timeOut > 86400 ? 86400 : timeOut) * 1000 : 0; }

XHttpClient::Reply judge(HttpTransferReply t) {
    XHttpClient::Reply r;
    if (!t.answered) {
        r.error = t.error.empty() ? "no answer" : t.error;
    } else if (t.status < 200 || t.status > 299) {
        r.error = "HTTP " + std::to_string(t.status) + (t.reason.empty() ? "" : " " + t.reason);
    } else if (!isUtf8(t.body)) {
        r.error = "response body is not UTF-8 text";
    } else {
        r.ok = true;
    }
    if (!r.ok) t.body.clear();
    r.transfer = std::move(t);
    return r;
}

}  // namespace

std::string urlForLog(std::string_view url) {
    size_t scheme = url.find("://");
    size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    size_t end = url.find_first_of("?#", hostStart);
    std::string_view kept = url.substr(0, end);
    // user:password@host
    size_t pathStart = kept.find('/', hostStart);
    size_t at = kept.substr(0, pathStart).rfind('@');
    std::string out;
    if (at != std::string_view::npos && at >= hostStart) out = std::string(kept.substr(0, hostStart)) + std::string(kept.substr(at + 1));
    else out = std::string(kept);
    for (char& c : out)
        if (c < 0x20 || c > 0x7e) c = '?';
    return out;
}

XHttpClient& XHttpClient::CreateInstance(eng::World& world, const HttpLimits& limits) {
    eng::SceneObject& obj = world.create(kObjectName);
    world.dontDestroyOnLoad(obj);
    XHttpClient& client = obj.addComponent<XHttpClient>();
    client.setLimits(limits);
    return client;
}

namespace {
std::vector<XHttpClient*>& liveClients() {
    static std::vector<XHttpClient*> clients;
    return clients;
}
}  // namespace

XHttpClient::XHttpClient() : state_(std::make_shared<State>(HttpLimits{})) { liveClients().push_back(this); }
XHttpClient::XHttpClient(const XHttpClient& o)
    : eng::ComponentT<XHttpClient>(o), state_(std::make_shared<State>(o.limits())) {
    liveClients().push_back(this);
}
XHttpClient::~XHttpClient() { std::erase(liveClients(), this); }

const std::vector<XHttpClient*>& XHttpClient::All() { return liveClients(); }

void XHttpClient::onUpdate() { state_->transport.poll(); }

void XHttpClient::send(HttpTransferRequest req, Callback<const Reply&> done) {
    ++state_->counts.sent;
    ++state_->counts.inFlight;
    startRoutine(request(state_, std::move(req), std::move(done)));
}

eng::Task XHttpClient::request(std::shared_ptr<State> state, HttpTransferRequest req, Callback<const Reply&> done) {
    const std::string what = std::string(req.post ? "POST " : "GET ") + urlForLog(req.url);
    State* s = state.get();
    const HttpTransport::Id id = s->transport.start(std::move(req));
    // A routine stopped before its transfer ended (its object went) takes
    // the transfer with it; no callback runs.
    struct Abandon {
        State* s;
        HttpTransport::Id id;
        bool armed = true;
        ~Abandon() {
            if (!armed) return;
            s->transport.cancel(id);
            --s->counts.inFlight;
        }
    } abandon{s, id};
    // Even a request refused at once answers on a later frame, never inside the call.
    co_await eng::nextFrame();
    co_await eng::until([s, id] { return s->transport.finished(id); });
    abandon.armed = false;
    Reply r = judge(*s->transport.take(id));
    --s->counts.inFlight;
    if (r.ok) {
        ++s->counts.succeeded;
    } else {
        ++s->counts.failed;
        eng::Log::warn("[XHttpClient] " + what + " failed: " + r.error);
    }
    // Last: a callback may destroy the client.
    if (done) done(r);
}

void XHttpClient::Get(const std::string& url, Callback<const HttpGetSuccessResult&> success,
                      Callback<const std::string&> fail, const HttpHeaders& header, int timeOut) {
    GetMs(url, std::move(success), std::move(fail), header, secondsToMs(timeOut));
}

void XHttpClient::Post(const std::string& url, const std::string& postData,
                       Callback<const HttpPostSuccessResult&> success, Callback<const std::string&> fail,
                       const HttpHeaders& header, int timeOut) {
    PostMs(url, postData, std::move(success), std::move(fail), header, secondsToMs(timeOut));
}

namespace {

// The two success records differ only in the name of their status field.
template <class Result, auto StatusField>
Callback<const XHttpClient::Reply&> deliver(Callback<const Result&> success, Callback<const std::string&> fail) {
    return [success = std::move(success), fail = std::move(fail)](const XHttpClient::Reply& r) {
        if (!r.ok) return invokeIf(fail, r.error);
        Result result;
        result.Data = r.transfer.body;
        result.Header = HttpHeaders(r.transfer.headers.begin(), r.transfer.headers.end());
        result.*StatusField = r.transfer.status;
        invokeIf(success, result);
    };
}

}  // namespace

void XHttpClient::GetMs(const std::string& url, Callback<const HttpGetSuccessResult&> success,
                        Callback<const std::string&> fail, const HttpHeaders& header, int timeOutMs) {
    send(makeRequest(false, url, {}, header, timeOutMs),
         deliver<HttpGetSuccessResult, &HttpGetSuccessResult::StatusCode>(std::move(success), std::move(fail)));
}

void XHttpClient::PostMs(const std::string& url, const std::string& postData,
                         Callback<const HttpPostSuccessResult&> success, Callback<const std::string&> fail,
                         const HttpHeaders& header, int timeOutMs) {
    send(makeRequest(true, url, postData, header, timeOutMs),
         deliver<HttpPostSuccessResult, &HttpPostSuccessResult::StateCode>(std::move(success), std::move(fail)));
}

XHttpClientHandle::XHttpClientHandle(eng::World& world, const HttpLimits& limits)
    : client_(&XHttpClient::CreateInstance(world, limits)) {}

void XHttpClientHandle::Get(const std::string& url, Callback<const HttpGetSuccessResult&> success,
                            Callback<const std::string&> fail, const HttpHeaders& header, int timeOut) {
    if (XHttpClient* c = client_.get()) c->Get(url, std::move(success), std::move(fail), header, timeOut);
    else invokeIf(fail, std::string("the HTTP client is gone"));
}

void XHttpClientHandle::Post(const std::string& url, const std::string& postData,
                             Callback<const HttpPostSuccessResult&> success, Callback<const std::string&> fail,
                             const HttpHeaders& header, int timeOut) {
    if (XHttpClient* c = client_.get()) c->Post(url, postData, std::move(success), std::move(fail), header, timeOut);
    else invokeIf(fail, std::string("the HTTP client is gone"));
}

}  // namespace rs
