// The executable, headless, with a scripted desktop host: what a QA script
// sees of the SDK layer in the report's sdk object and the event log.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_runner.h"
#include "core/runestorm_hooks.h"
#include "engine/services/json.h"
#include "engine/services/log.h"
#include "tests/test_dir.h"

namespace rs::testing {
namespace {

struct HeadlessCase {
    const char* name;
    const char* host;     // the --sdk-host file
    const char* script;   // the --input file
    const char* loginState;
    int loginAttempts;
    const char* userId;   // how the reported user id begins; null when none is reported
    std::vector<std::string> sdkEvents;  // the sdk* lines of the event log, in order
    int gems;             // what the videos paid
};

std::string sdkEventLine(const eng::Json& e) {
    std::string line = e.value("name", std::string());
    for (const char* field : {"ok", "result", "key"})
        if (e.contains(field)) line += " " + e[field].dump();
    return line;
}

class HeadlessSdk : public ::testing::TestWithParam<HeadlessCase> {};

// The run's report, or null when it did not finish.
eng::Json play(const TestDir& dir, const std::string& host, const std::string& script) {
    std::ofstream(dir / "host.json") << host;
    std::ofstream(dir / "input.txt") << script;
    eng::LogCapture quiet;
    std::ostringstream out, err;
    const int code = runestorm::runMain({"--headless", "--prefs", ":memory:", "--seed", "3", "--seconds", "16",
                                         "--sdk-host", (dir / "host.json").string(), "--input",
                                         (dir / "input.txt").string(), "--report", "-"},
                                        runestormHooks(), out, err);
    EXPECT_EQ(code, 0) << err.str();
    const std::optional<eng::Json> report = eng::parseJson(out.str());
    return report ? *report : eng::Json(nullptr);
}

TEST_P(HeadlessSdk, ReportsTheScriptedAnswers) {
    const HeadlessCase& c = GetParam();
    const TestDir dir;
    const eng::Json quiet = play(dir, c.host, "");  // the same session without the videos
    const eng::Json report = play(dir, c.host, c.script);
    ASSERT_TRUE(report.is_object() && quiet.is_object());
    const eng::Json& sdk = report["sdk"];
    EXPECT_EQ(sdk["channel"], "Pell");
    EXPECT_EQ(sdk["login"]["state"], c.loginState);
    EXPECT_EQ(sdk["login"]["attempts"], c.loginAttempts);
    const eng::Json& userId = sdk["login"]["userId"];
    if (!c.userId) EXPECT_TRUE(userId.is_null()) << userId;
    else EXPECT_TRUE(userId.is_string() && userId.get<std::string>().rfind(c.userId, 0) == 0) << userId;

    std::vector<std::string> events;
    for (const eng::Json& e : report["events"])
        if (e.value("name", std::string()).rfind("sdk", 0) == 0) events.push_back(sdkEventLine(e));
    EXPECT_EQ(events, c.sdkEvents);
    EXPECT_EQ(report["run"]["gems"].get<int>() - quiet["run"]["gems"].get<int>(), c.gems);
    // Nothing stays frozen after the videos.
    EXPECT_EQ(report["run"]["timeScale"], 1.0);

    // Every login request went out as command 1, and each answer was handed on.
    int loginsSent = 0;
    for (const eng::Json& s : sdk["sent"]) loginsSent += s["code"] == 1;
    EXPECT_EQ(loginsSent, c.loginAttempts);
    int loginAnswers = 0;
    for (const eng::Json& r : sdk["received"]) {
        const std::string to = r["handedTo"];
        loginAnswers += to == "loginSuccess" || to == "loginFail";
    }
    EXPECT_EQ(loginAnswers, c.loginAttempts);
}

const char* const kTwoVideos = "5 event sdkShowRewardedVideo 16\n9 event sdkShowRewardedVideo 16\n";

INSTANTIATE_TEST_SUITE_P(
    Scripts, HeadlessSdk,
    ::testing::Values(
        HeadlessCase{"RefusedThenAcceptedClosedThenWatched",
                     R"({"login": [{"answer": "fail"}, {"answer": "success", "userId": "qa-7"}],
                         "rewardedVideo": [{"answer": "close", "closeAfter": 1}, {"answer": "watch", "seconds": 3}]})",
                     kTwoVideos, "loggedIn", 2, "qa-7",
                     {"sdkLogin false", "sdkLogin true", "sdkShowRewardedVideo", "sdkVideoResult \"notWatched\"",
                      "sdkShowRewardedVideo", "sdkRewardDispatched 16", "sdkVideoResult \"watched\""},
                     5},
        // The login keeps failing: asked again 3 s after each answer (at 0, 3.5, 7, 10.5 and 14 s).
        HeadlessCase{"AlwaysRefused", R"({"login": [{"answer": "fail", "delay": 0.5}]})", "", "retrying", 5, nullptr,
                     {"sdkLogin false", "sdkLogin false", "sdkLogin false", "sdkLogin false", "sdkLogin false"},
                     0},
        // A video that cannot show, then one that closes without its reward answer.
        HeadlessCase{"ShowFailedAndNoRewardAnswer",
                     R"({"rewardedVideo": [{"answer": "showFail"}, {"answer": "closeWithoutReward", "seconds": 2}]})",
                     kTwoVideos, "loggedIn", 1, "pell-",
                     {"sdkLogin true", "sdkShowRewardedVideo", "sdkVideoResult \"notWatched\"",
                      "sdkShowRewardedVideo", "sdkVideoResult \"notWatched\""},
                     0}),
    [](const ::testing::TestParamInfo<HeadlessCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rs::testing
