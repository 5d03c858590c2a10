/*
 * Checks an archive server that keeps keyed, versioned entries in the preferences, on a test world
 * whose restart drops whatever was not flushed. Requests answer through a success or a failure
 * callback, and two helpers turn that into a value the tests can check at once. Outside the
 * authoring tool a set entry is stored straight away; with the static inAuthoringTool flag on, it
 * waits for a timed upload that raises begin and end events. Both ways, the tests start the server
 * before they set anything.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/services/log.h"
#include "engine/testing/test_world.h"
#include "sdk/archive/local_host_cloud_archive_server.h"
#include "sdk/orvane_sdk.h"

namespace rs {
namespace {

using Server = LocalHostCloudArchiveServer;

// A field stays empty until its callback runs, which tells a refused request from an empty answer.
struct Got {
    std::optional<CloudArchiveGetDateResult> data;
    std::optional<CloudArchiveGetKeysResult> keys;
    std::optional<std::string> error;
};

// The callbacks write to the local `g` by reference, so this relies on the server answering before
// GetData returns.
Got getData(Server& s, const std::string& key) {
    Got g;
    s.GetData(key, [&](const CloudArchiveGetDateResult& r) { g.data = r; }, [&](const std::string& e) { g.error = e; });
    return g;
}
Got getKeys(Server& s) {
    Got g;
    s.GetKeys([&](const CloudArchiveGetKeysResult& r) { g.keys = r; }, [&](const std::string& e) { g.error = e; });
    return g;
}

class LocalArchiveServerTest : public ::testing::Test {
protected:
    eng::testing::TestWorld tw;
    // Call it again after tw.restart(): the server belongs to the world, so an old reference must
    // not be reused.
    Server& start(float autoSync = 30) {
        Server& s = Server::Instance(tw.world());
        s.StartServer(autoSync);
        return s;
    }
    // The flag is static and outlives the world; left on, it would put later tests in the
    // authoring mode.
    void TearDown() override { Server::inAuthoringTool = false; }
};

TEST_F(LocalArchiveServerTest, ASetEntryReadsBackAndAMissingKeyReadsEmpty) {
    Server& s = start();
    s.SetData("a", 3, "three");
    Got a = getData(s, "a");
    ASSERT_TRUE(a.data);
    EXPECT_EQ(a.data->Key, "a");
    EXPECT_EQ(a.data->Version, 3);
    EXPECT_EQ(a.data->Content, "three");
    Got b = getData(s, "b");
    ASSERT_TRUE(b.data) << "a missing key still succeeds";
    EXPECT_EQ(b.data->Key, "b");
    EXPECT_EQ(b.data->Version, 0);
    EXPECT_EQ(b.data->Content, "");

    s.SetData("a", 4, "four");
    s.SetData("big", INT64_MAX, "");
    Got keys = getKeys(s);
    ASSERT_TRUE(keys.keys);
    // Three sets, two keys: the second set of "a" replaced the first.
    ASSERT_EQ(keys.keys->KeyVersion.size(), 2u);
    EXPECT_EQ(getData(s, "a").data->Content, "four");
    EXPECT_EQ(getData(s, "a").data->Version, 4);
}

TEST_F(LocalArchiveServerTest, EveryEntrySurvivesTheGameDyingRightAfterItsSet) {
    start().SetData("a", 3, "three");
    Server::Instance(tw.world()).SetData("slot", -2, "{\"coins\":5}");
    tw.restart();  // unflushed preferences are lost; the archive flushed on its own
    Server& s = start();
    Got keys = getKeys(s);
    ASSERT_TRUE(keys.keys);
    std::vector<std::pair<std::string, int64_t>> got;
    for (const ArchiveKeyInfo& k : keys.keys->KeyVersion) got.emplace_back(k.key, k.version);
    // The comparison is ordered, so "a" must be listed before "slot"; the negative version comes
    // back unchanged.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int64_t>>{{"a", 3}, {"slot", -2}}));
    EXPECT_EQ(getData(s, "slot").data->Content, "{\"coins\":5}");
}

TEST_F(LocalArchiveServerTest, AutoSyncTimeBelowOneBecomesFive) {
    // A time below 1 is replaced, not raised to the limit: 0.5 gives 5, while exactly 1 stays 1.
    const std::pair<float, float> cases[] = {{0, 5}, {0.5f, 5}, {-3, 5}, {1, 1}, {30, 30}};
    for (auto [given, used] : cases) EXPECT_EQ(start(given).AutoSyncTime, used) << given;
}

TEST_F(LocalArchiveServerTest, ServerIsOnePersistentObjectPerWorld) {
    Server& a = Server::Instance(tw.world());
    Server& b = Server::Instance(tw.world());
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.sceneObject().name(), Server::kObjectName);
}

TEST_F(LocalArchiveServerTest, AnUnreadableStoredArchiveStartsEmptyAndIsKeptUntilAnEntryIsSet) {
    tw.prefs().setString(Server::PLAYER_PREFS_KEY, "{\"a\":{\"Key\":\"a\",");
    tw.prefs().flush();
    eng::LogCapture log;
    Server& s = start();
    EXPECT_EQ(log.count(eng::LogLevel::Error), 1u);
    EXPECT_TRUE(getKeys(s).keys->KeyVersion.empty());
    // With nothing set, even an explicit upload must leave the broken text as it was.
    s.UploadSync();
    EXPECT_EQ(tw.prefs().getString(Server::PLAYER_PREFS_KEY), "{\"a\":{\"Key\":\"a\",");
    s.SetData("b", 1, "new");
    tw.restart();
    Got keys = getKeys(start());
    ASSERT_EQ(keys.keys->KeyVersion.size(), 1u);
    EXPECT_EQ(keys.keys->KeyVersion[0].key, "b");
}

TEST_F(LocalArchiveServerTest, InTheAuthoringToolSetsWaitForTheTimedUpload) {
    Server::inAuthoringTool = true;
    Server& s = Server::Instance(tw.world());
    // Before StartServer both requests fail, each with its own message.
    EXPECT_EQ(getData(s, "a").error, Server::kConnectFailed);
    EXPECT_EQ(getKeys(s).error, Server::kAccessFailed);
    s.StartServer(1);
    int begins = 0, ends = 0, cloudEntriesAtEnd = -1;
    auto b = OrvaneSdk::OnCloudArchiveSyncBeginEvent.Subscribe([&] { ++begins; });
    auto e = OrvaneSdk::OnCloudArchiveSyncEndEvent.Subscribe([&] {
        ++ends;
        // Counted inside the handler, to show that the entry is in Cloud by the time the end event
        // is raised.
        cloudEntriesAtEnd = int(s.Cloud.Data.size());
    });
    s.SetData("a", 1, "x");
    EXPECT_TRUE(s.Modify);
    EXPECT_EQ(getData(s, "a").data->Version, 0);  // not on the server yet
    tw.frames(30);                                // half a second
    EXPECT_EQ(begins, 0);
    // 61 frames in all, just past the one-second period given to StartServer.
    tw.frames(31);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(cloudEntriesAtEnd, 1);
    EXPECT_FALSE(s.Modify);
    EXPECT_EQ(getData(s, "a").data->Version, 1);
    tw.frames(120);  // nothing changed: no more uploads
    EXPECT_EQ(begins, 1);
    // The events are static and the handlers capture locals by reference, so they must not stay
    // subscribed after this test.
    OrvaneSdk::OnCloudArchiveSyncBeginEvent.Unsubscribe(b);
    OrvaneSdk::OnCloudArchiveSyncEndEvent.Unsubscribe(e);
    EXPECT_FALSE(tw.prefs().has(Server::PLAYER_PREFS_KEY));
}

}  // namespace
}  // namespace rs
