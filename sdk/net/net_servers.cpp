/*
 * Checks the configured server addresses and builds the settings the network services start from.
 * read() fills the asset from its JSON, reporting misfits as data issues; netSettings() later
 * copies that asset, or the defaults, and lays the single-server override on top. Both the single
 * addresses and the date sites pass through urlValue(), which adds a length cap to isHttpUrl().
 */
#include "sdk/net/net_servers.h"

#include "engine/assets/asset_db.h"
#include "engine/services/data_check.h"

namespace rs {
namespace {

constexpr size_t kMaxUrlBytes = 2000;
constexpr size_t kMaxDateSites = 16;
constexpr const char* kUrlExpected = "empty or an http:// or https:// address of at most 2000 bytes";

bool urlValue(const eng::Json& v, bool allowEmpty) {
    if (!v.is_string()) return false;
    const std::string& t = v.get_ref<const std::string&>();
    // isHttpUrl() accepts an empty text, so a place that needs a real address has to rule it out
    // here.
    return t.size() <= kMaxUrlBytes && (allowEmpty || !t.empty()) && isHttpUrl(t);
}

void readUrl(const eng::DataReader& r, const char* key, std::string& out) {
    if (!r.has(key)) return;
    const eng::Json& v = r.json()[key];
    if (urlValue(v, true)) out = v.get<std::string>();
    else r.issue(key, kUrlExpected, &v);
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
    const eng::DataReader r(f);
    readUrl(r, "miniGameServerInfo", addresses.miniGame);
    readUrl(r, "appServerInfo", addresses.app);
    readUrl(r, "oldServerInfo", addresses.old);
    if (r.has("dateSites")) {
        std::vector<std::string> sites;
        bool ok = true;
        for (const eng::DataReader& site : r.list("dateSites", 0, kMaxDateSites)) {
            if (urlValue(site.json(), false)) {
                sites.push_back(site.json().get<std::string>());
            } else {
                eng::dataIssue(site.path(), "an http:// or https:// address", eng::describeJson(site.json()));
                ok = false;
            }
        }
        // `ok` covers only the entries' addresses, so type and count are tested on the raw JSON:
        // 17 sites or one bad entry keep the default list.
        if (ok && r.json()["dateSites"].is_array() && r.json()["dateSites"].size() <= kMaxDateSites)
            addresses.dateSites = std::move(sites);
    }
    addresses.timeOutSeconds = r.get<int>("timeOutSeconds", addresses.timeOutSeconds, 1, kMaxTimeOutSeconds);
    askAtStart = r.get<bool>("askAtStart", askAtStart);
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
