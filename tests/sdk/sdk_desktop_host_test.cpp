// The desktop host playing the native side through the text protocol, on the
// run scene: adverts load after their delay, a rewarded video shows in the
// window and pays only when watched to the end, login gives a stable user id,
// archive texts survive a restart, scripted raw messages are dropped.
#include <fstream>

#include "core/int_variable.h"
#include "engine/render/art/art_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/world.h"
#include "sdk/ads/admanager.h"
#include "sdk/ads/orvane_manager.h"
#include "sdk/pell/desktop/desktop_pell_host.h"
#include "sdk/pell/desktop/host_overlay.h"
#include "sdk/pell/pell_sdk.h"
#include "sdk/pell/pell_sdk_manager.h"
#include "sdk/sdk_automation.h"
#include "sdk/sdk_layer.h"
#include "sdk/toast_gui.h"
#include "tests/core/core_test_support.h"
#include "tests/engine/render_test_support.h"
#include "tests/sdk/sdk_test_support.h"

namespace rs::testing {
namespace {

// A script that does not parse marks the test as failed and yields an empty script, so the empty
// optional is not dereferenced.
PellHostScript script(const std::string& json, bool headless = true) {
    std::string error;
    std::optional<PellHostScript> s = parsePellHostScript(json, headless, &error);
    EXPECT_TRUE(s) << error;
    return s ? *s : PellHostScript{};
}

struct HostRun : RunFixture {
    // Outlives the layer and is kept across relaunchAll(), so the second build finds the archive
    // the first one wrote.
    TestFolder folder;
    SdkLayer layer;
    // Kept as a member because relaunchAll() builds again from the same script.
    PellHostScript hostScript = PellHostScript::defaults(true);

