#pragma once
// The SDK layer's HTTP client: a component on a persistent scene object
// "XHttpClient". Each request is a routine that resumes on a later frame once
// its transfer finished; the component moves the transfers along in its
// update, so no frame ever waits on the network and every callback runs on
// the main loop.
//
//   XHttpClient& http = XHttpClient::CreateInstance(world);
//   http.Get(url, [](const HttpGetSuccessResult& r) { ... }, [](const std::string& why) { ... });
//
// success gets a 2xx answer whose body is UTF-8 text; everything else (no
// answer, an error status, an answer over the limits, a body that is not
// text) reaches fail with a readable reason and one warning in the log.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "sdk/net/http_client.h"
#include "sdk/net/http_transport.h"

namespace eng {
class World;
}

namespace rs {

class XHttpClient : public eng::ComponentT<XHttpClient> {
public:
    static constexpr const char* kObjectName = "XHttpClient";

    // A new persistent object carrying a client. Every caller that wants a
    // client of its own calls this.
    static XHttpClient& CreateInstance(eng::World& world, const HttpLimits& limits = {});

    XHttpClient();
    XHttpClient(const XHttpClient& o);  // a copy starts with no transfers
    ~XHttpClient() override;

    // `timeOut` in whole seconds; below 1 keeps the transport's default.
    void Get(const std::string& url, Callback<const HttpGetSuccessResult&> success, Callback<const std::string&> fail,
             const HttpHeaders& header = {}, int timeOut = 0);
    void Post(const std::string& url, const std::string& postData, Callback<const HttpPostSuccessResult&> success,
              Callback<const std::string&> fail, const HttpHeaders& header = {}, int timeOut = 0);
    // The same with the time-out in milliseconds (0: the default).
    void GetMs(const std::string& url, Callback<const HttpGetSuccessResult&> success, Callback<const std::string&> fail,
               const HttpHeaders& header, int timeOutMs);
    void PostMs(const std::string& url, const std::string& postData, Callback<const HttpPostSuccessResult&> success,
                Callback<const std::string&> fail, const HttpHeaders& header, int timeOutMs);

    // For requests sent from now on.
    void setLimits(const HttpLimits& limits) { state_->transport.setLimits(limits); }
    const HttpLimits& limits() const { return state_->transport.limits(); }

    struct Counts {
        int sent = 0, succeeded = 0, failed = 0;
        int inFlight = 0;  // sent, callbacks not yet run
    };
    const Counts& counts() const { return state_->counts; }

    // Blocks up to `ms` for network activity (true when some came): for
    // tools, tests and the headless loop between frames, never inside one.
    bool waitForActivity(int ms) { return state_->transport.waitForActivity(ms); }
    // A transfer is on the wire.
    bool busy() const { return state_->transport.running() > 0; }
    // Every client alive in the process, of any world: the headless loop asks
    // after every frame, where a scan of the scene's components cost more
    // than the frame.
    static const std::vector<XHttpClient*>& All();

    void onUpdate() override;

    // A finished request, judged.
    struct Reply {
        bool ok = false;
        HttpTransferReply transfer;
        std::string error;
    };

private:
    // Shared with the request routines, which may outlive the component by a
    // moment when its object is destroyed.
    struct State {
        explicit State(const HttpLimits& limits) : transport(limits) {}
        HttpTransport transport;
        Counts counts;
    };
    static eng::Task request(std::shared_ptr<State> state, HttpTransferRequest req, Callback<const Reply&> done);
    void send(HttpTransferRequest req, Callback<const Reply&> done);

    std::shared_ptr<State> state_;
};

// An answer's URL for the log: scheme, host and path, without user
// information, query or fragment (they may carry secrets).
std::string urlForLog(std::string_view url);

// The HttpClient seam of the facade, backed by an XHttpClient component it
// made in `world`. Requests after the component is gone fail at once.
class XHttpClientHandle : public HttpClient {
public:
    explicit XHttpClientHandle(eng::World& world, const HttpLimits& limits = {});
    void Get(const std::string& url, Callback<const HttpGetSuccessResult&> success, Callback<const std::string&> fail,
             const HttpHeaders& header, int timeOut) override;
    void Post(const std::string& url, const std::string& postData, Callback<const HttpPostSuccessResult&> success,
              Callback<const std::string&> fail, const HttpHeaders& header, int timeOut) override;
    XHttpClient* client() const { return client_.get(); }

private:
    eng::Ref<XHttpClient> client_;
};

}  // namespace rs
