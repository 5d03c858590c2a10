#include <gtest/gtest.h>

#include <string>

#include "engine/assets/asset_db.h"
#include "engine/services/log.h"
#include "sdk/net/net_servers.h"

namespace rs {
namespace {

NetServersAsset readAsset(const eng::Json& fields) {
    NetServersAsset a;
    eng::AssetDb db;
    a.read(fields, db);
    return a;
}

TEST(NetServers, ReadsTheAddressesAndRefusesWhatIsNotOne) {
    eng::LogCapture log;
    NetServersAsset a = readAsset(eng::Json::parse(R"({
        "miniGameServerInfo": "https://mini.example", "appServerInfo": "", "oldServerInfo": "http://127.0.0.1:9/",
        "dateSites": ["https://a.example/", "https://b.example/"], "timeOutSeconds": 5, "askAtStart": false})"));
    EXPECT_EQ(log.count(eng::LogLevel::Error), 0u);
    EXPECT_EQ(a.addresses.miniGame, "https://mini.example");
    EXPECT_EQ(a.addresses.app, "");
    EXPECT_EQ(a.addresses.old, "http://127.0.0.1:9/");
    EXPECT_EQ(a.addresses.dateSites, (std::vector<std::string>{"https://a.example/", "https://b.example/"}));
    EXPECT_EQ(a.addresses.timeOutSeconds, 5);
    EXPECT_FALSE(a.askAtStart);

    struct Case {
        const char* fields;
        const char* error;
    };
    const Case bad[] = {
        {R"({"miniGameServerInfo": "ftp://x"})", "miniGameServerInfo must be empty or an http"},
        {R"({"appServerInfo": 7})", "appServerInfo must be"},
        {R"({"oldServerInfo": "http://bad host"})", "oldServerInfo must be"},
        {R"({"dateSites": "https://a.example/"})", "dateSites must be a list"},
        {R"({"dateSites": ["https://a.example/", ""]})", "dateSites must be a list"},
        {R"({"timeOutSeconds": 0})", "timeOutSeconds must be a whole number of seconds from 1 to 600"},
        {R"({"timeOutSeconds": 601})", "timeOutSeconds must be"},
        {R"({"timeOutSeconds": "60"})", "timeOutSeconds must be"},
        {R"({"askAtStart": 1})", "askAtStart must be true or false"},
    };
    for (const Case& c : bad) {
        eng::LogCapture errors;
        NetServersAsset d = readAsset(eng::Json::parse(c.fields));
        EXPECT_TRUE(errors.contains(eng::LogLevel::Error, c.error)) << c.fields;
        // The default stays.
        EXPECT_EQ(d.addresses.timeOutSeconds, 60) << c.fields;
        EXPECT_TRUE(d.addresses.dateSites.empty() && d.addresses.miniGame.empty() && d.addresses.app.empty() &&
                    d.addresses.old.empty() && d.askAtStart)
            << c.fields;
    }
}

TEST(NetServers, OneServerForEverythingReplacesEveryAddress) {
    eng::AssetDb db;
    db.registerType<NetServersAsset>("NetServersAsset");
    db.create<NetServersAsset>(NetServersAsset::kAssetName, "NetServersAsset",
                               eng::Json::parse(R"({"miniGameServerInfo": "https://mini.example",
                                   "dateSites": ["https://a.example/"], "timeOutSeconds": 9})"));
    db.finishLoading(nullptr, nullptr);
    NetSettings shipped = netSettings(&db);
    EXPECT_EQ(shipped.addresses.miniGame, "https://mini.example");
    EXPECT_EQ(shipped.addresses.old, "");

    NetSettings local = netSettings(&db, "http://127.0.0.1:8080");
    EXPECT_EQ(local.addresses.miniGame, "http://127.0.0.1:8080");
    EXPECT_EQ(local.addresses.app, "http://127.0.0.1:8080");
    EXPECT_EQ(local.addresses.old, "http://127.0.0.1:8080");
    EXPECT_EQ(local.addresses.dateSites, std::vector<std::string>{"http://127.0.0.1:8080/"});
    EXPECT_EQ(local.addresses.timeOutSeconds, 9);

    NetSettings none = netSettings(nullptr);
    EXPECT_TRUE(none.addresses.miniGame.empty() && none.addresses.dateSites.empty());
    EXPECT_TRUE(none.askAtStart);
}

}  // namespace
}  // namespace rs
