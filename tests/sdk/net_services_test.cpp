/*
 * Runs the SDK facade with the network services installed, against an HTTP server on this machine
 * or against addresses that cannot answer. Time and address requests travel through XHttpClient
 * and finish only while pumpUntil drives frames, up to its ten-second limit. Archive calls need no
 * frames: their callbacks have run by the time the call returns. The fixture installs the services
 * when it is built and removes them when it is destroyed, so each test starts with its own
 * addresses.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "sdk/archive/local_host_cloud_archive_server.h"
#include "sdk/net/http_api.h"
#include "sdk/net/net_services.h"
#include "sdk/net/x_http_client.h"
#include "tests/sdk/local_http_server.h"
#include "tests/sdk/net_test_support.h"
#include "tests/sdk/sdk_test_support.h"

namespace rs {
namespace {

using testing::LocalHttpServer;
using testing::SdkWorld;

// The facade with the network services installed, on the Pell channel
// (no server archive: the local one serves).
struct NetWorld : SdkWorld {
    explicit NetWorld(ServerAddresses a = {}) : SdkWorld(testing::channelConfig("Pell")) {
        NetSettings s;
        s.addresses = std::move(a);
        installNetServices(s);
    }
    // The destructor body runs before the base class is destroyed, so the services are removed
    // while the world still exists.
    ~NetWorld() { uninstallNetServices(); }
    // The client the facade's requests go through (the bound channel's own).
    XHttpClient& anyClient() {
        XHttpClient* c = world().findFirst<XHttpClient>(true);
        EXPECT_NE(c, nullptr);
        return *c;
    }
};

void serverInfoRoutes(httplib::Server& s, LocalHttpServer&) {
    s.Get(HttpApi::kOldPath, [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.remote_addr + "|1700000000.5", "text/plain");
    });
}

TEST(NetServices, TheFacadeAsksTheConfiguredServersThroughItsOwnHttpGet) {
    LocalHttpServer server(serverInfoRoutes);
    // Only the last address is filled in, the one whose path the route above serves. The empty
    // ones are skipped, which is why the server sees a single request.
    NetWorld w({{}, "", "", server.url()});
    OrvaneSdk& sdk = w.sdk();
    // Optional values tell "no callback yet" apart from an answer of zero or an empty text.
    std::optional<int64_t> seconds;
    std::optional<std::string> ip;
    sdk.GetNTP([&](int64_t s) { seconds = s; }, nullptr);
    ASSERT_TRUE(pumpUntil(w.tw, w.anyClient(), [&] { return seconds.has_value(); }));
    // The server sent 1700000000.5; the callback gets whole seconds, so the half is dropped.
    EXPECT_EQ(*seconds, 1700000000);
    sdk.GetIp([&](const std::string& s) { ip = s; }, nullptr);
    // No frames run between the call and this check, so GetIp must have called back before
    // returning.
    EXPECT_EQ(ip, "127.0.0.1");  // cached by the time answer
    EXPECT_EQ(server.received().size(), 1u);
}

TEST(NetServices, WithoutAnyServerTheFacadeFailsEachRequestOnceAndGoesOn) {
    const std::string nowhere = "http://127.0.0.1:" + std::to_string(testing::closedLocalPort());
    // Names under .invalid are reserved and never resolve, so the last address fails without
    // depending on any real host.
    NetWorld w({{}, nowhere, nowhere, "https://info.orvane.invalid"});
    // Set up before the request so that the failure lines of all three attempts are captured.
    eng::LogCapture log;
    OrvaneSdk& sdk = w.sdk();
    std::optional<std::string> error;
    sdk.GetNTP(nullptr, [&](const std::string& e) { error = e; });
    ASSERT_TRUE(pumpUntil(w.tw, w.anyClient(), [&] { return error.has_value(); }));
    // The error handed to the caller names the last address tried; the earlier failures are seen
    // in the log.
    EXPECT_NE(error->find("info.orvane.invalid"), std::string::npos) << *error;
    auto failures = testing::linesWith(log, "[XHttpClient]");
    // One line for each address, in the order they were tried. The size is asserted first because
    // the lines are then indexed.
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_NE(failures[0].find("/api/game_content/server_info"), std::string::npos);
    EXPECT_NE(failures[1].find("/inner/user/server_info"), std::string::npos);
    EXPECT_NE(failures[2].find("/info"), std::string::npos);
}

TEST(NetServices, EveryArchiveCallGoesToTheLocalServerAndSurvivesARestart) {
    NetWorld w;
    {
        OrvaneSdk& sdk = w.sdk();
        ASSERT_TRUE(sdk.UseLocalHostCloudArchiveServer());
        bool initialised = false;
        sdk.CloudArchive_Initialize([&] { initialised = true; }, nullptr);
        EXPECT_TRUE(initialised);
        sdk.CloudArchive_SetData("a", 3, "three");
        sdk.CloudArchive_SetData("b", 1, "one");
        // The second write to "b" replaces the first, so after the restart there are two keys and
        // "b" has version 2.
        sdk.CloudArchive_SetData("b", 2, "two");
        // Comes after the last write and before the restart, so the later reads look for uploaded
        // data.
        sdk.CloudArchive_UploadSync();
    }
    w.tw.restart();
    // The facade is fetched again after the restart instead of reusing the reference from the
    // block above. Neither the choice of the local server nor the initialisation is repeated, yet
    // the entries come back.
    OrvaneSdk& sdk = w.sdk();
    std::optional<CloudArchiveGetKeysResult> keys;
    std::optional<CloudArchiveGetDateResult> a, b, missing;
    sdk.CloudArchive_GetKeys([&](const CloudArchiveGetKeysResult& r) { keys = r; }, nullptr);
    sdk.CloudArchive_GetData("a", [&](const CloudArchiveGetDateResult& r) { a = r; }, nullptr);
    sdk.CloudArchive_GetData("b", [&](const CloudArchiveGetDateResult& r) { b = r; }, nullptr);
    sdk.CloudArchive_GetData("c", [&](const CloudArchiveGetDateResult& r) { missing = r; }, nullptr);
    // The unknown key "c" is answered through the success callback too, with version 0 and empty
    // content.
    ASSERT_TRUE(keys && a && b && missing);
    ASSERT_EQ(keys->KeyVersion.size(), 2u);
    EXPECT_EQ(keys->KeyVersion[0].key, "a");
    EXPECT_EQ(keys->KeyVersion[0].version, 3);
    EXPECT_EQ(keys->KeyVersion[1].version, 2);
    EXPECT_EQ(a->Content, "three");
    EXPECT_EQ(b->Content, "two");
    EXPECT_EQ(missing->Version, 0);
    EXPECT_EQ(missing->Content, "");
    EXPECT_NE(w.world().findFirst<LocalHostCloudArchiveServer>(true), nullptr);
}

TEST(NetServices, TheProbeAsksOnceAndReportsWhatItGot) {
    LocalHttpServer server(serverInfoRoutes);
    NetWorld w({{}, "", "", server.url()});
    w.sdk();
    ServerInfoProbe& probe = w.world().create("ServerInfoProbe").addComponent<ServerInfoProbe>();
    int finished = 0;
    // Set before the first frame, so the probe cannot finish without being counted.
    probe.onFinished = [&](const ServerInfoProbe&) { ++finished; };
    w.tw.frame();
    EXPECT_EQ(probe.state, ServerInfoProbe::State::Asking);
    ASSERT_TRUE(pumpUntil(w.tw, w.anyClient(), [&] { return finished > 0; }));
    // Five more frames give a second request or a repeated callback the chance to show up in the
    // counts below.
    w.tw.frames(5);
    EXPECT_EQ(finished, 1);
    eng::Json r = probe.report();
    EXPECT_EQ(r["state"], "obtained");
    EXPECT_EQ(r["clientIp"], "127.0.0.1");
    EXPECT_EQ(r["serverTimeSeconds"], 1700000000);
    // Here the fraction survives: 1700000000.5 seconds become 1700000000500 milliseconds, beside
    // the whole seconds above.
    EXPECT_EQ(r["serverTimeMillis"], 1700000000500);
    EXPECT_EQ(r["addresses"], eng::Json::array({server.url(HttpApi::kOldPath)}));
    EXPECT_EQ(r["requests"]["sent"], 1);
    EXPECT_EQ(r["requests"]["succeeded"], 1);
    EXPECT_EQ(server.received().size(), 1u);
}

}  // namespace
}  // namespace rs
