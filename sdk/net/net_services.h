#pragma once
// Plugs the network services into the SDK facade: every HTTP client the
// facade or a channel makes is an XHttpClient, the facade's server time and
// address come from HttpApi over the configured servers (its GETs go
// through the facade's HttpGet), and a channel without a server archive
// gets the local one over the preference store.
//
//   installNetServices(netSettings(world.assets(), options.netServer));
//   ...                                   // the SDK layer makes the facade
//   world.create("ServerInfoProbe").addComponent<ServerInfoProbe>();
//
// Install before the facade is made; the factories are process-wide.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/services/json.h"
#include "sdk/net/net_servers.h"

namespace rs {

class OrvaneSdk;

void installNetServices(const NetSettings& settings);
// Takes the factories out again (tests).
void uninstallNetServices();

// Headless runs outrun the network. Between two frames, while a request of
// `world` is on the wire, waits up to `seconds` of real time for it,
// returning as soon as some answer moves, so answers arrive after the game
// time they would take in play. Returns at once when nothing is on the wire.
void waitForNetwork(eng::World& world, double seconds);

// The server-info service a facade made while installed, if any.
class HttpApi;
HttpApi* netServerInfo(OrvaneSdk& sdk);

// Asks the server time and address once, on its first frame, through the
// facade (made then if nothing made it before), and keeps the outcome for
// the automation report. The game plays on whatever the answer.
class ServerInfoProbe : public eng::ComponentT<ServerInfoProbe> {
public:
    enum class State { Waiting, Asking, Obtained, Failed, NoService };
    static const char* stateName(State s);

    State state = State::Waiting;
    std::optional<ServerInfo> info;
    std::string error;
    // Called once with the outcome.
    std::function<void(const ServerInfoProbe&)> onFinished;

    void onUpdate() override;
    // {"state", "clientIp", "serverTimeSeconds", "serverTimeMillis", "error",
    //  "addresses", "requests": {"sent", "succeeded", "failed", "inFlight"}}
    eng::Json report() const;

private:
    void finish(State s);
};

}  // namespace rs
