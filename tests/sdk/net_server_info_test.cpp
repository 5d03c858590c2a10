/*
 * Checks three sources of a client address and server time: a text body of the form
 * address|seconds, a JSON envelope and an HTTP Date header. The text and Date readers return a
 * result whose info is empty on refusal, with the reason in error. The envelope readers fill a
 * record, return a bool and keep their payload optional. Whatever the source, the time ends up
 * both as milliseconds and as whole seconds.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "sdk/net/server_info.h"

namespace rs {
namespace {

TEST(ServerInfoOld, ReadsAddressAndSecondsWithTheirFraction) {
    struct Case {
        const char* body;
        ServerInfo info;
    };
    // The fraction is cut to three digits for the milliseconds and dropped for the seconds:
    // 1700000000.75 gives 1700000000750 and 1700000000. Blanks around either part are ignored,
    // "5." counts as 5, and nothing before the bar means an empty address, not a refusal.
    const Case cases[] = {
        {"1.2.3.4|1700000000.75", {"1.2.3.4", 1700000000750, 1700000000}},
        {"1.2.3.4|1700000000", {"1.2.3.4", 1700000000000, 1700000000}},
        {" 10.0.0.1 | 1700000000.1239\n", {"10.0.0.1", 1700000000123, 1700000000}},  // truncated, not rounded
        {"::1|5.", {"::1", 5000, 5}},
        {"2001:db8::8a2e:370:7334|0.999", {"2001:db8::8a2e:370:7334", 999, 0}},
        {"|42", {"", 42000, 42}},
    };
    for (const Case& c : cases) {
        ServerInfoRead r = readOldServerInfo(c.body);
        // This has to stop the test on failure, because the next line dereferences info.
        ASSERT_TRUE(r.info) << c.body << ": " << r.error;
        EXPECT_EQ(*r.info, c.info) << c.body;
    }
}

TEST(ServerInfoOld, RefusesBodiesWithoutBarNumberOrAddress) {
    struct Case {
        const char* body;
        const char* error;
    };
    const Case cases[] = {
        {"", "no '|'"},
        {"1.2.3.4 1700000000", "no '|'"},
        {"1.2.3.4|", "no number"},
        {"1.2.3.4|17e8", "no number"},
        {"1.2.3.4|-5", "no number"},
        {"1.2.3.4|1700000000,75", "no number"},  // a comma is not the decimal point here
        {"1.2.3.4|1.2.3", "no number"},
        {"1.2.3.4|99999999999999999999", "no number"},
        {"1.2.3.4|9223372036854775", "no number"},  // seconds whose milliseconds overflow
        {"<html>|1", "no IP address"},
        {"1.2.3.4.5|1", "no IP address"},
        {"1.2.3.4|1|2", "no number"},
    };
    for (const Case& c : cases) {
        ServerInfoRead r = readOldServerInfo(c.body);
        EXPECT_FALSE(r.info) << c.body;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.body << ": " << r.error;
    }
}

TEST(ServerInfoOld, DecimalPointDoesNotFollowTheLocale) {
    // A locale that writes decimals with a comma, where the machine has one.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the text its pointer refers to.
    const std::string saved = old ? old : "C";
    // A null return means the locale is not installed and nothing was changed. The test then still
    // runs, but only under the locale already set.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    ServerInfoRead r = readOldServerInfo("1.2.3.4|1700000000.75");
    // Restored before the first assertion, since a failing ASSERT_TRUE leaves the function and the
    // comma locale would stay on for later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_TRUE(r.info) << r.error << (comma ? " (de_DE)" : "");
    EXPECT_EQ(r.info->serverTimeMillis, 1700000000750);
}

TEST(ServerInfoEnvelopes, ReadTheirMembersAndData) {
    MiniServerInfoResult mini;
    std::string error;
    ASSERT_TRUE(readMiniServerInfoResult(
        R"({"succeed":true,"code":0,"codeMsg":"ok","data":{"clientIp":"5.6.7.8","serverTimeMillis":1700000000123,)"
        R"("serverTimeSeconds":1700000000}})",
        mini, error))
        << error;
    EXPECT_TRUE(mini.succeed);
    EXPECT_EQ(mini.codeMsg, "ok");
    ASSERT_TRUE(mini.data);
    EXPECT_EQ(*mini.data, (ServerInfo{"5.6.7.8", 1700000000123, 1700000000}));

    AppServerInfoResult app;
    // JSON numbers may carry a fraction or an exponent: 1.7000000001239e12 is 1700000000123.9 and
    // is cut to 1700000000123. The bar form refuses such an exponent ("17e8"). The missing
    // clientIp reads as empty and the unknown "extra" is ignored.
    ASSERT_TRUE(readAppServerInfoResult(
        R"({"code":200,"msg":"m","detail":"d","data":{"serverTimeMillis":1.7000000001239e12,"serverTimeSeconds":1.7e9,"extra":[]}})",
        app, error))
        << error;
    EXPECT_EQ(app.code, 200);
    EXPECT_EQ(app.detail, "d");
    ASSERT_TRUE(app.data);
    EXPECT_EQ(*app.data, (ServerInfo{"", 1700000000123, 1700000000}));

    // No data, or null data, reads as an envelope without it.
    for (const char* body : {R"({"code":1})", R"({"data":null})", "{}"}) {
        // A new record for each body, so data found in it could only come from that body.
        AppServerInfoResult r;
        ASSERT_TRUE(readAppServerInfoResult(body, r, error)) << body << ": " << error;
        EXPECT_FALSE(r.data) << body;
    }
}

TEST(ServerInfoEnvelopes, RefuseWhatIsNotTheirShape) {
    struct Case {
        const char* body;
        const char* error;
    };
    // Several rows have the right JSON type and fail on range or content. 4294967296 is 2^32, too
    // large for a 32-bit code; 1e300 and 2^64 - 1 do not fit signed 64-bit milliseconds;
    // "evil&x=1" is a text but not an address.
    const Case cases[] = {
        {"", "not JSON"},
        {"<html></html>", "not JSON"},
        {R"({"data":{)", "not JSON"},
        {"[1,2]", "not a JSON object"},
        {R"("text")", "not a JSON object"},
        {R"({"code":"0"})", "\"code\" is not a whole number"},
        {R"({"code":1.5})", "\"code\" is not a whole number"},
        {R"({"code":4294967296})", "\"code\" is not a whole number"},
        {R"({"data":"x"})", "\"data\" is not an object"},
        {R"({"data":{"clientIp":7}})", "\"clientIp\" is not a text"},
        {R"({"data":{"clientIp":"evil&x=1"}})", "\"clientIp\" is not an IP address"},
        {R"({"data":{"serverTimeSeconds":"1700000000"}})", "\"serverTimeSeconds\" is not a time"},
        {R"({"data":{"serverTimeMillis":1e300}})", "\"serverTimeMillis\" is not a time"},
        {R"({"data":{"serverTimeMillis":18446744073709551615}})", "\"serverTimeMillis\" is not a time"},
    };
    for (const Case& c : cases) {
        AppServerInfoResult app;
        std::string error;
        EXPECT_FALSE(readAppServerInfoResult(c.body, app, error)) << c.body;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.body << ": " << error;
        // Every reason also names the envelope, including those about a member inside "data".
        EXPECT_NE(error.find("AppServerInfoResult"), std::string::npos) << error;
    }
    MiniServerInfoResult mini;
    std::string error;
    EXPECT_FALSE(readMiniServerInfoResult(R"({"succeed":"yes"})", mini, error));
    EXPECT_NE(error.find("\"succeed\" is not true or false"), std::string::npos) << error;
}

TEST(ServerInfoDate, TheDateHeaderGivesSecondsAndNoAddress) {
    // The header counts in whole seconds, so the milliseconds are just the seconds times 1000.
    ServerInfoRead ok = readServerInfoFromDate({{"Date", "Tue, 14 Nov 2023 22:13:20 GMT"}});
    ASSERT_TRUE(ok.info) << ok.error;
    EXPECT_EQ(*ok.info, (ServerInfo{"", 1700000000000, 1700000000}));

    ServerInfoRead missing = readServerInfoFromDate({{"Content-Type", "text/html"}});
    EXPECT_FALSE(missing.info);
    // Compared in full, including the two blanks before "key", so any change to this wording fails
    // here.
    EXPECT_EQ(missing.error, "header no  key:Date");

    ServerInfoRead bad = readServerInfoFromDate({{"Date", "yesterday"}});
    EXPECT_FALSE(bad.info);
    EXPECT_NE(bad.error.find("not an HTTP date"), std::string::npos) << bad.error;
}

}  // namespace
}  // namespace rs
