#include "sdk/net/net_servers.h"

#include "engine/assets/asset_db.h"
#include "engine/services/log.h"

namespace rs {
namespace {

void bad(const std::string& asset, const char* field, const std::string& expected) {
    eng::Log::error(asset + ": " + field + " must be " + expected + "; keeping the default");
}

void readUrl(const eng::Json& f, const char* key, std::string& out, const std::string& asset) {
    auto it = f.find(key);
    if (it == f.end()) return;
    if (it->is_string() && isHttpUrl(it->get<std::string>())) out = it->get<std::string>();
    else bad(asset, key, "empty or an http:// or https:// address");
}

}  // namespace

bool isHttpUrl(const std::string& t) {
    if (t.empty()) return true;
    size_t host = t.starts_with("http://") ? 7 : t.starts_with("https://") ? 8 : 0;
    if (host == 0 || host >= t.size() || t[host] == '/') return false;
    for (char c : t)
        if (c <= 0x20 || c >= 0x7f) return false;
    return true;
}

void NetServersAsset::read(const eng::Json& f, eng::AssetDb&) {
    readUrl(f, "miniGameServerInfo", addresses.miniGame, name());
    readUrl(f, "appServerInfo", addresses.app, name());
    readUrl(f, "oldServerInfo", addresses.old, name());
    if (auto it = f.find("dateSites"); it != f.end()) {
        std::vector<std::string> sites;
        bool ok = it->is_array();
        for (const eng::Json& s : ok ? *it : eng::Json::array()) {
            ok = ok && s.is_string() && !s.get<std::string>().empty() && isHttpUrl(s.get<std::string>());
            if (ok) sites.push_back(s.get<std::string>());
        }
        if (ok) addresses.dateSites = std::move(sites);
        else bad(name(), "dateSites", "a list of http:// or https:// addresses");
    }
    if (auto it = f.find("timeOutSeconds"); it != f.end()) {
        int t = eng::jsonGet<int>(f, "timeOutSeconds", 0);
        if (t >= 1 && t <= kMaxTimeOutSeconds) addresses.timeOutSeconds = t;
        else bad(name(), "timeOutSeconds", "a whole number of seconds from 1 to " + std::to_string(kMaxTimeOutSeconds));
    }
    if (auto it = f.find("askAtStart"); it != f.end()) {
        if (it->is_boolean()) askAtStart = it->get<bool>();
        else bad(name(), "askAtStart", "true or false");
    }
}

NetSettings netSettings(const eng::AssetDb* db, const std::string& everyServer) {
    NetSettings s;
    if (const NetServersAsset* a = db ? db->get<NetServersAsset>(NetServersAsset::kAssetName) : nullptr) {
        s.addresses = a->addresses;
        s.askAtStart = a->askAtStart;
    }
    if (!everyServer.empty()) {
        s.addresses.miniGame = s.addresses.app = s.addresses.old = everyServer;
        std::string root = everyServer;
        if (root.back() != '/') root += '/';
        s.addresses.dateSites = {root};
    }
    return s;
}

}  // namespace rs
