/*
 * Connects the HTTP client, local archive and server-info service to the SDK facade through its
 * static factories, and offers two users of them: a wait for headless runs and a probe component.
 * The probe's request goes from HttpApi through the facade's HttpGet, and its outcome comes back
 * by callback. Those callbacks hold Refs and test them before use, since the facade or probe may
 * be gone by then.
 */
#include "sdk/net/net_services.h"

#include <algorithm>
#include <vector>

#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "sdk/archive/local_host_cloud_archive_server.h"
#include "sdk/net/http_api.h"
#include "sdk/net/x_http_client.h"
#include "sdk/orvane_sdk.h"

namespace rs {

void installNetServices(const NetSettings& settings) {
    OrvaneSdk::httpClientFactory = [](eng::World& w) { return std::make_unique<XHttpClientHandle>(w); };
    OrvaneSdk::cloudArchiveFactory = [](eng::World& w) { return std::make_shared<LocalCloudArchiveBackend>(w); };
    // Copied so that the factory, which outlives this call, does not refer to the caller's
    // settings.
    const ServerAddresses addresses = settings.addresses;
    OrvaneSdk::serverInfoFactory = [addresses](OrvaneSdk& sdk) -> std::shared_ptr<ServerInfoSource> {
        eng::Ref<OrvaneSdk> ref(&sdk);
        auto get = [ref](const std::string& url, Callback<const HttpGetSuccessResult&> success,
                         Callback<const std::string&> fail, const HttpHeaders& header, int timeOut) {
            if (OrvaneSdk* s = ref.get()) s->HttpGet(url, std::move(success), std::move(fail), header, timeOut);
            else invokeIf(fail, std::string("the SDK facade is gone"));
        };
        // Asked at each call rather than fixed here, so the answer follows the facade's present
        // state.
        auto isSea = [ref] {
            OrvaneSdk* s = ref.get();
            return s && s->IsSeaApp();
        };
        return HttpApi::Create(get, addresses, isSea);
    };
}

void uninstallNetServices() {
    OrvaneSdk::httpClientFactory = nullptr;
    OrvaneSdk::cloudArchiveFactory = nullptr;
    OrvaneSdk::serverInfoFactory = nullptr;
}

void waitForNetwork(eng::World& world, double seconds) {
    // The shared static list makes this a function for one thread at a time.
    static std::vector<XHttpClient*> clients;  // reused: asked after every headless frame
    clients.clear();
    for (XHttpClient* c : XHttpClient::All())
        if (c->busy() && &c->world() == &world) clients.push_back(c);  // busy: it has sent, so it is placed
    if (clients.empty()) return;
    // Each client has its own sockets: share the time out between them.
    const int slice = std::max(1, int(seconds * 1000 / double(clients.size())));
    for (XHttpClient* c : clients)
        if (c->waitForActivity(slice)) return;
}

// Null when the facade has no server-info source or one of another type.
HttpApi* netServerInfo(OrvaneSdk& sdk) { return dynamic_cast<HttpApi*>(sdk.serverInfo.get()); }

const char* ServerInfoProbe::stateName(State s) {
    switch (s) {
        case State::Waiting: return "waiting";
        case State::Asking: return "asking";
        case State::Obtained: return "obtained";
        case State::Failed: return "failed";
        case State::NoService: return "noService";
    }
    return "waiting";
}

void ServerInfoProbe::onUpdate() {
    if (state != State::Waiting) return;
    HttpApi* api = netServerInfo(OrvaneSdk::Instance(world()));
    if (!api) return finish(State::NoService);
    // Set before the call: were the answer to come inside GetServerInfo(), a later assignment
    // would overwrite the final state. It also keeps the next frame from asking again.
    state = State::Asking;
    eng::Ref<ServerInfoProbe> self(this);
    api->GetServerInfo(
        [self](const ServerInfo& i) {
            if (ServerInfoProbe* p = self.get()) {
                p->info = i;
                p->finish(State::Obtained);
            }
        },
        [self](const std::string& why) {
            if (ServerInfoProbe* p = self.get()) {
                p->error = why;
                // Each failed request logged its own line; this is the outcome.
                eng::Log::info("[net] no server gave the server time and address");
                p->finish(State::Failed);
            }
        });
}

// The state changes first, so the callback sees the outcome, also through report().
void ServerInfoProbe::finish(State s) {
    state = s;
    if (onFinished) onFinished(*this);
}

eng::Json ServerInfoProbe::report() const {
    eng::Json r = eng::Json::object();
    r["state"] = stateName(state);
    if (info) {
        r["clientIp"] = info->clientIp;
        r["serverTimeSeconds"] = info->serverTimeSeconds;
        r["serverTimeMillis"] = info->serverTimeMillis;
    }
    if (!error.empty()) r["error"] = error;
    eng::Json addresses = eng::Json::array();
    // Uses Current() and tests it for null, because a report may be asked for when there is no
    // facade; the address list is then empty.
    if (OrvaneSdk* sdk = OrvaneSdk::Current(); sdk && netServerInfo(*sdk))
        for (const std::string& url : netServerInfo(*sdk)->queueUrls(sdk->IsSeaApp())) addresses.push_back(url);
    r["addresses"] = std::move(addresses);
    XHttpClient::Counts total;
    std::vector<XHttpClient*> clients;
    world().findAll(clients, true);
    // The counts are summed over the clients found in this world, so they include requests other
    // than the probe's own.
    for (const XHttpClient* c : clients) {
        total.sent += c->counts().sent;
        total.succeeded += c->counts().succeeded;
        total.failed += c->counts().failed;
        total.inFlight += c->counts().inFlight;
    }
    r["requests"] = {{"sent", total.sent}, {"succeeded", total.succeeded}, {"failed", total.failed},
                     {"inFlight", total.inFlight}};
    return r;
}

}  // namespace rs