    void start(const std::string& json = "{}", bool headless = true) {
        hostScript = script(json, headless);
        build();
    }
    void build() {
        SdkLayerOptions o;
        o.hostScript = hostScript;
        o.hostArchivePath = (folder.path() / PellHostArchive::kFileName).string();
        o.platform.persistentDataPath = folder.path().string();
        layer = buildSdkLayer(tw.world(), tw.assets(), o);
        // The scene may have no game or no time manager, in which case the hold is skipped. It is
        // set up in build() so that a relaunched scene gets it too.
        if (GameTimeManager* t = scene.game ? scene.game->timeManager.get() : nullptr) holdTimeDuringVideos(*t);
    }
    void relaunchAll() {
        relaunch();
        build();
    }
    DesktopPellHost& host() { return *layer.host; }
    int gems() { return asset<IntVariable>("gems").Value; }
    bool advertOnScreen() {
        eng::SceneObject* a = host().overlayAdvert();
        // The overlay can be null, so it is tested before its active state is read.
        return a && a->activeInHierarchy();
    }
    // Press and release get a frame each, so the input code sees them as two separate steps. The 3
    // is the pointer id that ties them together.
    void tap(eng::Vec2 at) {
        tw.touchDown(3, at);
        tw.frame();
        tw.touchUp(3);
        tw.frame();
    }
};

TEST_F(HostRun, LogsInWithAStableUserIdThatSurvivesARestart) {
    start(R"({"login": [{"answer": "success", "delay": 0.2}]})");
    EXPECT_FALSE(OrvaneManager::IsLogin);  // the host answers later
    tw.advance(0.5f);
    ASSERT_TRUE(OrvaneManager::IsLogin);
    const std::string id = host().userId();
    // rfind with position 0 can only match at the start, so this checks the prefix.
    EXPECT_EQ(id.rfind("pell-", 0), 0u);
    EXPECT_EQ(dynamic_cast<PellSdk*>(layer.sdk->sdk.get())->loginUserId(), id);
    tw.clock().advance(86400);  // another day: the same id
    relaunchAll();
    // The relaunched host also takes 0.2 s to answer the login, so time has to pass again before
    // the check.
    tw.advance(0.5f);
    EXPECT_TRUE(OrvaneManager::IsLogin);
    EXPECT_EQ(host().userId(), id);
}

TEST_F(HostRun, AFailedLoginIsRetriedUntilTheHostSaysYes) {
    start(R"({"login": [{"answer": "fail", "delay": 0.1}, {"answer": "none"}, {"answer": "success", "delay": 0.1}]})");
    tw.advance(0.3f);
    EXPECT_FALSE(OrvaneManager::IsLogin);
    EXPECT_EQ(layer.manager->loginState(), OrvaneManager::LoginState::Retrying);
    // The first login fails at 0.1 s, so the retry comes near 3.1 s. This step ends at 3.5 s, with
    // the second attempt made and still unanswered.
    tw.advance(3.2f);  // retried; the host does not answer this one: it times out
    EXPECT_EQ(layer.manager->loginAttempts(), 2);
    // After the time-out come 3 s until the retry and 0.1 s for the answer. The 3.5 s leave room
    // for both.
    tw.advance(PellSdk::kLoginTimeOutSeconds + 3.5f);
    EXPECT_TRUE(OrvaneManager::IsLogin);
    EXPECT_EQ(layer.manager->loginAttempts(), 3);
}

TEST_F(HostRun, AWatchedVideoPaysOnceAndAClosedOneNothing) {
    start(R"({"adverts": {"video": {"loadDelay": 0.5}},
              "rewardedVideo": [{"answer": "watch", "seconds": 2, "delay": 0.1},
                                {"answer": "close", "closeAfter": 1, "delay": 0.1}]})");
    const int start = gems();
    // The video takes 0.5 s to load, so this request finds nothing ready. It shows no advert, and
    // the report at the end counts it neither as watched nor as not watched.
    layer.ads->ShowRewardedVideAdGeneric(16, nullptr);  // nothing loaded yet
    tw.frame();
    EXPECT_FALSE(advertOnScreen());
    EXPECT_EQ(gems(), start);
    tw.advance(0.6f);
    // Saved before the request, because the running video sets the scale to 0 and the old value
    // must come back.
    const float scale = tw.world().timeScale();
    layer.ads->ShowRewardedVideAdGeneric(16, nullptr);
    tw.advance(0.3f);
    EXPECT_TRUE(advertOnScreen());
    EXPECT_EQ(tw.world().timeScale(), 0.0f);
    // The video lasts 2 s and starts after 0.1 s, so about 1.8 s remain here. The countdown goes
    // on although the world's scale is 0.
    EXPECT_GT(host().countdownLeft(), 1.5f);
    tw.advance(0.2f);
    EXPECT_EQ(host().report()["adverts"]["video"]["loaded"], false);  // the shown advert is used up
    tw.advance(2.0f);  // the countdown ends and the advert closes by itself
    EXPECT_FALSE(advertOnScreen());
    EXPECT_EQ(gems() - start, 5);
    EXPECT_FLOAT_EQ(tw.world().timeScale(), scale);
    tw.advance(1.0f);  // loaded again
    layer.ads->ShowRewardedVideAdGeneric(16, nullptr);
    // This one starts after 0.1 s and closes 1 s later, at about 1.1 s, so 1.5 s covers it.
    tw.advance(1.5f);
    EXPECT_FALSE(advertOnScreen());
    EXPECT_EQ(gems() - start, 5);  // closed early
    EXPECT_FLOAT_EQ(tw.world().timeScale(), scale);
    eng::Json report = SdkAutomation::report(tw.world());
    EXPECT_EQ(report["host"]["videosWatched"], 1);
    EXPECT_EQ(report["host"]["videosNotWatched"], 1);
}

TEST_F(HostRun, ThePlayerClosesTheAdvertWithItsButton) {
    // One entry in the list serves both videos of this test. Passing false for headless goes with
    // the user answer, where the advert stays until its button is tapped.
    start(R"({"adverts": {"video": {"loadDelay": 0.1}}, "rewardedVideo": [{"answer": "user", "seconds": 1}]})", false);
    tw.advance(0.2f);
    const int start = gems();
    layer.ads->ShowRewardedVideAdGeneric(16, nullptr);
    tw.advance(0.3f);
    ASSERT_TRUE(advertOnScreen());
    // About 0.3 s into a 1 s countdown. The button already works and closes the advert, but no
    // gems are paid.
    tap(HostOverlay::kCloseButton);  // before the countdown: nothing
    EXPECT_FALSE(advertOnScreen());
    EXPECT_EQ(gems(), start);
    tw.advance(1.2f);
    layer.ads->ShowRewardedVideAdGeneric(16, nullptr);
    tw.advance(1.5f);
    EXPECT_TRUE(advertOnScreen());  // it waits for the player
    // The reward is earned once the countdown ends, while the advert is still up. The gems are
    // checked after the closing tap.
    EXPECT_TRUE(host().rewardEarned());
    tap(HostOverlay::kCloseButton);
    EXPECT_EQ(gems() - start, 5);
}

TEST_F(HostRun, AVideoThatClosesWithoutItsRewardAnswerPaysNothingAndUnfreezes) {
    start(R"({"adverts": {"video": {"loadDelay": 0}}, "rewardedVideo": [{"answer": "closeWithoutReward", "seconds": 0.5},
              {"answer": "showFail"}]})");
    tw.frame();
    const int start = gems();
    const float scale = tw.world().timeScale();
    // The two passes use the two script entries in turn: a video that closes after 0.5 s without a
    // reward answer, then one that fails to show. Both must clear the playing flag and restore the
    // speed.
    for (int i = 0; i < 2; ++i) {
        layer.ads->ShowRewardedVideAdGeneric(16, nullptr);
        tw.advance(1.2f);
        EXPECT_FALSE(PellSDKManager::VideoPlaying());
        EXPECT_FLOAT_EQ(tw.world().timeScale(), scale);
    }
    EXPECT_EQ(gems(), start);
}

