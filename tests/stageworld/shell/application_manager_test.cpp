// The shell: saves a second after the last request, the launch-time check
// through the network seam, days in a row, coins, scene changes.
#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "engine/services/log.h"
#include "stageworld/content/stage_scenes.h"
#include "stageworld/shell/http_client.h"
#include "stageworld/shell/launch_time.h"
#include "stageworld/shell/loading_screen.h"
#include "stageworld/shell/main_scene_manager.h"
#include "stageworld/shell/save_codec.h"
#include "tests/stageworld/stage_test_support.h"

namespace sw::testing {
namespace {

using ShellTest = StageFixture;

TEST_F(ShellTest, RequestedSavesWaitForASecondAfterTheLastRequest) {
    auto storage = std::make_unique<MemorySaveStorage>();
    // The content takes ownership of the storage, so a plain pointer is kept to count the writes.
    // It is valid as long as that content lives.
    MemorySaveStorage* s = storage.get();
    content = makeContent(std::move(storage));
    buildShell();
    tw.frame();
    // Requests come at 0, 0.3 and 0.6 s, and the loop ends at 0.9 s. Each request starts the wait
    // again, so the write is due at 1.6 s.
    for (int i = 0; i < 3; ++i) {
        datas().setCoins(i + 1);
        manager().SaveGameDatas();
        tw.advance(0.3f);
    }
    EXPECT_EQ(s->writes, 0);
    // This reaches 1.58 s. A wait counted from the first request would have written at 1.0 s and
    // shows up here.
    tw.advance(0.68f);
    EXPECT_EQ(s->writes, 0);
    tw.advance(0.05f);  // one second after the last request
    EXPECT_EQ(s->writes, 1);
    // One write serves all three requests, and nothing repeats it later.
    tw.advance(3);
    EXPECT_EQ(s->writes, 1);
}

TEST_F(ShellTest, ARequestedSaveRunsOnRealTimeEvenWhenTheGameIsStopped) {
    auto storage = std::make_unique<MemorySaveStorage>();
    MemorySaveStorage* s = storage.get();
    content = makeContent(std::move(storage));
    buildShell();
    // The scale is 0 before the request is made, so a wait measured in game time would never end.
    world().setTimeScale(0);
    datas().setCoins(3);
    manager().SaveGameDatas();
    tw.advance(1.05f);
    EXPECT_EQ(s->writes, 1);
}

TEST(LaunchTime, DaysInARowCountWholeUtcDays) {
    constexpr uint32_t kDay = 86400;
    // One hour into the day, so that adding two hours stays inside the same day and adding a whole
    // day lands in the next one.
    const uint32_t day100 = 100 * kDay + 3600;  // 1970, day 101 of the year
    struct Case { const char* what; uint32_t streak, last, now, expected; };
    // The values are streak, last launch, this launch and expected streak. What counts is the
    // number of the UTC day, not the time passed: the launches around midnight are 120 s apart and
    // still raise 4 to 5. After 366 days the day of the year is only one higher, yet the streak
    // restarts at 1, so the year must count too. A clock that went back leaves the streak alone.
    const Case cases[] = {
        {"first launch", 0, 0, day100, 1},
        {"next day", 4, day100, day100 + kDay, 5},
        {"next day, a minute after midnight", 4, 101 * kDay - 60, 101 * kDay + 60, 5},
        {"same day", 4, day100, day100 + 7200, 4},
        {"three days later", 4, day100, day100 + 3 * kDay, 1},
        // 2025-12-31 to 2026-01-01: the year changes, the days follow.
        {"new year", 9, 1767139200u + 80000, 1767225600u + 100, 10},
        {"a year and a day later", 9, day100, day100 + 366 * kDay, 1},
        {"a clock that went back", 4, day100 + kDay, day100, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(nextConsecutiveDays(c.streak, c.last, c.now), c.expected) << c.what;
}

TEST(LaunchTime, OnlyDecimalSecondsAreATime) {
    EXPECT_EQ(parseTimeStamp("1767225600"), 1767225600u);
    // Blanks around the digits are allowed, unlike blanks with nothing between them.
    EXPECT_EQ(parseTimeStamp(" 42\n"), 42u);
    // The last entry is all digits but exceeds 4294967295, the largest 32-bit value, and must be
    // refused rather than wrapped round.
    for (const char* bad : {"", "  ", "12a", "-3", "1.5", "<html>", "99999999999"})
        EXPECT_FALSE(parseTimeStamp(bad)) << bad;
}

// A network that answers when the test says so.
class FakeHttp final : public HttpClient {
public:
    bool online = true;
    std::vector<std::string> urls;
    std::function<void(HttpResponse)> pending;
    bool reachable() const override { return online; }
    // Only records the address and keeps the callback, so the time between request and answer is
    // in the test's hands.
    void get(const std::string& url, std::function<void(HttpResponse)> done) override {
        urls.push_back(url);
        pending = std::move(done);
    }
    // Needs a request that is still waiting, since calling an empty std::function throws. The
    // callback is moved out and the slot cleared before the call, so a new request made from
    // inside the callback is not wiped out afterwards.
    void answer(int status, std::string body) {
        auto p = std::move(pending);
        pending = nullptr;
        p(HttpResponse{status, std::move(body)});
    }
};

TEST_F(ShellTest, TheLaunchCheckStoresTheTimeAndCountsTheStreak) {
    FakeHttp http;
    content->http = &http;
    SavedDatas s;
    // Late on the last day of the year. The answer below is 100 s into the next day, so a streak
    // of 2 becomes 3.
    s.lastApplicationLaunchTime = 1767139200u + 80000;  // 2025-12-31
    s.consecutiveDaysLaunches = 2;
    auto storage = std::make_unique<MemorySaveStorage>();
    // The stored bytes must be in place before the storage is handed to GameDatas, which then owns
    // it.
    storage->file = save_codec::encode(s);
    content->datas = std::make_unique<GameDatas>(std::move(storage), nullptr, nullptr);
    buildShell();
    ASSERT_EQ(http.urls, (std::vector<std::string>{content->config.application.timeStampUrl}));
    // With no answer yet the check stays open however many frames pass.
    tw.frames(3);
    EXPECT_FALSE(manager().launchCheckDone());
    http.answer(200, "1767225700");
    tw.frame();
    EXPECT_TRUE(manager().launchCheckDone());
    EXPECT_TRUE(manager().utcInitialized());
    EXPECT_EQ(datas().lastApplicationLaunchTime(), 1767225700u);
    EXPECT_EQ(datas().consecutiveDaysLaunches(), 3u);
    EXPECT_EQ(manager().utcLaunchTime(), 1767225700u);
    // The clock runs on from the received time in whole seconds: after 2.5 s it shows 2 more.
    tw.advance(2.5f);
    EXPECT_EQ(manager().utcTime(), 1767225700u + 2);
}

TEST(LaunchCheck, AnAnswerThatIsNotATimeLeavesTheClockUnset) {
    struct Case { int status; const char* body; };
    // The second case carries a valid time with status 404, so the status must be looked at as
    // well as the text. Each case has its own world, declared after the content and the network,
    // so it is destroyed before them.
    for (Case c : {Case{200, "<html>busy</html>"}, Case{404, "1767225700"}, Case{0, ""}}) {
        FakeHttp http;
        auto cont = makeContent();
        eng::testing::TestWorld w;
        cont->http = &http;
        w.world().create("App").addComponent<ApplicationManager>(cont.get());
        w.frame();
        // Capturing starts after the shell is up and covers only what the answer makes it log.
        eng::LogCapture capture;
        http.answer(c.status, c.body);
        w.frame();
        EXPECT_TRUE(ApplicationManager::instance()->launchCheckDone()) << c.status;
        EXPECT_FALSE(ApplicationManager::instance()->utcInitialized()) << c.status;
        EXPECT_EQ(cont->datas->lastApplicationLaunchTime(), 0u) << c.status;
    }
}

TEST_F(ShellTest, WithoutANetworkTheCheckIsSkipped) {
    FakeHttp http;
    // Set before the shell is built, because the request is sent while it is being built.
    http.online = false;
    content->http = &http;
    buildShell();
    tw.frames(3);
    EXPECT_TRUE(http.urls.empty());
    EXPECT_FALSE(manager().utcInitialized());
    tw.advance(3);
    EXPECT_EQ(manager().utcTime(), 3u);  // counted from 0
}

TEST_F(ShellTest, CoinsChangeThroughTheShellAndSaySo) {
    buildShell();
    int heard = 0;
    auto id = ApplicationManager::onCoinsChange().add([&] { ++heard; });
    // The balance goes 0, 30, -15: removing more than there is does not stop at zero, and each
    // change is announced once.
    manager().AddCoins(30);
    manager().RemoveCoins(45);
    EXPECT_EQ(datas().coins(), -15);
    EXPECT_EQ(heard, 2);
    ApplicationManager::onCoinsChange().remove(id);
}

TEST_F(ShellTest, ASecondApplicationManagerRemovesItself) {
    buildShell();
    eng::SceneObject& second = world().create("Second");
    // The reference becomes empty when the object is destroyed, so the test can ask about it
    // without touching the object itself.
    eng::Ref<eng::SceneObject> ref(&second);
    second.addComponent<ApplicationManager>(content.get());
    tw.frame();
    EXPECT_EQ(ApplicationManager::instance(), app->getComponent<ApplicationManager>());
    EXPECT_FALSE(ref);
}

// The two registered scenes on a world of their own.
struct ScenesFixture : ::testing::Test {
    std::unique_ptr<StageContent> content;  // outlives the world
    eng::testing::TestWorld tw;
    ScenesFixture() {
        // The content needs the preferences of the world, which is constructed after it, so it is
        // filled here and not in an initializer.
        content = makeContent(nullptr, &tw.prefs());
        registerStageScenes(tw.world(), *content);
    }
    // Waits at most 20 frames for the play scene's manager to appear, so a load that never ends
    // fails the caller's checks and does not hang. The extra frame lets the new scene run once.
    void untilPlaySceneReady() {
        for (int i = 0; i < 20 && !MainSceneManager::current; ++i) tw.frame();
        tw.frame();
    }
};

TEST_F(ScenesFixture, ThePlaySceneStartedAloneGoesThroughTheShellFirst) {
    // Right after the load there is no shell yet; it comes up during the frames that follow, and
    // then the requested scene is opened.
    tw.world().scenes().load(kMainSceneName);
    EXPECT_FALSE(ApplicationManager::isInitialized());
    untilPlaySceneReady();
    ASSERT_TRUE(ApplicationManager::isInitialized());
    ASSERT_TRUE(MainSceneManager::current);
    EXPECT_EQ(ApplicationManager::instance()->currentScene(), kMainSceneName);
    EXPECT_EQ(ApplicationManager::instance()->currentSceneManager(), MainSceneManager::current.get());
    EXPECT_FALSE(LoadingScreen::shown());  // the ready play scene hid it
}

TEST_F(ScenesFixture, TheLoadingScreenShowsWhileASceneLoads) {
    tw.world().scenes().load(kInitSceneName);
    EXPECT_TRUE(LoadingScreen::shown());
    untilPlaySceneReady();
    EXPECT_FALSE(LoadingScreen::shown());
    ApplicationManager::instance()->LoadScene(Scene::MainScene);
    EXPECT_TRUE(LoadingScreen::shown());
    tw.frames(10);
    EXPECT_FALSE(LoadingScreen::shown());
}

struct LoadingPictures : ::testing::Test {
    eng::testing::TestWorld tw;
    eng::ui::Image* front = nullptr;
    // The root is inactive while the fields are filled in, so the screen becomes active only when
    // its pictures, both images and the delay are set.
    LoadingScreen& screen(std::vector<std::string> pictures, float delay) {
        eng::SceneObject& root = tw.world().create("Loading");
        root.setActive(false);
        front = &tw.world().create("Front", &root.transform()).addComponent<eng::ui::Image>();
        auto& back = tw.world().create("Back", &root.transform()).addComponent<eng::ui::Image>();
        LoadingScreen& s = root.addComponent<LoadingScreen>();
        s.m_screens = std::move(pictures);
        s.m_viewPortFront = front;
        s.m_viewPortBack = &back;
        s.m_swapDelay = delay;
        root.setActive(true);
        return s;
    }
};

TEST_F(LoadingPictures, PicturesChangeToAnotherOneAfterTheirDelay) {
    LoadingScreen& s = screen({"a", "b", "c"}, 1);
    int previous = s.currentFront();
    // The fixed wait covers the delay of one second, and the inner loop then runs frame by frame
    // until the fade is done. By then the front image must carry the new picture at full opacity.
    for (int swap = 1; swap <= 5; ++swap) {
        tw.advance(1.2f);  // the delay, then the fade
        while (s.swaps() < swap) tw.frame();
        EXPECT_NE(s.currentFront(), previous);
        EXPECT_EQ(front->sprite(), s.m_screens[size_t(s.currentFront())]);
        EXPECT_FLOAT_EQ(front->alpha(), 1);
        previous = s.currentFront();
    }
    LoadingScreen::Hide();
    int swaps = s.swaps();
    tw.advance(5);
    EXPECT_EQ(s.swaps(), swaps);  // hidden: the pictures stop
}

TEST_F(LoadingPictures, OnePictureStaysWhereItIs) {
    LoadingScreen& s = screen({"only"}, 2.5f);
    // Ten seconds are four delays of 2.5 s, but a single picture has no other to change to.
    tw.advance(10);
    EXPECT_EQ(s.swaps(), 0);
    EXPECT_EQ(front->sprite(), "only");
}

}  // namespace
}  // namespace sw::testing
