/*
 * Checks how the asset holding the server addresses is read from JSON, what it refuses, and how
 * netSettings turns it into the settings in use. Refusals do not come back from the read: they
 * collect in a DataCheck, which has to exist before the read starts. A refused field keeps its
 * default. The last test goes through an asset database and tries an override address and a null
 * database.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/asset_db.h"
#include "engine/services/data_check.h"
#include "sdk/net/net_servers.h"

namespace rs {
namespace {

// The database is empty and serves only as the argument that read takes; it is gone once the asset
// is returned.
NetServersAsset readAsset(const eng::Json& fields) {
    NetServersAsset a;
    eng::AssetDb db;
    a.read(fields, db);
    return a;
}

TEST(NetServers, ReadsTheAddressesAndRefusesWhatIsNotOne) {
    eng::DataCheck good;
    NetServersAsset a = readAsset(eng::Json::parse(R"({
        "miniGameServerInfo": "https://mini.example", "appServerInfo": "", "oldServerInfo": "http://127.0.0.1:9/",
        "dateSites": ["https://a.example/", "https://b.example/"], "timeOutSeconds": 5, "askAtStart": false})"));
    // The message after << is evaluated only when the check fails, so an empty issue list is not
    // indexed.
    EXPECT_TRUE(good.ok()) << good.issues()[0].text();
    EXPECT_EQ(a.addresses.miniGame, "https://mini.example");
    // An empty address is accepted for a single server, whereas an empty entry in dateSites is
    // refused in the table below.
    EXPECT_EQ(a.addresses.app, "");
    EXPECT_EQ(a.addresses.old, "http://127.0.0.1:9/");
    EXPECT_EQ(a.addresses.dateSites, (std::vector<std::string>{"https://a.example/", "https://b.example/"}));
    EXPECT_EQ(a.addresses.timeOutSeconds, 5);
    EXPECT_FALSE(a.askAtStart);

    // One site plus sixteen more makes 17, one past the limit of 16.
    std::string seventeenSites = R"({"dateSites": ["https://a/")";
    for (int i = 0; i < 16; ++i) seventeenSites += R"(,"https://a/")";
    seventeenSites += "]}";
    struct Case {
        std::string fields;
        const char* issue;
    };
    // Each row breaks exactly one field, as the loop expects exactly one issue. The values 0 and
    // 601 lie just outside 1..600, and the long host makes an address of 3007 bytes against the
    // limit of 2000.
    const Case bad[] = {
        {R"({"miniGameServerInfo": "ftp://x"})", "miniGameServerInfo: expected empty or an http"},
        {R"({"appServerInfo": 7})", "appServerInfo: expected empty or an http"},
        {R"({"oldServerInfo": "http://bad host"})", "oldServerInfo: expected"},
        {R"({"oldServerInfo": "http://)" + std::string(3000, 'a') + R"("})", "at most 2000 bytes"},
        {R"({"dateSites": "https://a.example/"})", "dateSites: expected a list of 0..16 entries"},
        {R"({"dateSites": ["https://a.example/", ""]})", "dateSites[1]: expected an http:// or https:// address"},
        {seventeenSites, "dateSites: expected a list of 0..16 entries"},
        {R"({"timeOutSeconds": 0})", "timeOutSeconds: expected a whole number in 1..600"},
        {R"({"timeOutSeconds": 601})", "timeOutSeconds: expected a whole number in 1..600"},
        {R"({"timeOutSeconds": "60"})", "timeOutSeconds: expected"},
        {R"({"askAtStart": 1})", "askAtStart"},
    };
    for (const Case& c : bad) {
        // Created before readAsset, so that it is there to collect the issues of this row only.
        eng::DataCheck check;
        NetServersAsset d = readAsset(eng::Json::parse(c.fields));
        std::vector<eng::DataIssue> issues = check.release();
        ASSERT_EQ(issues.size(), 1u) << c.fields;
        EXPECT_NE(issues[0].text().find(c.issue), std::string::npos) << issues[0].text();
        // The default stays.
        EXPECT_EQ(d.addresses.timeOutSeconds, 60) << c.fields;
        // The dateSites row with a valid first entry and an empty second one also ends here with
        // no sites: one bad entry drops the whole list.
        EXPECT_TRUE(d.addresses.dateSites.empty() && d.addresses.miniGame.empty() && d.addresses.app.empty() &&
                    d.addresses.old.empty() && d.askAtStart)
            << c.fields;
    }
}

TEST(NetServers, OneServerForEverythingReplacesEveryAddress) {
    eng::AssetDb db;
    // The type has to be registered before create can build an asset from its type name.
    db.registerType<NetServersAsset>("NetServersAsset");
    db.create<NetServersAsset>(NetServersAsset::kAssetName, "NetServersAsset",
                               eng::Json::parse(R"({"miniGameServerInfo": "https://mini.example",
                                   "dateSites": ["https://a.example/"], "timeOutSeconds": 9})"));
    db.finishLoading(nullptr, nullptr);
    NetSettings shipped = netSettings(&db);
    EXPECT_EQ(shipped.addresses.miniGame, "https://mini.example");
    EXPECT_EQ(shipped.addresses.old, "");

    // The second argument replaces the three server addresses and reduces the date sites to one,
    // the same address with a slash added. The time-out of 9 still comes from the asset.
    NetSettings local = netSettings(&db, "http://127.0.0.1:8080");
    EXPECT_EQ(local.addresses.miniGame, "http://127.0.0.1:8080");
    EXPECT_EQ(local.addresses.app, "http://127.0.0.1:8080");
    EXPECT_EQ(local.addresses.old, "http://127.0.0.1:8080");
    EXPECT_EQ(local.addresses.dateSites, std::vector<std::string>{"http://127.0.0.1:8080/"});
    EXPECT_EQ(local.addresses.timeOutSeconds, 9);

    // Without a database the settings fall back to empty addresses, with askAtStart on.
    NetSettings none = netSettings(nullptr);
    EXPECT_TRUE(none.addresses.miniGame.empty() && none.addresses.dateSites.empty());
    EXPECT_TRUE(none.askAtStart);
}

}  // namespace
}  // namespace rs
