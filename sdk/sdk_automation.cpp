/*
 * Builds a JSON snapshot of the SDK layer for the automation report. The channel name comes from
 * OrvaneSdk, the login part from OrvaneManager and the Pell channel, and the message lists from
 * the trace kept by PellSDKManager. Without an OrvaneSdk the result is null; the other sources are
 * optional, and a missing one gives default values or leaves its key out.
 */
#include "sdk/sdk_automation.h"

#include "engine/scene/world.h"
#include "sdk/ads/orvane_manager.h"
#include "sdk/orvane_sdk.h"
#include "sdk/pell/desktop/desktop_pell_host.h"
#include "sdk/pell/pell_sdk.h"
#include "sdk/pell/pell_sdk_manager.h"

namespace rs {
namespace {

const char* stateName(OrvaneManager::LoginState s) {
    switch (s) {
        case OrvaneManager::LoginState::NotStarted: return "notStarted";
        case OrvaneManager::LoginState::Pending: return "pending";
        case OrvaneManager::LoginState::LoggedIn: return "loggedIn";
        case OrvaneManager::LoginState::Retrying: return "retrying";
    }
    // Reached for a value that none of the cases names. The switch has no default, so compilers
    // can warn when a new state is not handled.
    return "?";
}

}  // namespace

eng::Json SdkAutomation::report(const eng::World& world) {
    OrvaneSdk* sdk = OrvaneSdk::Current();
    if (!sdk) return nullptr;
    eng::Json out = eng::Json::object();
    out["channel"] = appChannelName(sdk->Channel());
    eng::Json login = eng::Json::object();
    OrvaneManager* m = OrvaneManager::Instance.get();
    login["state"] = m ? stateName(m->loginState()) : "notStarted";
    const PellSdk* pell = dynamic_cast<const PellSdk*>(sdk->sdk.get());
    // The cast gives null when the active channel is not a PellSdk. The id is then reported as
    // JSON null, as it is while IsLogin is false.
    login["userId"] = pell && OrvaneManager::IsLogin ? eng::Json(pell->loginUserId()) : eng::Json(nullptr);
    login["attempts"] = m ? m->loginAttempts() : 0;
    out["login"] = std::move(login);
    eng::Json sent = eng::Json::array(), received = eng::Json::array();
    if (const PellSDKManager* pm = PellSDKManager::Current()) {
        // This key exists only when there is a manager, and its value is "" until the interface is
        // first used. The sent and received arrays are written either way, empty if there is no
        // trace.
        out["interface"] = pm->interfaceKind();
        for (const auto& s : pm->trace.sent) sent.push_back({{"t", s.t}, {"code", s.code}, {"payload", s.payload}});
        for (const auto& r : pm->trace.received)
            received.push_back({{"t", r.t}, {"text", r.text}, {"handedTo", r.handedTo}});
    }
    out["sent"] = std::move(sent);
    out["received"] = std::move(received);
    if (const DesktopPellHost* host = world.findFirst<DesktopPellHost>(true)) out["host"] = host->report();
    return out;
}

}  // namespace rs
