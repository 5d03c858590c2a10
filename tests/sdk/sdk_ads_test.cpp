// OrvaneManager's start, login and retry, its wrapped requests, and
// admanager's reward keys, on the run scene with the SDK layer built.
#include "core/int_variable.h"
#include "engine/scene/world.h"
#include "engine/services/prefs.h"
#include "sdk/ads/admanager.h"
#include "sdk/ads/orvane_manager.h"
#include "sdk/ads/reward_keys.h"
#include "sdk/pell/pell_sdk_manager.h"
#include "sdk/sdk_layer.h"
#include "tests/core/core_test_support.h"
#include "tests/sdk/sdk_test_support.h"

namespace rs::testing {
namespace {

// The run scene and the SDK layer on the ad-free interface.
struct AdsRun : RunFixture {
    SdkLayer layer;
    std::string seen;
    AdsRun() { build(); }
    // Runs at construction and again after a relaunch. The reward targets belong to the new
    // layer's admanager, so they have to be set on each build.
    void build() {
        SdkLayerOptions o;
        o.channelType = ChannelType::NoAd;
        o.platform.deviceUniqueId = "dev-1";
        layer = buildSdkLayer(tw.world(), tw.assets(), o);
        tw.frame();
        // The hooks append to one string, so comparing it checks their order as well as their
        // arguments.
        RewardTargets& t = layer.ads->targets;
        t.popupCollect = [this](bool doubleGift, int m) {
            seen += "popup(" + std::string(doubleGift ? "double" : "single") + "," + std::to_string(m) + ")";
        };
        t.popupDoubleGift = [this] { return popupDoubles; };
        t.popupDoneAd = [this] { seen += "doneAd"; };
        t.wheelCollect = [this](int m) { seen += "wheel(" + std::to_string(m) + ")"; };
        t.endRunCollect = [this](int m) { seen += "endRun(" + std::to_string(m) + ")"; };
        t.endRunRevive = [this] { seen += "revive"; };
    }
    void relaunchAll() {
        relaunch();
        // Has to follow relaunch(), because build() takes the world and the assets from the
        // fixture as they are at that moment.
        build();
    }
    // Already true when the constructor body runs, since member initialisers come first. The hook
    // reads it at call time, so a test could change it between adverts.
    bool popupDoubles = true;
    int gems() { return asset<IntVariable>("gems").Value; }
    int energy() { return asset<IntVariable>("energy").Value; }
    // The fallback of -100 keeps a counter that was not written from passing for a stored 0.
    int stored(const std::string& key) { return tw.prefs().getInt(key, -100); }
};

TEST_F(AdsRun, StartsAndLogsInAtOnceOnTheAdFreeInterface) {
    EXPECT_TRUE(OrvaneManager::IsLogin);
    EXPECT_EQ(layer.manager->loginState(), OrvaneManager::LoginState::LoggedIn);
    EXPECT_EQ(layer.manager->loginAttempts(), 1);
    EXPECT_TRUE(PellSDKManager::Instance(tw.world()).IsLogin);
    EXPECT_STREQ(PellSDKManager::Instance(tw.world()).interfaceKind(), "noad");
    // A second login only notes that the player is in, and still answers.
    eng::LogCapture log;
    int ok = 0;
    layer.sdk->Login([&] { ++ok; }, nullptr);
    EXPECT_EQ(ok, 1);
    // Debug lines are switched on just before the second call, whose line is checked. The first
    // call shows that the answer does not depend on them.
    SdkLog::setEnabled(true);
    layer.sdk->Login([&] { ++ok; }, nullptr);
    EXPECT_TRUE(log.contains(eng::LogLevel::Info, "玩家已经登录"));
    EXPECT_EQ(ok, 2);
}

TEST_F(AdsRun, EveryRewardKeyPaysItsRewardThenCallsTheCaller) {
    // A row holds the key, the text the hooks should append, the change in gems and energy, and
    // whether a Success line is logged. Key 2 and None reach no hook and change neither amount,
    // yet the caller is still called.
    const struct {
        int key;
        const char* targets;
        int gems, energy;
        bool successLine;
    } rows[] = {
        {RewardKey::CoinOffer, "popup(single,2)", 0, 0, true},
        {RewardKey::EnergyOffer, "popup(single,1)", 0, 0, true},
        {RewardKey::IdleCoins, "popup(double,2)", 0, 0, true},
        {RewardKey::PopupFromCode, "popup(double,2)doneAd", 0, 0, true},
        {RewardKey::Wheel, "wheel(4)", 0, 0, true},
        {RewardKey::CoinTrade, "", 0, 0, true},
        {RewardKey::EndOfLevel, "endRun(4)", 0, 0, true},
        {RewardKey::Revive, "revive", 0, 0, false},
        {RewardKey::EnergyTrade, "", 0, 50, false},
        {16, "", 5, 0, false},
        {RewardKey::None, "", 0, 0, false},
        {2, "", 0, 0, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        seen.clear();
        // The rows share one run, so gains are measured from the amounts just before the call.
        const int gems0 = gems(), energy0 = energy();
        int called = 0;
        eng::LogCapture log;
        layer.ads->ShowRewardedVideAdGeneric(r.key, [&] { ++called; });
        EXPECT_EQ(seen, r.targets);
        EXPECT_EQ(gems() - gems0, r.gems);
        EXPECT_EQ(energy() - energy0, r.energy);
        // No frame runs after the request: on the ad-free interface the reward and the caller's
        // callback both come inside the call.
        EXPECT_EQ(called, 1);
        EXPECT_EQ(stored(admanager::kRewardKeyPref), r.key);
        // Compares both ways, so a Success line on a row that expects none fails too.
        EXPECT_EQ(log.contains(eng::LogLevel::Info, "Success"), r.successLine);
    }
}

TEST_F(AdsRun, GemOffersCountAdvertsTowardsTheirGrantAcrossRestarts) {
    const int start = gems();
    std::vector<int> counters;
    for (int i = 0; i < 2; ++i) {
        // Key 18 needs three adverts: the counter goes 1, 2, then back to 0 as the 30 gems are
        // paid. The null callback shows that a caller is optional.
        layer.ads->ShowRewardedVideAdGeneric(18, nullptr);
        counters.push_back(stored("GemAd_18"));
    }
    EXPECT_EQ(gems(), start);
    relaunchAll();  // the counter is stored; the third advert still grants
    // Read again after the relaunch, so the gain is measured from whatever the new run starts
    // with.
    const int afterRestart = gems();
    layer.ads->ShowRewardedVideAdGeneric(18, nullptr);
    counters.push_back(stored("GemAd_18"));
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(gems() - afterRestart, 30);
    // One advert per grant: 5 gems every time, the counter stays at 0.
    for (int i = 0; i < 2; ++i) layer.ads->ShowRewardedVideAdGeneric(16, nullptr);
    // The 30 gems from key 18 plus two grants of 5 from key 16.
    EXPECT_EQ(gems() - afterRestart, 40);
    EXPECT_EQ(stored("GemAd_16"), 0);
}

TEST_F(AdsRun, TheAdFreeVideoLeavesTheGameRunningAtItsOwnSpeed) {
    tw.world().setTimeScale(0.1f);  // slow motion when the video was asked for
    int ok = 0;
    layer.ads->ShowVideAd("", [&] { ++ok; }, nullptr);
    EXPECT_EQ(ok, 1);
    // A speed other than 1 is used on purpose: code that put the speed back to 1 after the video
    // would fail here.
    EXPECT_FLOAT_EQ(tw.world().timeScale(), 0.1f);
    EXPECT_FALSE(PellSDKManager::VideoPlaying());
}

TEST_F(AdsRun, ScriptEventsAskForAdverts) {
    // sdkShowRewardedVideo carries the key, as an input script's event line does.
    const int start = gems();
    ASSERT_TRUE(tw.assets().get<IntEvent>("sdkShowRewardedVideo"));
    // Raising the event with 16 must pay the same 5 gems as asking admanager directly, and within
    // the call.
    tw.assets().get<IntEvent>("sdkShowRewardedVideo")->Raise(16);
    EXPECT_EQ(gems() - start, 5);
    eng::LogCapture log;
    tw.assets().get<GameEvent>("sdkShowBanner")->Raise();
    tw.assets().get<GameEvent>("sdkShowInterstitial")->Raise();
    EXPECT_TRUE(log.contains(eng::LogLevel::Info, "显示横幅"));
    EXPECT_TRUE(log.contains(eng::LogLevel::Info, "显示插屏"));
}

// A channel whose start and login fail a given number of times.
struct FlakySdk : BaseSdk {
    int initFailures = 0, loginFailures = 0;
    int inits = 0, logins = 0;
    bool videoReady = false;
    int videoAnswers = 0;  // 1 watched, 0 not
    std::vector<std::string> calls;
    void OnCreate() override {}
    void InitSdk(Action success, Action fail) override {
        ++inits;
        // Tests the count before lowering it. With initFailures at 1, the first call sees 1 and
        // fails, the second sees 0 and succeeds, and later calls see negative numbers and succeed
        // as well.
        if (initFailures-- > 0) fail();
        else success();
    }
    void Login(Action success, Action fail) override {
        ++logins;
        if (loginFailures-- > 0) fail();
        else success();
    }
    // Readiness is kept apart from the answer, so a test can tell a video that was not ready from
    // one that was not watched.
    bool HasVideo() override { return videoReady; }
    void ShowVideo(const std::string&, Action success, Action fail) override {
        if (videoAnswers == 1) success();
        else fail();
    }
    // No interstitial is ever ready here, so TryShowInter takes its not-ready path.
    bool HasInters() override { return false; }
    void ShowBanner(BannerType t) override { calls.push_back("banner " + std::to_string(int(t))); }
};

struct ManagerOnFlaky : ::testing::Test {
    SdkWorld w;
    // Borrowed pointer: start() moves ownership into the facade, and the pointer holds for as long
    // as that channel stays installed.
    FlakySdk* flaky = nullptr;
    OrvaneManager* manager = nullptr;
    void start(int initFailures, int loginFailures) {
        OrvaneSdk& sdk = w.sdk();
        auto impl = std::make_unique<FlakySdk>();
        flaky = impl.get();
        // Failure counts and channel must be in place before the manager is added, because adding
        // it already starts the SDK: the tests read its state without running a frame.
        flaky->initFailures = initFailures;
        flaky->loginFailures = loginFailures;
        impl->attach(&sdk);
        sdk.sdk = std::move(impl);
        manager = &w.world().create("OrvaneManager").addComponent<OrvaneManager>();
    }
};

TEST_F(ManagerOnFlaky, RetriesStartAndLoginEveryThreeScaledSeconds) {
    start(1, 2);  // start fails once, then login fails twice
    EXPECT_FALSE(OrvaneManager::IsLogin);
    EXPECT_EQ(manager->loginState(), OrvaneManager::LoginState::Retrying);
    // 2.9 s is just short of the 3 s wait. The next 0.2 s crosses it, giving the second start and
    // the first login.
    w.tw.advance(2.9f);
    EXPECT_EQ(flaky->inits, 1);
    w.tw.advance(0.2f);  // 3 s: start again, login fails
    EXPECT_EQ(flaky->inits, 2);
    EXPECT_EQ(flaky->logins, 1);
    w.world().setTimeScale(0);  // frozen: the retry waits
    w.tw.advance(10);
    EXPECT_EQ(flaky->logins, 1);
    w.world().setTimeScale(1);
    // About 3.1 s have counted so far, as the frozen 10 s do not. The logins fall due near 6 s and
    // 9 s, and this step reaches 9.2 s.
    w.tw.advance(6.1f);
    EXPECT_EQ(flaky->logins, 3);
    EXPECT_TRUE(OrvaneManager::IsLogin);
    EXPECT_EQ(manager->loginState(), OrvaneManager::LoginState::LoggedIn);
    w.tw.advance(10);  // no more retries once in
    EXPECT_EQ(flaky->logins, 3);
}

TEST_F(ManagerOnFlaky, WrappedRequestsCheckReadinessFirst) {
    start(0, 0);
    eng::LogCapture log;
    std::string seen;
    manager->TryShowVideo("", [&] { seen += "ok"; }, [&] { seen += "fail"; });
    EXPECT_EQ(seen, "fail");
    // The channel would also have answered fail if asked, so it is this line that shows the
    // manager stopped at the readiness check.
    EXPECT_TRUE(log.contains(eng::LogLevel::Info, "视频广告尚未准备"));
    flaky->videoReady = true;
    flaky->videoAnswers = 1;
    manager->TryShowVideo("", [&] { seen += ",ok"; }, [&] { seen += ",fail"; });
    flaky->videoAnswers = 0;
    manager->TryShowVideo("", [&] { seen += ",ok"; }, [&] { seen += ",fail"; });
    EXPECT_EQ(seen, "fail,ok,fail");
    EXPECT_TRUE(log.contains(eng::LogLevel::Info, "播放视频广告成功"));
    EXPECT_TRUE(log.contains(eng::LogLevel::Info, "播放视频广告失败"));
    manager->TryShowInter();
    EXPECT_TRUE(log.contains(eng::LogLevel::Info, "插屏尚未准备"));
    manager->ShowBanner();
    // With no argument the banner type is the one numbered 0. Unlike videos and interstitials, the
    // banner request reaches the channel without a readiness answer from it.
    EXPECT_EQ(flaky->calls, (std::vector<std::string>{"banner 0"}));
}

TEST_F(ManagerOnFlaky, AVideoThatFailsPaysNothingAndLeavesTheKey) {
    start(0, 0);
    admanager& ads = w.world().create("admanager").addComponent<admanager>();
    // Stored beforehand so that a failed advert writing its own key would show.
    w.tw.prefs().setInt(admanager::kRewardKeyPref, 12);
    int called = 0;
    // The reward hook and the callers' callbacks share one counter, so a single zero covers them.
    ads.targets.endRunCollect = [&](int) { ++called; };
    ads.ShowRewardedVideAdGeneric(RewardKey::EndOfLevel, [&] { ++called; });  // not ready
    // videoAnswers is still 0, so the second request gets past the readiness check and then fails
    // in ShowVideo.
    flaky->videoReady = true;
    ads.ShowRewardedVideAdGeneric(RewardKey::CoinOffer, [&] { ++called; });  // watched only in part
    EXPECT_EQ(called, 0);
    EXPECT_EQ(w.tw.prefs().getInt(admanager::kRewardKeyPref), 12);
}

}  // namespace
}  // namespace rs::testing
