#pragma once
// Where the network services go: the data asset "NetServers" (deployment
// settings, data/assets/net_servers.json) and what the game makes of it.
//
//   [{"type": "NetServersAsset", "name": "NetServers",
//     "miniGameServerInfo": "https://...", "appServerInfo": "https://...",
//     "oldServerInfo": "http://...", "dateSites": ["https://..."],
//     "timeOutSeconds": 60, "askAtStart": true}]
//
// An address is empty (left out) or an http:// or https:// URL; there are at
// most 16 date sites.
#include <string>

#include "engine/assets/asset.h"
#include "sdk/net/http_api.h"

namespace eng {
class AssetDb;
}

namespace rs {

class NetServersAsset : public eng::Asset {
public:
    static constexpr const char* kAssetName = "NetServers";
    static constexpr int kMaxTimeOutSeconds = 600;

    ServerAddresses addresses;
    // Ask the server time and address once when the game starts.
    bool askAtStart = true;

    // A field that does not fit is a data issue naming it (a damaged file
    // stops the start) and keeps its default.
    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

struct NetSettings {
    ServerAddresses addresses;
    bool askAtStart = true;
};

// The settings of `db`'s NetServers asset (the built-in defaults without
// one). A non-empty `everyServer` replaces every address with that one
// server: tests and players point the whole service at a host of theirs.
NetSettings netSettings(const eng::AssetDb* db, const std::string& everyServer = "");

// Empty, or an http:// or https:// URL with a host.
bool isHttpUrl(const std::string& text);

}  // namespace rs
