/*
 * Drives HttpTransport directly, with no world or client around it, against a local server whose
 * routes each provoke one behaviour, such as a redirect, an oversized body or silence. A transfer
 * gets its id from start(), is moved along by poll() and is collected with take(); finish() runs
 * the last two for one id. The fixture sets low limits for body and headers, so a few megabytes
 * are enough to exceed them. A reply that was not answered carries its reason as text, and the
 * tests look for the telling part of it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "sdk/net/http_transport.h"
#include "tests/sdk/local_http_server.h"

namespace rs {
namespace {

using testing::LocalHttpServer;

// Moves the transfer until it finishes; waits on the sockets in between
// instead of spinning. The 10 s cap only stops a broken build from hanging.
HttpTransferReply finish(HttpTransport& transport, HttpTransport::Id id) {
    // A steady clock, so a change of the system time cannot shorten or stretch the limit.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!transport.finished(id) && std::chrono::steady_clock::now() < give_up) {
        transport.poll();
        // Asked again because poll() may just have finished the transfer, and waiting then would
        // only lose time.
        if (!transport.finished(id)) transport.waitForActivity(20);
    }
    auto reply = transport.take(id);
    if (!reply) {
        // ASSERT macros return without a value and cannot be used in a function that returns a
        // reply, so the failure is added by hand and an empty reply handed back.
        ADD_FAILURE() << "the transfer never finished";
        return {};
    }
    return *reply;
}

HttpTransferRequest get(std::string url, int timeoutMs = 0) {
    HttpTransferRequest r;
    r.url = std::move(url);
    r.timeoutMs = timeoutMs;
    return r;
}

// Has the signature of LocalHttpServer::Routes, so the fixture passes it straight to the server.
void routes(httplib::Server& s, LocalHttpServer& self) {
    s.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
        // Lower case on purpose: if the reply shows "X-Echo", the transport has changed the
        // spelling.
        res.set_header("x-echo", req.get_header_value("X-Token"));
        // Setting the same name twice sends two header lines, which the reply must join into one
        // value.
        res.set_header("Set-Cookie", "a=1");
        res.set_header("Set-Cookie", "b=2");
        res.set_content("hello", "text/plain");
    });
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) { res.set_content(req.body, "text/plain"); });
    s.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such page", "text/plain");
    });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    s.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    // Redirects to itself without end, so only the client's own limit on redirects can stop it.
    s.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    // Leads from http to another scheme, which the client has to refuse even though the first
    // address was a valid one.
    s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
    s.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
        // Three times the fixture's body limit, with the length announced in the headers.
        res.set_content(std::string(size_t(3) << 20, 'x'), "text/plain");
    });
    s.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
        // Chunked, so no length warns the client in advance.
        res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
            static const std::string chunk(64 << 10, 'y');
            // Ends after 16 MiB, or 256 chunks of 64 KiB. A client that ignored its limit would
            // then finish and fail the test instead of reading forever.
            if (offset >= (size_t(16) << 20)) {
                sink.done();
                return true;
            }
            return sink.write(chunk.data(), chunk.size());
        });
    });
    s.Get("/many-headers", [](const httplib::Request&, httplib::Response& res) {
        // No single line is large, but the values alone add up to 100000 bytes against a limit of
        // 32768, so the limit has to count all headers together.
        for (int i = 0; i < 100; ++i) res.set_header("X-Filler-" + std::to_string(i), std::string(1000, 'h'));
        res.set_content("ok", "text/plain");
    });
    s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
        // Promises 1000 bytes, sends 10 and hangs up.
        res.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("0123456789", 10);
            return false;
        });
    });
    s.Get("/withheld", [&self](const httplib::Request&, httplib::Response& res) {
        // Holds the answer until the gate opens. No test here opens it; the server's destructor
        // does.
        self.gate().wait();
        res.set_content("late", "text/plain");
    });
}

class HttpTransportTest : public ::testing::Test {
protected:
    LocalHttpServer server{routes};
    // Called while the fixture's members are still being initialised, so it must not use any of
    // them.
    HttpLimits limits() {
        HttpLimits l;
        // These come to 1048576 and 32768 bytes, the figures the expected error texts name.
        l.maxBodyBytes = size_t(1) << 20;
        l.maxHeaderBytes = size_t(32) << 10;
        return l;
    }
    // Declared after the server, so it is destroyed first, while the server is still up.
    HttpTransport transport{limits()};
};

TEST_F(HttpTransportTest, GetSendsHeadersAndReadsTheAnswerWithCanonicalNames) {
    HttpTransferRequest r = get(server.url("/echo"));
    r.headers = {{"X-Token", "abc 123"}, {"Accept", "text/plain"}};
    HttpTransferReply reply = finish(transport, transport.start(r));
    ASSERT_TRUE(reply.answered) << reply.error;
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.reason, "OK");
    EXPECT_EQ(reply.body, "hello");
    EXPECT_EQ(reply.headers["X-Echo"], "abc 123");  // sent as "x-echo"
    EXPECT_EQ(reply.headers["Content-Type"], "text/plain");
    EXPECT_EQ(reply.headers["Set-Cookie"], "a=1, b=2");

    auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].header("X-Token"), "abc 123");
    EXPECT_EQ(got[0].header("Accept"), "text/plain");
}

TEST_F(HttpTransportTest, PostSendsTheBodyAsIsWithOnlyTheCallersContentType) {
    // The zero byte is added as a char because a literal would be cut short there. A body handled
    // as a C string would lose everything after it.
    const std::string body = std::string("{\"name\":\"Sigrún\",\"zero\":\"") + '\0' + "\"}";
    HttpTransferRequest typed = get(server.url("/echo"));
    // The helper only fills in the address and time-out; this flag turns the request into a POST.
    typed.post = true;
    typed.body = body + std::string(4000, ' ');  // long enough that a 100-continue would be asked for
    typed.headers = {{"Content-Type", "application/json"}};
    HttpTransferRequest untyped = get(server.url("/echo"));
    untyped.post = true;
    untyped.body = "raw";

    HttpTransferReply a = finish(transport, transport.start(typed));
    HttpTransferReply b = finish(transport, transport.start(untyped));
    ASSERT_TRUE(a.answered && b.answered) << a.error << b.error;
    EXPECT_EQ(a.body, typed.body);
    EXPECT_EQ(b.body, "raw");
    auto got = server.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].body, typed.body);
    EXPECT_EQ(got[0].header("Content-Type"), "application/json");
    // A request to wait for a go-ahead must not go out, even with this long body.
    EXPECT_FALSE(got[0].hasHeader("Expect"));
    // When the caller names no content type, none is made up.
    EXPECT_FALSE(got[1].hasHeader("Content-Type"));
}

TEST_F(HttpTransportTest, StatusesRedirectsAndTheirLimits) {
    struct Case {
        const char* path;
        bool answered;
        long status;
        const char* bodyOrError;  // the body when answered, else a part of the error
    };
    // Any final HTTP status counts as an answer, even 404 or 500. A redirect that cannot be
    // followed does not, and its status stays 0 rather than showing the redirect's own. A followed
    // redirect reports only the last response.
    const Case cases[] = {
        {"/missing", true, 404, "no such page"},
        {"/broken", true, 500, ""},
        {"/moved", true, 200, "ok"},
        {"/loop", false, 0, "redirects"},
        {"/to-file", false, 0, "file"},
    };
    for (const Case& c : cases) {
        HttpTransferReply reply = finish(transport, transport.start(get(server.url(c.path))));
        EXPECT_EQ(reply.answered, c.answered) << c.path << ": " << reply.error;
        EXPECT_EQ(reply.status, c.status) << c.path;
        if (c.answered) EXPECT_EQ(reply.body, c.bodyOrError) << c.path;
        else EXPECT_NE(reply.error.find(c.bodyOrError), std::string::npos) << c.path << ": " << reply.error;
    }
    EXPECT_EQ(finish(transport, transport.start(get(server.url("/missing")))).reason, "Not Found");
}

TEST_F(HttpTransportTest, OversizedAndCutOffAnswersFailWithTheirReason) {
    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"/huge", "response body larger than 1048576 bytes"},     // refused by its length
        {"/endless", "response body larger than 1048576 bytes"},  // refused while it streams
        {"/many-headers", "response headers larger than 32768 bytes"},
        {"/cut", "transfer closed"},
    };
    for (const Case& c : cases) {
        HttpTransferReply reply = finish(transport, transport.start(get(server.url(c.path))));
        EXPECT_FALSE(reply.answered) << c.path;
        EXPECT_NE(reply.error.find(c.error), std::string::npos) << c.path << ": " << reply.error;
        // Bytes that did arrive, such as the ten from "/cut", are not handed out as if they were
        // the whole body.
        EXPECT_TRUE(reply.body.empty()) << c.path;
    }
}

TEST_F(HttpTransportTest, ASilentServerTimesOutAndAClosedPortIsRefused) {
    // The 150 here is this request's own time-out, far below the ten-second cap in finish().
    HttpTransferReply slow = finish(transport, transport.start(get(server.url("/withheld"), 150)));
    EXPECT_FALSE(slow.answered);
    EXPECT_NE(slow.error.find("timed out"), std::string::npos) << slow.error;

    const std::string closed = "http://127.0.0.1:" + std::to_string(testing::closedLocalPort()) + "/info";
    HttpTransferReply refused = finish(transport, transport.start(get(closed, 2000)));
    EXPECT_FALSE(refused.answered);
    EXPECT_NE(refused.error.find("connect"), std::string::npos) << refused.error;
}

TEST_F(HttpTransportTest, RequestsThatCannotBeSentFinishAtOnce) {
    HttpTransferRequest split = get(server.url("/ok"));
    // The line break would end this header and start a second one of the sender's choosing.
    split.headers = {{"X-Bad", "a\r\nInjected: 1"}};
    HttpTransferRequest named = get(server.url("/ok"));
    // A colon in the name would move the point where name and value are split.
    named.headers = {{"X-Bad:Name", "v"}};
    struct Case {
        HttpTransferRequest request;
        const char* error;
    };
    // The last address differs in case and has a closing dot, so the check on reserved names must
    // ignore both.
    const Case cases[] = {
        {split, "not a single header line"},
        {named, "not a single header line"},
        {get(""), "no URL"},
        // Reserved names are refused without a lookup.
        {get("https://user-api.orvane.invalid/inner"), "never resolves"},
        {get("http://HOST.INVALID./x"), "never resolves"},
    };
    for (const Case& c : cases) {
        HttpTransport::Id id = transport.start(c.request);
        // Nothing has been polled yet, so the refusal must have happened inside start().
        ASSERT_TRUE(transport.finished(id)) << c.error;
        auto reply = transport.take(id);
        ASSERT_TRUE(reply);
        EXPECT_NE(reply->error.find(c.error), std::string::npos) << reply->error;
    }
    // Only http and https are spoken.
    HttpTransferReply file = finish(transport, transport.start(get("file:///etc/hostname")));
    EXPECT_FALSE(file.answered);
    // Covers the two bad headers as well: their address is a working route, yet nothing was sent
    // to it.
    EXPECT_TRUE(server.received().empty());
}

TEST_F(HttpTransportTest, ACancelledTransferIsGoneAndTakesNothing) {
    HttpTransport::Id id = transport.start(get(server.url("/withheld")));
    // One step gets the transfer going without finishing it, since the route withholds its answer.
    transport.poll();
    EXPECT_EQ(transport.pending(), 1u);
    transport.cancel(id);
    EXPECT_EQ(transport.pending(), 0u);
    EXPECT_EQ(transport.running(), 0u);
    // A cancelled id gives no reply at all, not even one that carries an error.
    EXPECT_FALSE(transport.take(id));
}

TEST(HttpHeaderName, Canonical) {
    // The first letter and each letter after a hyphen become upper case and the others lower:
    // "CONTENT-TYPE" turns into "Content-Type". Doubled hyphens are kept, and an empty name stays
    // empty.
    const std::pair<const char*, const char*> cases[] = {
        {"date", "Date"}, {"CONTENT-TYPE", "Content-Type"}, {"x-echo", "X-Echo"}, {"Www-Authenticate", "Www-Authenticate"},
        {"a--b", "A--B"}, {"", ""},
    };
    for (auto [in, out] : cases) EXPECT_EQ(canonicalHeaderName(in), out) << in;
}

}  // namespace
}  // namespace rs
