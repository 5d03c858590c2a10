/*
 * Runs the HTTP client against a server on the local machine and checks what its callbacks
 * receive, when they run and what reaches the log. The fixture builds a server, a test world and a
 * client inside that world, with a small body limit. A test starts requests, then pumps frames
 * until variables captured by its callbacks change. The withheld route waits on a gate that the
 * test opens, which lets a test hold an answer back for as long as it likes. The last test needs
 * no server and checks how a URL is shortened for the log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/testing/test_world.h"
#include "sdk/net/x_http_client.h"
#include "tests/sdk/local_http_server.h"
#include "tests/sdk/net_test_support.h"

namespace rs {
namespace {

using testing::LocalHttpServer;

void clientRoutes(httplib::Server& s, LocalHttpServer& self) {
    s.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
        res.set_header("X-Echo", req.get_header_value("X-Token"));
        // The three escaped bytes form one UTF-8 character, so the text only comes through if
        // multi-byte characters are accepted and left unaltered.
        res.set_content("hello \xE5\xAD\x98", "text/plain; charset=utf-8");
    });
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.status = 201;
        res.set_content(req.body, "application/json");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    // Redirects to itself, so following it has no end and the client has to give up on its own.
    s.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    s.Get("/huge", [](const httplib::Request&, httplib::Response& res) { res.set_content(std::string(4096, 'x'), "text/plain"); });
    // A lone E9 byte at the end starts a multi-byte sequence that never continues, which makes the
    // body invalid UTF-8.
    s.Get("/latin1", [](const httplib::Request&, httplib::Response& res) { res.set_content("caf\xE9", "text/plain"); });
    s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
        // The provider promises 100 bytes, writes 5 and returns false, which makes httplib drop
        // the connection with 95 bytes still owed.
        res.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("01234", 5);
            return false;
        });
    });
    // The handler blocks in the server until the gate opens, so it needs the server object as well
    // as the httplib one.
    s.Get("/withheld", [&self](const httplib::Request&, httplib::Response& res) {
        self.gate().wait();
        res.set_content("late", "text/plain");
    });
}

class XHttpClientTest : public ::testing::Test {
protected:
    // Declaration order matters: the client needs a finished world, and on teardown the world goes
    // before the server it talks to.
    LocalHttpServer server{clientRoutes};
    eng::testing::TestWorld tw;
    XHttpClient& client = XHttpClient::CreateInstance(tw.world(), smallLimits());
    static HttpLimits smallLimits() {
        HttpLimits l;
        l.maxBodyBytes = 1024;
        return l;
    }
};

TEST_F(XHttpClientTest, GetAndPostAnswerOnALaterFrameWithBodyHeadersAndStatus) {
    std::optional<HttpGetSuccessResult> got;
    std::optional<HttpPostSuccessResult> posted;
    client.Get(server.url("/hello"), [&](const HttpGetSuccessResult& r) { got = r; }, nullptr, {{"X-Token", "t1"}}, 5);
    client.Post(server.url("/echo"), R"({"a":1})", [&](const HttpPostSuccessResult& r) { posted = r; }, nullptr,
                {{"Content-Type", "application/json"}}, 5);
    // Nothing is answered inside the call or the frame it was made in.
    EXPECT_FALSE(got || posted);
    // Both requests count as in flight as soon as the calls return, before a frame has run.
    EXPECT_EQ(client.counts().inFlight, 2);
    // An ASSERT, because the lines below dereference both optionals.
    ASSERT_TRUE(pumpUntil(tw, client, [&] { return got && posted; }));

    EXPECT_EQ(got->Data, "hello \xE5\xAD\x98");
    EXPECT_EQ(got->StatusCode, 200);
    // The token went out as a request header and came back as a response header, so this one check
    // covers both directions.
    EXPECT_EQ(got->Header["X-Echo"], "t1");
    EXPECT_EQ(got->Header["Content-Type"], "text/plain; charset=utf-8");
    EXPECT_EQ(posted->Data, R"({"a":1})");
    // The POST result spells its status field StateCode, the GET result StatusCode. The 201 shows
    // that success is not limited to 200.
    EXPECT_EQ(posted->StateCode, 201);
    auto received = server.received();
    ASSERT_EQ(received.size(), 2u);
    // The two ran side by side: either may have arrived first.
    if (received[0].method != "GET") std::swap(received[0], received[1]);
    EXPECT_EQ(received[0].header("X-Token"), "t1");
    EXPECT_EQ(received[1].method, "POST");
    EXPECT_EQ(received[1].header("Content-Type"), "application/json");
    EXPECT_EQ(client.counts().succeeded, 2);
    EXPECT_EQ(client.counts().inFlight, 0);
}

TEST_F(XHttpClientTest, EveryBadAnswerEndsInFailWithItsReasonAndOneLogLine) {
    struct Case {
        std::string url;
        const char* reason;
    };
    // Each reason is a fragment to be found in the message, not the whole text. The first URL
    // carries a query so that the log check below has something that must be absent.
    const Case cases[] = {
        {server.url("/missing?token=secret"), "HTTP 404 Not Found"},
        {server.url("/broken"), "HTTP 500 Internal Server Error"},
        {server.url("/loop"), "redirects"},
        {server.url("/huge"), "response body larger than 1024 bytes"},
        {server.url("/latin1"), "response body is not UTF-8 text"},
        {server.url("/cut"), "transfer closed"},
        {"http://127.0.0.1:" + std::to_string(testing::closedLocalPort()) + "/info", "connect"},
        {"ftp://127.0.0.1/file", "ftp"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the count of one warning from including earlier cases.
        eng::LogCapture log;
        int successes = 0, failures = 0;
        std::string reason;
        client.Get(c.url, [&](const HttpGetSuccessResult&) { ++successes; },
                   [&](const std::string& why) {
                       ++failures;
                       reason = why;
                   });
        // Waiting on the sum means a wrong success also ends the wait and is reported by the
        // checks below.
        ASSERT_TRUE(pumpUntil(tw, client, [&] { return successes + failures > 0; })) << c.url;
        tw.frames(3);  // nothing more arrives
        EXPECT_EQ(successes, 0) << c.url;
        EXPECT_EQ(failures, 1) << c.url;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.url << ": " << reason;
        ASSERT_EQ(log.count(eng::LogLevel::Warn), 1u) << c.url;
        const std::string line = log.lines()[0].text;
        EXPECT_NE(line.find(reason), std::string::npos) << line;
        EXPECT_EQ(line.find("secret"), std::string::npos) << "a query reached the log: " << line;
    }
    // One client serves the whole table, so its failure count adds up to the number of cases, 8.
    EXPECT_EQ(client.counts().failed, int(std::size(cases)));
}

TEST_F(XHttpClientTest, ASlowServerNeverHoldsAFrame) {
    std::optional<std::string> body;
    client.Get(server.url("/withheld"), [&](const HttpGetSuccessResult& r) { body = r.Data; }, nullptr, {}, 30);
    // Every frame returns while the server sits on the answer; a client that
    // waited for it inside a frame would be stuck in the first one.
    for (int i = 0; i < 120; ++i) {
        tw.frame();
        // The pause between frames gives the request time to reach the server, which the waiting
        // count below relies on.
        client.waitForActivity(1);
    }
    EXPECT_EQ(server.gate().waiting(), 1);
    EXPECT_FALSE(body);
    EXPECT_EQ(client.counts().inFlight, 1);

    server.gate().open();
    ASSERT_TRUE(pumpUntil(tw, client, [&] { return body.has_value(); }));
    EXPECT_EQ(*body, "late");
}

TEST_F(XHttpClientTest, ATimeOutEndsTheRequestAndZeroKeepsTheClientsDefault) {
    std::string explicitReason, defaultReason;
    client.GetMs(server.url("/withheld"), nullptr, [&](const std::string& why) { explicitReason = why; }, {}, 100);
    HttpLimits quick = smallLimits();
    quick.defaultTimeoutMs = 100;
    // The first request carries its own 100 ms. The default is lowered afterwards, for the second
    // request, whose 0 means the default applies.
    client.setLimits(quick);
    client.Get(server.url("/withheld"), nullptr, [&](const std::string& why) { defaultReason = why; }, {}, 0);
    ASSERT_TRUE(pumpUntil(tw, client, [&] { return !explicitReason.empty() && !defaultReason.empty(); }));
    EXPECT_NE(explicitReason.find("timed out"), std::string::npos) << explicitReason;
    EXPECT_NE(defaultReason.find("timed out"), std::string::npos) << defaultReason;
}

TEST_F(XHttpClientTest, AClientThatIsGoneCallsNothingBack) {
    XHttpClientHandle handle(tw.world());
    bool called = false;
    handle.Get(server.url("/withheld"), [&](const HttpGetSuccessResult&) { called = true; },
               [&](const std::string&) { called = true; }, {}, 30);
    tw.frames(2);
    ASSERT_NE(handle.client(), nullptr);
    // The client's scene object is destroyed while its request is still held at the gate. The
    // handle outlives it and is used again below.
    tw.world().destroy(handle.client()->sceneObject());
    tw.frames(2);
    // Opened only after the client is gone, so that a late answer really is sent during the 30
    // frames that follow.
    server.gate().open();
    tw.frames(30);
    EXPECT_FALSE(called);

    std::string reason;
    handle.Get(server.url("/hello"), nullptr, [&](const std::string& why) { reason = why; }, {}, 5);
    // No frame runs between the call and this check: without a client the handle fails inside the
    // call itself.
    EXPECT_EQ(reason, "the HTTP client is gone");
}

TEST(UrlForLog, KeepsSchemeHostAndPathOnly) {
    // Credentials, query and fragment go, while the port stays. An @ in the path does not end a
    // user part, and the bytes 01 and FF each become a question mark.
    const std::pair<const char*, const char*> cases[] = {
        {"https://user:pw@example.org:8443/a/b?token=1#frag", "https://example.org:8443/a/b"},
        {"http://127.0.0.1:80/info", "http://127.0.0.1:80/info"},
        {"http://host/path@odd?x=1", "http://host/path@odd"},
        {"no scheme?q", "no scheme"},
        {"http://h/\x01\xff", "http://h/??"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(urlForLog(in), out) << in;
}

}  // namespace
}  // namespace rs