TEST_F(HostRun, ArchiveTextsAreKeptBesideThePreferences) {
    start();
    PellSDKInterface& i = PellSDKManager::Instance(tw.world()).Interface();
    i.setGameArchive("3", "coins=5_gems=2");
    i.setGameArchive("4", "x");
    // Slot 4 is written and then cleared, so the file must end up with slot 3 alone.
    i.ClearGameArchive("4");
    relaunchAll();
    std::string got = "?";
    // The interface is fetched again, because the reference above belongs to the world from before
    // the relaunch. The slot is filled before asking, as the answer arrives in a later frame.
    PellSDKManager::Instance(tw.world()).Interface().slots.archiveResult = [&](const std::string& t) { got = t; };
    PellSDKManager::Instance(tw.world()).Interface().getGameArchive("3");
    tw.advance(0.2f);
    EXPECT_EQ(got, "coins=5_gems=2");
    std::map<std::string, std::string> entries, hostValues;
    // Reads the file directly, so the check covers what is on disk and not just what the host
    // remembers. The host's own values are parsed into a separate map and stay out of the
    // comparison.
    std::ifstream f(folder.path() / PellHostArchive::kFileName);
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(parseHostArchive(text, entries, hostValues));
    EXPECT_EQ(entries, (std::map<std::string, std::string>{{"3", "coins=5_gems=2"}}));
}

TEST_F(HostRun, ScriptedRawMessagesAreDroppedAndTheGameGoesOn) {
    start(R"({"adverts": {"video": {"loadDelay": 0.2}, "interstitial": {"loadDelay": 0.2}, "banner": {"loadDelay": 0.2}},
              "send": [{"at": 1.0, "text": "garbage"}, {"at": 1.0, "text": "{\"type\":7,\"msg\":\"1\"}"},
                       {"at": 1.1, "text": "{\"type\":99}"}]})");
    const int start = gems();
    tw.advance(1.3f);
    const auto& received = PellSDKManager::Instance(tw.world()).trace.received;
    std::vector<std::string> handed;
    // The adverts load after 0.2 s, so keeping messages from 1.0 s on leaves out their traffic.
    // What remains is the scripted messages in sending order.
    for (const auto& r : received)
        if (r.t >= 1.0) handed.push_back(r.handedTo);
    // A reward answer with no video asked for reaches nobody and pays nothing.
    EXPECT_EQ(handed, (std::vector<std::string>{"dropped: not JSON", "nobody (no reward waiting)",
                                                "dropped: unknown type 99"}));
    EXPECT_EQ(gems(), start);
}

TEST_F(HostRun, VibrationAndToastsShowInTheWindow) {
    start(R"({"channelValue": 1007})");
    layer.sdk->PhoneVibrate(2);
    tw.frame();
    EXPECT_TRUE(host().vibrationShowing());
    // The vibration mark lasts less than this half second.
    tw.advance(0.5f);
    EXPECT_FALSE(host().vibrationShowing());
    EXPECT_TRUE(layer.sdk->HasMoreGame());
    layer.sdk->OpenMoreGame();
    // No frame runs between the request and this check, so the toast has to start within the call.
    EXPECT_TRUE(ToastGUI::Instance(tw.world()).playing());
    eng::Json report = SdkAutomation::report(tw.world());
    EXPECT_EQ(report["host"]["vibrations"], 1);
    EXPECT_EQ(report["host"]["toasts"].size(), 1u);
}

TEST_F(HostRun, TheAdvertLooksAsCommitted) {
    // A static initialiser loads the art once per process, because the sprite library is shared
    // between tests.
    static const bool art = [] {
        eng::art::loadArtDirectory(dataDir() + "/art", eng::SpriteLibrary::shared());
        return true;
    }();
    ASSERT_TRUE(art);
    start(R"({"adverts": {"video": {"loadDelay": 0}}, "rewardedVideo": [{"answer": "user", "seconds": 5, "delay": 0}]})",
          false);
    tw.frame();
    layer.ads->ShowRewardedVideAdGeneric(16, nullptr);
    // One second into a 5 s video, so the picture is taken while the countdown is still running.
    tw.advance(1.0f);
    ASSERT_TRUE(advertOnScreen());
    eng::HeadlessPlatform screen(270, 480);
    // The input's screen size must match the image, and the frame after it lets the overlay take
    // up the new size before rendering.
    tw.world().input().setScreenSize(screen.screenSize());
    tw.frame();
    eng::Renderer r(screen.sdlRenderer());
    r.renderWorld(tw.world());
    eng::Image actual;
    ASSERT_TRUE(r.readPixels(actual));
    // True means the golden image was rewritten. The test is then skipped, so that a fresh picture
    // compared with itself does not count as a pass.
    if (eng::testing::expectGoldenImage(actual, std::filesystem::path(__FILE__).parent_path() / "golden" / "pell_advert.png",
                                        "pell_advert"))
        GTEST_SKIP() << "rewrote the golden image; look at it before committing";
}

}  // namespace
}  // namespace rs::testing
