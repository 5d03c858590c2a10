/*
 * Checks how HttpApi finds out the client's address and the server time: which servers it asks, in
 * which order, how it reads their answers and what the caller hears when none will do. Tests start
 * local servers with canned answers, build the API on top of the world's XHttpClient and pump
 * frames until a callback has run. The get function given to the API drops the time-out it is
 * passed and uses the fixture's milliseconds, which keeps the slow-server test short. Logged
 * warnings and the servers' received requests then show which addresses were tried.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/services/log.h"
#include "engine/testing/test_world.h"
#include "sdk/net/http_api.h"
#include "sdk/net/x_http_client.h"
#include "tests/sdk/local_http_server.h"
#include "tests/sdk/net_test_support.h"

namespace rs {
namespace {

using testing::LocalHttpServer;

// Answers a test sets per path before the server starts.
struct Answer {
    Answer(int status, std::string body, std::string date = "", bool withhold = false)
        : status(status), body(std::move(body)), date(std::move(date)), withhold(withhold) {}
    int status;
    std::string body;
    std::string date;  // a "Date" header when not empty
    bool withhold;
};

LocalHttpServer::Routes answering(std::vector<std::pair<std::string, Answer>> answers) {
    return [answers](httplib::Server& s, LocalHttpServer& self) {
        for (const auto& route : answers) {
            // Copied into the handler, which runs on a server thread long after this loop has
            // ended. The server is captured by reference, which is fine because it owns the
            // handler.
            const Answer a = route.second;
            s.Get(route.first, [a, &self](const httplib::Request&, httplib::Response& res) {
                // Blocks before anything is filled in, so the client sees a connection that was
                // accepted but stays silent.
                if (a.withhold) self.gate().wait();
                res.status = a.status;
                if (!a.date.empty()) res.set_header("Date", a.date);
                res.set_content(a.body, "text/plain");
            });
        }
    };
}

// The two bodies differ in address and time, so the result alone tells which server answered.
const char* kMini = R"({"succeed":true,"code":0,"codeMsg":"","data":{"clientIp":"5.6.7.8","serverTimeMillis":1700000000123,"serverTimeSeconds":1700000000}})";
const char* kApp = R"({"code":0,"msg":"","detail":"","data":{"clientIp":"9.9.9.9","serverTimeMillis":1700000001000,"serverTimeSeconds":1700000001}})";

class HttpApiTest : public ::testing::Test {
protected:
    eng::testing::TestWorld tw;
    XHttpClient& client = XHttpClient::CreateInstance(tw.world());
    bool sea = false;
    // Time-outs in the tests are short: the client's milliseconds form.
    int timeOutMs = 2000;

    // The overseas flag and the time-out are read through the fixture at each request, so a test
    // may change them after building the API.
    std::shared_ptr<HttpApi> api(ServerAddresses a) {
        return HttpApi::Create(
            [this](const std::string& url, Callback<const HttpGetSuccessResult&> ok, Callback<const std::string&> fail,
                   const HttpHeaders& header, int) { client.GetMs(url, ok, fail, header, timeOutMs); },
            std::move(a), [this] { return sea; });
    }
    struct Outcome {
        std::optional<ServerInfo> info;
        std::optional<std::string> error;
        bool done() const { return info || error; }
    };
    // Runs one query to its end. The two frames after the first callback give a wrong second one
    // the chance to arrive, and the count must still be 1.
    Outcome ask(HttpApi& a) {
        Outcome o;
        int calls = 0;
        a.GetServerInfo(
            [&](const ServerInfo& i) {
                ++calls;
                o.info = i;
            },
            [&](const std::string& e) {
                ++calls;
                o.error = e;
            });
        EXPECT_TRUE(pumpUntil(tw, client, [&] { return o.done(); }));
        tw.frames(2);
        EXPECT_EQ(calls, 1);
        return o;
    }
    static std::string closed() { return "http://127.0.0.1:" + std::to_string(testing::closedLocalPort()); }
};

TEST_F(HttpApiTest, AsksTheServersInOrderAndTheFirstGoodAnswerWins) {
    LocalHttpServer server(answering({{HttpApi::kAppPath, {200, "<html>maintenance</html>"}},
                                      {HttpApi::kOldPath, {200, "1.2.3.4|1700000000.75"}}}));
    eng::LogCapture log;
    // The addresses are the overseas list, then mini-game, user server and old endpoint. Here the
    // first port refuses, the second answers with a page instead of JSON, and the third has a
    // usable answer.
    auto a = api({{}, closed(), server.url(), server.url()});
    Outcome o = ask(*a);
    ASSERT_TRUE(o.info) << o.error.value_or("");
    // The old endpoint sends "address|seconds": 1700000000.75 becomes 1700000000750 milliseconds,
    // and the whole seconds drop the fraction.
    EXPECT_EQ(*o.info, (ServerInfo{"1.2.3.4", 1700000000750, 1700000000}));
    // The refused first address and the unreadable second are one warning each.
    EXPECT_EQ(log.count(eng::LogLevel::Warn), 2u);
    EXPECT_TRUE(log.contains(eng::LogLevel::Warn, "AppServerInfoResult is not JSON"));
    auto received = server.received();
    // The refused attempt never reached this server, so only the other two are recorded.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].path, HttpApi::kAppPath);
    EXPECT_EQ(received[1].path, HttpApi::kOldPath);
    EXPECT_TRUE(a->hasCacheIp);
    EXPECT_EQ(a->ip, "1.2.3.4");
}

TEST_F(HttpApiTest, EachKindOfAnswerReadsOrFailsWithItsReason) {
    struct Case {
        const char* name;
        int which;  // 0 mini-game, 1 user server, 2 old endpoint
        Answer answer;
        std::optional<ServerInfo> info;
        const char* error;
    };
    // The 503 case carries a perfectly readable body, which shows that the status alone is enough
    // to refuse it.
    const Case cases[] = {
        {"mini", 0, {200, kMini}, ServerInfo{"5.6.7.8", 1700000000123, 1700000000}, ""},
        {"app", 1, {200, kApp}, ServerInfo{"9.9.9.9", 1700000001000, 1700000001}, ""},
        {"mini without data", 0, {200, R"({"succeed":false,"code":3})"}, std::nullopt, "MiniServerInfoResult.data为空"},
        {"app with null data", 1, {200, R"({"code":3,"data":null})"}, std::nullopt, "AppServerInfoResult.data为空"},
        {"empty body", 2, {200, ""}, std::nullopt, " 域名出错了"},
        {"old without bar", 2, {200, "1700000000"}, std::nullopt, "no '|'"},
        {"error status", 0, {503, kMini}, std::nullopt, "HTTP 503"},
        {"not text", 2, {200, "\xFF\xFE|1"}, std::nullopt, "not UTF-8"},
    };
    const char* paths[] = {HttpApi::kMiniGamePath, HttpApi::kAppPath, HttpApi::kOldPath};
    for (const Case& c : cases) {
        LocalHttpServer server(answering({{paths[c.which], c.answer}}));
        // Only the address under test is set. With a second one configured, a later server's
        // answer or error would hide the reason this case looks for.
        ServerAddresses addresses;
        (c.which == 0 ? addresses.miniGame : c.which == 1 ? addresses.app : addresses.old) = server.url();
        auto a = api(addresses);
        Outcome o = ask(*a);
        EXPECT_EQ(o.info, c.info) << c.name;
        if (!c.info) {
            ASSERT_TRUE(o.error) << c.name;
            EXPECT_NE(o.error->find(c.error), std::string::npos) << c.name << ": " << *o.error;
        }
    }
}

TEST_F(HttpApiTest, ASilentFirstServerTimesOutAndTheSecondAnswers) {
    LocalHttpServer slow(answering({{HttpApi::kMiniGamePath, {200, kMini, "", true}}}));
    LocalHttpServer good(answering({{HttpApi::kAppPath, {200, kApp}}}));
    timeOutMs = 150;
    int failures = 0;
    std::optional<ServerInfo> info;
    auto a = api({{}, slow.url(), good.url(), ""});
    a->GetServerInfo([&](const ServerInfo& i) { info = i; }, [&](const std::string&) { ++failures; });
    // A failure ends the wait as well, so a wrong result shows up at once in the count below.
    ASSERT_TRUE(pumpUntil(tw, client, [&] { return info || failures; }));
    EXPECT_EQ(failures, 0);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->clientIp, "9.9.9.9");
    // The request did reach the silent server, so the API moved on because of the time-out and not
    // because of a refused connection.
    EXPECT_EQ(slow.gate().waiting(), 1);
}

TEST_F(HttpApiTest, WhenEveryServerFailsTheCallerHearsTheLastReason) {
    LocalHttpServer server(answering({{HttpApi::kOldPath, {200, ""}}}));
    auto a = api({{}, closed(), closed(), server.url()});
    Outcome o = ask(*a);
    ASSERT_TRUE(o.error);
    // The two refused connections before it are not mentioned: the caller gets the address and the
    // complaint of the server asked last.
    EXPECT_EQ(*o.error, server.url(HttpApi::kOldPath) + " 域名出错了");
    EXPECT_FALSE(a->hasCacheIp);

    // The temporary pointer lives until ask() returns. That matters because an API that is gone no
    // longer calls back.
    Outcome none = ask(*api({}));
    EXPECT_EQ(none.error.value_or(""), "no server-info address configured");
}

TEST_F(HttpApiTest, OverseasTheTimeComesFromTheDateHeader) {
    LocalHttpServer noDate(answering({{"/", {200, "<html></html>"}}}));
    LocalHttpServer badDate(answering({{"/", {200, "<html></html>", "yesterday"}}}));
    LocalHttpServer dated(answering({{"/", {200, "<html></html>", "Tue, 14 Nov 2023 22:13:20 GMT"}}}));
    sea = true;
    // The three usual addresses are closed ports, so a result can only come from the overseas
    // list. Its first entry has no usable date, its second an unreadable one, and its third
    // decides.
    auto a = api({{noDate.url("/"), badDate.url("/"), dated.url("/")}, closed(), closed(), closed()});
    eng::LogCapture log;
    std::optional<int64_t> seconds;
    a->GetNTP([&](int64_t s) { seconds = s; }, nullptr);
    ASSERT_TRUE(pumpUntil(tw, client, [&] { return seconds.has_value(); }));
    // 14 Nov 2023 22:13:20 GMT is 1700000000 seconds after the start of 1970.
    EXPECT_EQ(*seconds, 1700000000);
    EXPECT_TRUE(log.contains(eng::LogLevel::Warn, "header no  key:Date"));
    EXPECT_TRUE(log.contains(eng::LogLevel::Warn, "not an HTTP date"));

    // The overseas sources carry no address: GetIp asks nobody.
    std::optional<std::string> ip;
    a->GetIp([&](const std::string& s) { ip = s; }, nullptr);
    // Checked without pumping a frame: the callback has already run, with an empty address.
    EXPECT_EQ(ip, "");
    // One request for each overseas source, and none added by GetIp.
    EXPECT_EQ(client.counts().sent, 3);
}

TEST_F(HttpApiTest, TheAddressIsCachedAndTheTimeIsNot) {
    LocalHttpServer server(answering({{HttpApi::kMiniGamePath, {200, kMini}}}));
    auto a = api({{}, server.url(), "", ""});
    std::optional<std::string> ip;
    a->GetIp([&](const std::string& s) { ip = s; }, nullptr);
    ASSERT_TRUE(pumpUntil(tw, client, [&] { return ip.has_value(); }));
    EXPECT_EQ(*ip, "5.6.7.8");

    std::optional<std::string> again;
    a->GetIp([&](const std::string& s) { again = s; }, nullptr);
    EXPECT_EQ(again, "5.6.7.8");  // at once, from the cache
    std::optional<int64_t> seconds;
    a->GetNTP([&](int64_t s) { seconds = s; }, nullptr);
    ASSERT_TRUE(pumpUntil(tw, client, [&] { return seconds.has_value(); }));
    // One request for the first address and one for the time; the second GetIp added none.
    EXPECT_EQ(server.received().size(), 2u);
}

TEST_F(HttpApiTest, AnAnswerArrivingAfterTheApiIsGoneIsDropped) {
    LocalHttpServer server(answering({{HttpApi::kMiniGamePath, {200, kMini, "", true}}}));
    bool called = false;
    {
        // This is the only pointer the test holds, and it goes out of scope while the answer is
        // still withheld.
        auto a = api({{}, server.url(), server.url(), ""});
        a->GetServerInfo([&](const ServerInfo&) { called = true; }, [&](const std::string&) { called = true; });
        // Lets the request set out before the API is destroyed.
        tw.frames(2);
    }
    // The answer has to be let through and taken in by the client. Without that, the flag would
    // stay false simply because nothing had arrived.
    server.gate().open();
    pumpUntil(tw, client, [&] { return client.counts().inFlight == 0; });
    tw.frames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(client.counts().sent, 1);  // the second address was never asked
}

}  // namespace
}  // namespace rs
