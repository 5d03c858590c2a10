/*
 * Runs the archive client against an HTTP server in the same process and checks both what goes
 * over the wire and what the callbacks hear. The fixture wires the client to XHttpClient, whose
 * posts end up in the routes of a fake service. Those routes run on server threads and share the
 * service's records with the test thread through one mutex. A test queues entries or asks for
 * reads, pumps frames until the answers are in, and only then looks at the recorded parts and
 * bodies. Refusals are produced by switching the service's mode while the server keeps running.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/testing/test_world.h"
#include "sdk/archive/vantor_archive.h"
#include "sdk/net/x_http_client.h"
#include "tests/sdk/local_http_server.h"
#include "tests/sdk/net_test_support.h"

namespace rs {
namespace {

using testing::LocalHttpServer;

// The archive service's side of the wire: entries by key, save parts joined
// by work id until their "end".
struct FakeArchiveService {
    enum class Mode { Ok, Status500, Status201, RetFail, NotJson, KeysAsObject };
    // Atomic because tests set it without taking the mutex while handler threads read it.
    std::atomic<Mode> mode{Mode::Ok};
    std::mutex mutex;
    std::map<std::string, std::pair<int64_t, std::string>> entries;
    std::map<std::string, std::string> partial;  // work id -> content so far
    std::vector<std::string> works;             // "do"/"end" of every save, in order
    std::vector<eng::Json> bodies;              // every request body

    LocalHttpServer::Routes routes() {
        return [this](httplib::Server& s, LocalHttpServer&) {
            // Wraps the part that differs per route in the common steps: parse, record, apply the
            // mode, answer. The answer runs with the mutex held, so the lambdas below use the maps
            // directly; locking the mutex again in one of them would deadlock.
            auto route = [this](std::function<eng::Json(const eng::Json&)> answer) {
                return [this, answer](const httplib::Request& req, httplib::Response& res) {
                    // With exceptions turned off, a malformed body becomes a discarded value here
                    // instead of throwing.
                    eng::Json body = eng::Json::parse(req.body, nullptr, false);
                    std::lock_guard lock(mutex);
                    // Recorded before the mode is looked at, so refused requests show up in the
                    // bodies too.
                    bodies.push_back(body);
                    // The refusing modes return before the answer runs. A refused save therefore
                    // changes neither the entries nor the list of works, and tests rely on that to
                    // tell accepted parts from refused ones.
                    switch (mode.load()) {
                        case Mode::Status500: res.status = 500; return;
                        case Mode::Status201: res.status = 201; return res.set_content("{}", "application/json");
                        case Mode::RetFail: return res.set_content(R"({"ret":"fail"})", "application/json");
                        case Mode::NotJson: return res.set_content("<html>", "text/html");
                        default: break;
                    }
                    eng::Json reply{{"ret", "ok"}, {"data", answer(body.value("data", eng::Json::object()))}};
                    res.set_content(reply.dump(), "application/json");
                };
            };
            s.Post("/vantor_archive/user/archive/req_allkey", route([this](const eng::Json&) {
                       eng::Json keys = eng::Json::array();
                       for (const auto& [k, v] : entries) keys.push_back({{"key", k}, {"version", v.first}});
                       // Only an empty list changes its shape in this mode; with entries present
                       // the keys stay an array.
                       if (keys.empty() && mode == Mode::KeysAsObject) keys = eng::Json::object();
                       return eng::Json{{"keys", keys}, {"count", entries.size()}};
                   }));
            s.Post("/vantor_archive/user/archive/req_64k", route([this](const eng::Json& d) {
                       auto it = entries.find(d.value("key", ""));
                       // An unknown key is not a refusal: the reply still says "ok", with null as
                       // its data.
                       if (it == entries.end()) return eng::Json();
                       return eng::Json{{"key", it->first}, {"version", it->second.first}, {"content", it->second.second}};
                   }));
            s.Post("/vantor_archive/user/archive/save_64k_work", route([this](const eng::Json& d) {
                       const std::string id = d.value("work_id", "");
                       // Parts are appended in the order they arrive, so the content is right only
                       // if the client sends them in sequence.
                       partial[id] += d.value("content", "");
                       works.push_back(d.value("work", ""));
                       if (d.value("work", "") == "end") {
                           // The entry appears only with the "end" part and takes its version from
                           // that part. Until then a reader sees the previous entry or none.
                           entries[d.value("key", "")] = {d.value("version", int64_t(0)), partial[id]};
                           partial.erase(id);
                       }
                       return eng::Json::object();
                   }));
        };
    }
};

class VantorArchiveTest : public ::testing::Test {
protected:
    FakeArchiveService service;
    // Declared after the service because the routes hold a pointer to it. Members are destroyed in
    // reverse, so the server has stopped and joined its thread before the service goes away.
    LocalHttpServer server{service.routes()};
    eng::testing::TestWorld tw;
    XHttpClient& http = XHttpClient::CreateInstance(tw.world());
    VantorUser user{"u1", "token-1"};

    // Creates and configures the component on first use, so a test can change the user beforehand.
    // The user is handed over as a getter that reads the fixture's field on each call, which lets
    // a test log somebody in later.
    VantorArchiveClient& client() {
        if (!client_) {
            client_ = &tw.world().create("VantorArchive").addComponent<VantorArchiveClient>();
            client_->configure(
                [this](const std::string& url, const std::string& data, Callback<const HttpPostSuccessResult&> ok,
                       Callback<const std::string&> fail, const HttpHeaders& header,
                       int timeOut) { http.Post(url, data, ok, fail, header, timeOut); },
                server.url() + "/", [this] { return user; });
        }
        return *client_;
    }
    // Frames until no request is on its way and no job runs.
    bool settle() {
        return pumpUntil(tw, http, [&] { return http.counts().inFlight == 0 && !client().saving(); });
    }
    // Returns a copy made under the lock, so comparisons work on a snapshot that no handler can
    // change.
    std::vector<std::string> works() {
        std::lock_guard lock(service.mutex);
        return service.works;
    }

private:
    VantorArchiveClient* client_ = nullptr;
};

TEST_F(VantorArchiveTest, QueuedEntriesAreSavedInPartsAndReadBackByAnotherClient) {
    // 150 KiB of two-byte letters: three parts, none splitting a letter.
    std::string big;
    while (big.size() < 150 * 1024) big += "\xC3\xB8";
    // The loop ends at exactly 153600 bytes, which is 76800 letters of two bytes each.
    client().SetData("save", 7, big);
    client().SetData("small", 1, "{}");
    EXPECT_EQ(client().queued().size(), 2u);
    client().UploadSync();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(client().queued().empty());
    // Both entries count as one job, although they take four requests.
    EXPECT_EQ(client().jobsDone(), 1);
    // The first three parts belong to "save", the last one to "small", whose content fits in a
    // single part and so is its own "end".
    EXPECT_EQ(works(), (std::vector<std::string>{"do", "do", "end", "end"}));
    {
        std::lock_guard lock(service.mutex);
        EXPECT_EQ(service.entries["save"], (std::pair<int64_t, std::string>{7, big}));
        const eng::Json& first = service.bodies.front();
        EXPECT_EQ(first["user_id"], "u1");
        EXPECT_EQ(first["user_token"], "token-1");
        EXPECT_EQ(first["data"]["work_id"], service.bodies[1]["data"]["work_id"]) << "one work id for every part";
    }

    std::optional<CloudArchiveGetKeysResult> keys;
    std::optional<CloudArchiveGetDateResult> save, missing;
    client().GetKeys([&](const CloudArchiveGetKeysResult& r) { keys = r; }, nullptr);
    client().GetData("save", [&](const CloudArchiveGetDateResult& r) { save = r; }, nullptr);
    client().GetData("none", [&](const CloudArchiveGetDateResult& r) { missing = r; }, nullptr);
    // The three reads are under way together, and the wait ends only when each has called back.
    ASSERT_TRUE(pumpUntil(tw, http, [&] { return keys && save && missing; }));
    ASSERT_EQ(keys->KeyVersion.size(), 2u);
    // The service lists its keys from a std::map, so "save" comes before "small".
    EXPECT_EQ(keys->KeyVersion[0].key, "save");
    EXPECT_EQ(keys->KeyVersion[0].version, 7);
    EXPECT_EQ(save->Content, big);
    // The null data sent for an unknown key reads as version 0 with empty content, not as a
    // failure.
    EXPECT_EQ(missing->Version, 0);
    EXPECT_EQ(missing->Content, "");
}

TEST_F(VantorArchiveTest, TheQueueIsSavedOnItsTimerAndAnswersReadsBeforeThat) {
    client().SetData("a", 2, "two");
    std::optional<CloudArchiveGetDateResult> early;
    client().GetData("a", [&](const CloudArchiveGetDateResult& r) { early = r; }, nullptr);
    // No frame has run since GetData, so the callback must have been called inside it, from the
    // queued entry.
    ASSERT_TRUE(early);
    EXPECT_EQ(early->Version, 2);
    EXPECT_TRUE(works().empty());
    tw.advance(1.1f);  // the sync timer looks at the queue once a second
    ASSERT_TRUE(settle());
    EXPECT_EQ(works(), std::vector<std::string>{"end"});
    EXPECT_TRUE(client().queued().empty());
}

TEST_F(VantorArchiveTest, EveryKindOfRefusalReachesFailWithItsText) {
    struct Case {
        FakeArchiveService::Mode mode;
        const char* error;
    };
    const Case cases[] = {
        {FakeArchiveService::Mode::Status500, "ajaxError HTTP 500"},
        {FakeArchiveService::Mode::Status201, "httpStatusError:201"},
        {FakeArchiveService::Mode::RetFail, "ret fail"},
        {FakeArchiveService::Mode::NotJson, "VantorArchiveModel is not JSON"},
    };
    for (const Case& c : cases) {
        service.mode = c.mode;
        std::optional<std::string> error;
        // An unexpected success also fills in the error. That ends the wait, and the text check
        // below then fails with a clear message.
        client().GetKeys([&](const CloudArchiveGetKeysResult&) { error = "succeeded"; },
                         [&](const std::string& e) { error = e; });
        ASSERT_TRUE(pumpUntil(tw, http, [&] { return error.has_value(); }));
        EXPECT_NE(error->find(c.error), std::string::npos) << *error;
    }
    // Nothing has been saved in this test, so the service has no entries and this mode sends
    // "keys":{}.
    service.mode = FakeArchiveService::Mode::KeysAsObject;
    std::optional<CloudArchiveGetKeysResult> keys;
    client().GetKeys([&](const CloudArchiveGetKeysResult& r) { keys = r; }, nullptr);
    ASSERT_TRUE(pumpUntil(tw, http, [&] { return keys.has_value(); }));
    EXPECT_TRUE(keys->KeyVersion.empty()) << "\"keys\":{} is an empty list";
}

TEST_F(VantorArchiveTest, AFailedSaveIsTriedAgainNoSoonerThanThreeSeconds) {
    service.mode = FakeArchiveService::Mode::Status500;
    eng::LogCapture log;
    client().SetData("a", 1, "x");
    client().UploadSync();
    ASSERT_TRUE(settle());
    EXPECT_EQ(client().jobsFailed(), 1);
    EXPECT_TRUE(log.contains(eng::LogLevel::Warn, "[VantorArchive] saving failed: ajaxError HTTP 500"));
    // Refused parts leave no trace in the works, so the mode goes back to Ok before the wait;
    // otherwise an early second attempt would go unnoticed.
    service.mode = FakeArchiveService::Mode::Ok;
    tw.advance(2.9f);
    EXPECT_TRUE(works().empty()) << "tried again too soon";
    // Together with the 2.9 s above this makes 4.1 s, enough for the three-second pause plus one
    // more look by the one-second timer.
    tw.advance(1.2f);
    ASSERT_TRUE(settle());
    EXPECT_EQ(works(), std::vector<std::string>{"end"});
    EXPECT_EQ(client().jobsDone(), 1);
    EXPECT_TRUE(client().queued().empty());
}

TEST_F(VantorArchiveTest, WithoutALoggedInUserARequestWaitsForTheLogin) {
    user = {};
    eng::LogCapture log;
    std::optional<CloudArchiveGetKeysResult> keys;
    client().GetKeys([&](const CloudArchiveGetKeysResult& r) { keys = r; }, nullptr);
    EXPECT_TRUE(log.contains(eng::LogLevel::Info, "userUnLogin"));
    tw.advance(4);
    EXPECT_FALSE(keys);
    EXPECT_EQ(http.counts().sent, 0);
    // The test does not ask again: the waiting request has to find the new user through the getter
    // and carry that user's id.
    user = {"u2", "t2"};
    tw.advance(1.6f);
    ASSERT_TRUE(pumpUntil(tw, http, [&] { return keys.has_value(); }));
    std::lock_guard lock(service.mutex);
    EXPECT_EQ(service.bodies.back()["user_id"], "u2");
}

TEST(VantorArchiveParts, NeverSplitALetterAndCoverTheContent) {
    // Twelve bytes holding one three-byte and one four-byte letter. The literal is broken up
    // because "c", "d" and "e" are hex digits and would otherwise be read as part of the escape
    // before them.
    const std::string text = "ab\xE5\xAD\x98" "cd\xF0\x9F\x90\x89" "e";
    // The smallest limit is 4, the size of the longest letter. A plain cut after four bytes would
    // fall between the second and third byte of the first long letter.
    for (size_t max : {4u, 5u, 6u, 7u, 100u}) {
        std::vector<std::string> parts = archiveParts(text, max);
        std::string joined;
        for (const std::string& p : parts) {
            EXPECT_LE(p.size(), max);
            // UTF-8 continuation bytes have 10 as their top bits: 0xAD masked with 0xC0 gives
            // 0x80, while the lead byte 0xE5 gives 0xC0.
            EXPECT_FALSE(!p.empty() && (static_cast<unsigned char>(p[0]) & 0xC0) == 0x80) << "part starts mid-letter";
            joined += p;
        }
        EXPECT_EQ(joined, text) << max;
    }
    // Empty content gives one empty part, not an empty list.
    EXPECT_EQ(archiveParts("", 10), std::vector<std::string>{""});
}

}  // namespace
}  // namespace rs
