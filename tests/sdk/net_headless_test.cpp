// The executable with its servers pointed at a local test server, and at
// nothing: the report's "net" object and the log.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/app_runner.h"
#include "core/runestorm_hooks.h"
#include "engine/services/json.h"
#include "engine/services/log.h"
#include "sdk/net/http_api.h"
#include "tests/sdk/local_http_server.h"

namespace rs {
namespace {

using testing::LocalHttpServer;

// The defaults describe a run that gave nothing usable: code -1 and a null report.
struct Outcome {
    int code = -1;
    eng::Json report;
    std::vector<eng::LogLine> log;
};

Outcome play(std::vector<std::string> extra) {
    // Set up before the run, so it also catches what is logged during start-up.
    eng::LogCapture capture;
    // Headless frames give a request on the wire their real duration, so a
    // local server answers within the first frames of even a short run.
    std::vector<std::string> args = {"--headless", "--seconds", "2", "--prefs", ":memory:", "--report", "-"};
    // Added after the defaults, so a repeated option takes the later value: a test passing
    // "--seconds", "30" gets 1800 frames, which is 30 s at 60 frames a second.
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    Outcome r;
    r.code = runestorm::runMain(args, runestormHooks(), out, err);
    // Output that does not parse leaves the report null, and the checks on its contents then fail.
    if (auto parsed = eng::parseJson(out.str())) r.report = *parsed;
    r.log = capture.lines();
    return r;
}

TEST(NetHeadless, PointedAtALocalServerTheReportShowsTheServerTimeAndAddress) {
    LocalHttpServer server([](httplib::Server& s, LocalHttpServer&) {
        s.Get(HttpApi::kMiniGamePath, [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(R"({"succeed":true,"code":0,"codeMsg":"","data":{"clientIp":")" + req.remote_addr +
                                R"(","serverTimeMillis":1700000000250,"serverTimeSeconds":1700000000}})",
                            "application/json");
        });
    });
    Outcome r = play({"--net-server", server.url()});
    ASSERT_EQ(r.code, 0);
    ASSERT_TRUE(r.report.contains("net")) << r.report.dump();
    const eng::Json& net = r.report["net"];
    EXPECT_EQ(net["state"], "obtained") << net.dump();
    EXPECT_EQ(net["clientIp"], "127.0.0.1");
    EXPECT_EQ(net["serverTimeSeconds"], 1700000000);
    EXPECT_EQ(net["serverTimeMillis"], 1700000000250);
    EXPECT_EQ(net["addresses"][0], server.url(HttpApi::kMiniGamePath));
    EXPECT_EQ(net["requests"]["failed"], 0);
    // The first address gave a good answer, so no further one was asked.
    ASSERT_EQ(server.received().size(), 1u);
}

TEST(NetHeadless, PointedNowhereTheGamePlaysAndEachFailedRequestIsLoggedOnce) {
    // The same closed port stands behind all three paths, so each attempt is refused by the local
    // machine and needs no outside network.
    const std::string nowhere = "http://127.0.0.1:" + std::to_string(testing::closedLocalPort());
    Outcome r = play({"--net-server", nowhere, "--autoplay", "--level", "1", "--seconds", "30"});
    ASSERT_EQ(r.code, 0);
    const eng::Json& net = r.report["net"];
    EXPECT_EQ(net["state"], "failed") << net.dump();
    // One attempt per path, with none repeated during the 30 seconds.
    EXPECT_EQ(net["requests"]["sent"], 3);
    EXPECT_EQ(net["requests"]["failed"], 3);
    // The run went on as if nothing had been asked.
    EXPECT_EQ(r.report["frames"], 1800);
    EXPECT_TRUE(r.report["run"]["isGameStarted"]);
    EXPECT_GT(r.report["run"]["enemiesKilled"], 0);
    for (const char* path : {HttpApi::kMiniGamePath, HttpApi::kAppPath, HttpApi::kOldPath}) {
        // Counted per path, because a total of three could hide one path logged twice and another
        // not at all.
        int lines = 0;
        for (const eng::LogLine& l : r.log)
            if (l.text.find("[XHttpClient] GET " + nowhere + path + " failed") != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1) << path;
    }
}

TEST(NetHeadless, TheShippedAddressesFailWithoutALookupAndTheGameStarts) {
    Outcome r = play({});
    ASSERT_EQ(r.code, 0);
    const eng::Json& net = r.report["net"];
    EXPECT_EQ(net["state"], "failed") << net.dump();
    // Reading with a default keeps a missing "error" from being an invalid access on a const
    // object; it gives an empty string and the check fails normally.
    EXPECT_NE(net.value("error", std::string()).find("never resolves"), std::string::npos) << net.dump();
}

}  // namespace
}  // namespace rs
