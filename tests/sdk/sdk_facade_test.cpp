// The facade: binding the configured channel, the version code, the debug
// switch, forwarding with its facade-side rules, analytics conversion, the
// one-shot races and the toast.
#include <atomic>
#include <fstream>
#include <thread>

#include "engine/scene/world.h"
#include "sdk/action_handler.h"
#include "sdk/demo_sdk.h"
#include "sdk/toast_gui.h"
#include "tests/sdk/sdk_test_support.h"

namespace rs::testing {
namespace {

// Records what reaches the implementation.
struct RecordingSdk : BaseSdk {
    std::vector<std::string> calls;
    // Returned unchanged by GetChannelName, so a test sets here the sub channel that the facade
    // will see.
    int channelValue = 0;
    // Keeps the callback of the newest request so that a test can answer it before or after the
    // facade's time-out. A further request overwrites it, so the earlier one has to be answered
    // first.
    StrCallback remoteAnswer;
    std::vector<std::pair<float, float>> pivots;

    void OnCreate() override {}
    void InitSdk(Action success, Action) override { invokeIf(success); }
    void Track(const std::string& e, const KVItems& items, int level) override {
        calls.push_back("Track " + e + " " + items.ToJson() + " " + std::to_string(level));
    }
    void TrackUserProperty(const KVItems& items) override { calls.push_back("UserProperty " + items.ToJson()); }
    int GetChannelName() override { return channelValue; }
    void RequestRemoteConfig(StrCallback complete, float) override { remoteAnswer = std::move(complete); }
    void ShowCustomAdPos(const std::string&, float px, float py, float, float) override { pivots.push_back({px, py}); }
    // Both callbacks are dropped here. A result can therefore come only from what the facade kept,
    // through OnRewardVideoCallBack.
    void ShowVideo(const std::string& scene, Action, Action) override { calls.push_back("ShowVideo " + scene); }
    // The empty id is what makes the facade look for a fallback.
    std::string GetSDKUserID() override { return ""; }
    // Interstitials stay open: only the facade's bookkeeping is seen.
    void ShowInters(const std::string&, Action) override {}
    void ShowInterstitial(const std::string&, Action, Action) override {}
};

// Replaces the implementation the facade bound for its channel. The facade owns the recorder, so
// the returned reference is valid only as long as facade.sdk still holds it.
RecordingSdk& install(OrvaneSdk& facade) {
    auto impl = std::make_unique<RecordingSdk>();
    // Taken before the move: afterwards impl is null, while the object itself stays at the same
    // heap address.
    RecordingSdk& r = *impl;
    impl->attach(&facade);
    facade.sdk = std::move(impl);
    return r;
}

TEST(SdkFacade, BindsTheConfiguredChannelOrFallsBackToTheDemo) {
    const struct {
        eng::Json channel;
        const char* type;
        const char* error;  // expected error-log fragment, or ""
    } rows[] = {
        {"Test", "OrvaneTestSdk", ""},
        // A row of the table whose class this build does not have.
        {"WeChat", "DemoSdk", "Orvane.WXSdk 不在此版本中"},
        // A channel number without a row.
        {99, "DemoSdk", "未绑定SDK Class Channel:99 采用默认实现：DemoSdk"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.channel.dump());
        eng::LogCapture log;
        SdkWorld w(channelConfig(r.channel));
        OrvaneSdk& sdk = w.sdk();
        ASSERT_NE(sdk.sdk, nullptr);
        // The cast tells the test implementation from anything else. The two fallback rows are
        // told apart by their error text instead.
        const bool isTest = dynamic_cast<OrvaneTestSdk*>(sdk.sdk.get()) != nullptr;
        EXPECT_EQ(isTest, std::string(r.type) == "OrvaneTestSdk");
        EXPECT_EQ(sdk.sdk->facade(), &sdk);
        if (*r.error) EXPECT_TRUE(log.contains(eng::LogLevel::Error, r.error));
        else EXPECT_EQ(log.count(eng::LogLevel::Error), 0u);
        EXPECT_TRUE(log.contains(eng::LogLevel::Info, "[OrvaneSdk] Channel:"));
        // Found channels get the listener pair, the fallback of a missing row does not.
        EXPECT_EQ(sdk.sdkListener != nullptr, !r.channel.is_number());
        // Only one facade per process.
        EXPECT_EQ(&OrvaneSdk::Instance(w.world()), &sdk);
    }
}

TEST(SdkFacade, VersionCodeJoinsVersionDateChannelAndBuildType) {
    const struct {
        eng::Json config;
        const char* code;
    } rows[] = {
        {eng::Json::object(), "1.0.0.230830_a_release"},  // the defaults: Pell
        {{{"CHANNEL", "Test"}, {"BUILD_TYPE", "Beta"}}, "1.0.0.230830_t_beta"},
        {{{"CHANNEL", 99}, {"VERSION", "2.1"}, {"BUILD_DATE_TIME", "260101"}}, "2.1.260101_unknown_release"},
    };
    for (const auto& r : rows) {
        SdkWorld w(r.config);
        EXPECT_EQ(w.sdk().GetVersionCode(), r.code);
    }
}

TEST(SdkFacade, DebugLinesOnlyWithTheMarkerInThePrivateDataFolder) {
    TestFolder folder;
    const std::filesystem::path data = folder.path() / "a" / "b" / "c" / "d" / "files";
    std::filesystem::create_directories(data);
    // Puts the markers in place before the facade is made, makes one debug call and returns how
    // many lines it logged. Both markers are removed at the end, so no run sees those of the one
    // before; removing a file that is not there is no error.
    auto run = [&](bool markerInData, bool markerFourAbove) {
        // The temporary stream closes at the end of the statement, so the file is on disk before
        // the facade starts. It stays empty: its presence is enough to switch the lines on.
        if (markerInData) std::ofstream(data / SdkLog::kMarkerFile) << "";
        if (markerFourAbove) std::ofstream(folder.path() / SdkLog::kMarkerFile) << "";
        eng::LogCapture log;
        SdkWorld w;
        SdkPlatform p;
        p.persistentDataPath = data.string();
        w.sdk(p).sdk->HasNative();  // a BaseSdk default: one debug line
        std::filesystem::remove(data / SdkLog::kMarkerFile);
        std::filesystem::remove(folder.path() / SdkLog::kMarkerFile);
        return linesWith(log, "[ORVANE_KILN] [BaseSdk] HasNative").size();
    };
    EXPECT_EQ(run(false, false), 0u);
    EXPECT_EQ(run(true, false), 1u);
    // Shared storage above the app's folder is not honoured.
    EXPECT_EQ(run(false, true), 0u);
}

TEST(SdkFacade, AnalyticsFormsEndInTrackWithTheirConversions) {
    SdkWorld w;
    OrvaneSdk& sdk = w.sdk();
    RecordingSdk& r = install(sdk);
    eng::LogCapture log;
    sdk.Track("e", "f", eng::Json(), 0);
    // The flat list is read as key and value pairs: a=1, then an empty key with 2, then "b"
    // without a value. Only the first pair survives, which gives {"a":1}.
    sdk.DoEventMultiple("e", {"a", 1, "", 2, "b"});
    // The pairs are a=1, a=2, null=3 and c="x". The first value of a repeated key wins and the
    // null key is dropped, leaving {"a":1,"c":"x"} at level 3.
    sdk.DoEventMultipleWithLevel("e", 3, {"a", 1, "a", 2, nullptr, 3, "c", "x"});
    sdk.DotEvent("d", "n", 2.5f, 1);
    sdk.UmaTrackEvent("u");
    sdk.TrackUserProperty("p", 7);
    // The switch is static and stops both ways of setting a property, so no "q" reaches the
    // recorder. It has to be turned on again below, or later tests in this process would lose
    // their user properties.
    OrvaneSdk::UserPropertyIsEnable = false;
    sdk.SetUserProperty(ObjectList{"q", 1});
    sdk.TrackUserProperty("q", 2);
    OrvaneSdk::UserPropertyIsEnable = true;
    EXPECT_EQ(r.calls, (std::vector<std::string>{
                           R"(Track e {"f":1} 0)",
                           R"(Track e {"a":1} 0)",
                           R"(Track e {"a":1,"c":"x"} 3)",
                           R"(Track d {"n":2.5} 1)",
                           R"(Track u {} 0)",
                           R"(UserProperty {"p":7})",
                       }));
    // Only the second "a" counts as repeated; the null key dropped by the same call does not raise
    // the number.
    EXPECT_TRUE(log.contains(eng::LogLevel::Warn, "1 repeated key(s) dropped"));
}

// The x fraction runs 0, 0.5, 1 from left to right and y runs 0, 0.5, 1 from top to bottom, so
// MiddleRight is (1, 0.5).
TEST(SdkFacade, PivotTypesBecomeFractionsAndAbove8Throws) {
    SdkWorld w;
    OrvaneSdk& sdk = w.sdk();
    RecordingSdk& r = install(sdk);
    const struct {
        PivotType pivot;
        float x, y;
    } rows[] = {{PivotType::UpperLeft, 0, 0},        {PivotType::UpperCenter, 0.5f, 0},
                {PivotType::MiddleRight, 1, 0.5f},   {PivotType::BottomLeft, 0, 1},
                {PivotType::BottomCenter, 0.5f, 1}, {PivotType::BottomRight, 1, 1}};
    for (const auto& row : rows) sdk.ShowCustomAdPos("s", row.pivot, 10, 20);
    // The sizes must agree before the loop below indexes both lists. The fractions are exact in
    // binary, so they can be compared without a tolerance.
    ASSERT_EQ(r.pivots.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(r.pivots[i], std::make_pair(rows[i].x, rows[i].y));
    try {
        // If the call returns, the next line reports the failure. The exception's text has to end
        // in the refused number.
        sdk.ShowCustomAdPos("s", PivotType(9), 0, 0);
        ADD_FAILURE() << "pivot 9 accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "未处理的类型:9");
    }
}

TEST(SdkFacade, VideoResultsReachTheLatestCallbacksAndTheSuccessEvent) {
    SdkWorld w;
    OrvaneSdk& sdk = w.sdk();
    RecordingSdk& r = install(sdk);
    std::string seen;
    auto sub = OrvaneSdk::OnVideoRewardSuccessEvent.Subscribe([&] { seen += "E"; });
    sdk.ShowVideo("old", [&] { seen += "o"; }, [&] { seen += "O"; });
    // Replaces both callbacks of the "old" request, so neither "o" nor "O" may ever show up in
    // seen.
    sdk.ShowVideo("new", [&] { seen += "n"; }, [&] { seen += "N"; });
    sdk.OnRewardVideoCallBack(true);   // the newer request's success, then the event
    sdk.OnRewardVideoCallBack(false);  // and its failure
    // The event is static and its handler refers to the local string, so it must be removed before
    // the test ends. Otherwise a later success would write to a string that is gone.
    OrvaneSdk::OnVideoRewardSuccessEvent.Unsubscribe(sub);
    // Success gives "n" and then the event's "E". It leaves the failure callback in place, so the
    // false answer still adds "N".
    EXPECT_EQ(seen, "nEN");
    EXPECT_EQ(r.calls, (std::vector<std::string>{"ShowVideo old", "ShowVideo new"}));
}

TEST(SdkFacade, InterstitialCloseComesBackThroughTheExtraCallback) {
    SdkWorld w;
    OrvaneSdk& sdk = w.sdk();
    install(sdk);
    int shown = 0, closed = 0;
    sdk.ShowInterstitial("a", [&] { ++shown; }, [&] { ++closed; });
    EXPECT_TRUE(sdk.interOnShow);
    // Adding 10 shows whose callback ran: 10 is this request alone, 1 would be the first request
    // and 11 both.
    sdk.ShowInters("b", [&] { closed += 10; });
    EXPECT_FALSE(sdk.interOnShow);  // ShowInters forgets the show callback
    // Another code than kExtraIntersOnClose must not count as the close.
    sdk.OnExtraCallBack(1, "");
    EXPECT_EQ(closed, 0);
    sdk.OnExtraCallBack(OrvaneSdk::kExtraIntersOnClose, "");
    EXPECT_EQ(closed, 10);
    // The recorder never reports an advert as shown, and the facade must not make up that answer
    // by itself.
    EXPECT_EQ(shown, 0);
}

// The answer and the time-out race for one callback, and the loser must find nothing left to call.
// Both orders are played on the same facade, so the second request also shows that the first left
// nothing behind.
TEST(SdkFacade, RemoteConfigDeliversOnceWhicheverComesFirst) {
    SdkWorld w;
    OrvaneSdk& sdk = w.sdk();
    RecordingSdk& r = install(sdk);
    std::vector<std::string> got;
    // The answer arrives after the time-out: "" once, the late answer dropped.
    sdk.RequestRemoteConfig([&](const std::string& s) { got.push_back("a:" + s); }, 1.0f);
    w.tw.advance(1.1f);
    // The recorder still holds the first request's callback here. It has to run before the second
    // request overwrites it.
    r.remoteAnswer("late");
    // The answer comes first: it alone is delivered.
    sdk.RequestRemoteConfig([&](const std::string& s) { got.push_back("b:" + s); }, 1.0f);
    r.remoteAnswer("{\"k\":1}");
    // Goes past the second time-out, which would add an empty "b:" if it were still armed.
    w.tw.advance(1.5f);
    EXPECT_EQ(got, (std::vector<std::string>{"a:", "b:{\"k\":1}"}));
}

TEST(SdkFacade, DelayedCallbacksRunOnScaledTime) {
    SdkWorld w;
    OrvaneSdk& sdk = w.sdk();
    int calls = 0;
    eng::LogCapture log;
    sdk.WaitTo(0.5f, [&] { ++calls; });
    // A null callback is accepted and only logged, so nothing is left to run later.
    sdk.StartDelayedCallback(0.5f, nullptr);
    EXPECT_TRUE(log.contains(eng::LogLevel::Info, "Callback is null. No action will be executed."));
    w.world().setTimeScale(0);
    w.tw.advance(2);
    EXPECT_EQ(calls, 0);  // frozen
    w.world().setTimeScale(1);
    // 0.6 s passes the 0.5 s delay only just. The 2 s spent frozen did not count towards it, or
    // the call would have come earlier.
    w.tw.advance(0.6f);
    EXPECT_EQ(calls, 1);
}

TEST(SdkFacade, ToastOfDuration2LastsAboutOneSecondOfRealTime) {
    SdkWorld w;
    OrvaneSdk& sdk = w.sdk();
    w.world().setTimeScale(0);  // the toast runs on real time
    EXPECT_EQ(sdk.ShowToast("hello", false, 2), 1);
    ToastGUI& toast = ToastGUI::Instance(w.world());
    // The toast is still up after 59 frames and gone after 62, so its end lies in the three frames
    // between. With the time scale at 0, a toast on scaled time would never end.
    w.tw.frames(59);
    EXPECT_TRUE(toast.playing());
    EXPECT_EQ(toast.text(), "hello");
    w.tw.frames(3);
    EXPECT_FALSE(toast.playing());
    // The returned number goes on from 1 to 2, although the first toast has already gone.
    EXPECT_EQ(sdk.ShowToast("again", true, 2), 2);
}

// Neither part decides alone. 1182 makes Pell and Android_Light overseas but not Test, while
// Google and IOS_Sarn_Sea are overseas with a sub channel of 0.
TEST(SdkFacade, OverseasAnswerFollowsChannelAndSubChannel) {
    const struct {
        const char* channel;
        int sub;
        bool sea;
    } rows[] = {{"Pell", 1182, true},   {"Pell", 1007, false}, {"Pell", 0, false},       {"Android_Light", 1182, true},
                {"Google", 0, true},    {"IOS_Sarn_Sea", 0, true}, {"Test", 1182, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.channel) + " " + std::to_string(r.sub));
        SdkWorld w(channelConfig(r.channel));
        OrvaneSdk& sdk = w.sdk();
        // The channel comes from the configuration and the sub channel from the implementation's
        // GetChannelName, so the recorder has to be in place before the question is asked.
        install(sdk).channelValue = r.sub;
        EXPECT_EQ(sdk.IsSeaApp(), r.sea);
    }
}

// Answers inside the call and never fails, so the tests can check results without advancing time.
// The address is read at each request, so it can be changed between two lookups.
struct FakeServerInfo : ServerInfoSource {
    std::string ip;
    void GetNTP(Callback<int64_t> success, Callback<const std::string&>) override { invokeIf(success, int64_t(1700)); }
    void GetIp(Callback<const std::string&> success, Callback<const std::string&>) override { invokeIf(success, ip); }
};

TEST(SdkFacade, AreaLookupEncodesTheAddressAndRefusesBadAnswers) {
    SdkWorld w(eng::Json{{"CHANNEL", "Test"}, {"IP_GEO_ENDPOINT", "http://geo.example"}});
    w.fakeHttp({FakeHttp::Reply::answer(R"({"country":"NO","city":"Bergen","code":200,"desc":"ok"})"),
                FakeHttp::Reply::answer("[1,2]")});
    OrvaneSdk& sdk = w.sdk();
    auto info = std::make_shared<FakeServerInfo>();
    // Left as they are, "&" and "=" would add a second parameter to the query. They must arrive as
    // %26 and %3D.
    info->ip = "1.2.3.4&x=1";
    sdk.serverInfo = info;
    AreaData area;
    std::string error;
    sdk.GetArea([&](const AreaData& a) { area = a; }, [&](const std::string& e) { error = e; });
    // The HTTP object appears only with the first request, which is also how the overseas test
    // below proves that none was made.
    ASSERT_NE(w.http, nullptr);
    EXPECT_EQ(w.http->urls.at(0), "http://geo.example/json?ip=1.2.3.4%26x%3D1");
    EXPECT_EQ(w.http->timeOuts.at(0), 60);
    EXPECT_EQ(area.city, "Bergen");
    EXPECT_EQ(area.code, 200);
    EXPECT_EQ(error, "");
    // The second scripted reply is valid JSON but an array, so it must go to the failure callback
    // and leave the success callback alone.
    sdk.GetArea([&](const AreaData&) { ADD_FAILURE() << "a JSON array read as an area"; },
                [&](const std::string& e) { error = e; });
    EXPECT_NE(error.find("not a JSON object"), std::string::npos);
    // An empty address from the server reads as the local one.
    info->ip = "";
    std::string address;
    sdk.GetIp([&](const std::string& a) { address = a; }, nullptr);
    EXPECT_EQ(address, "127.0.0.1");
}

TEST(SdkFacade, OverseasAreaIsFixedWithoutAnyRequest) {
    SdkWorld w(channelConfig("Google"));
    // No replies are scripted, since the fixed answer must be given without asking anybody.
    w.fakeHttp({});
    AreaData area;
    w.sdk().GetArea([&](const AreaData& a) { area = a; }, nullptr);
    EXPECT_EQ(area.country, "海外");
    EXPECT_EQ(area.ip, "127.0.0.1");
    EXPECT_EQ(area.code, 200);
    EXPECT_EQ(area.desc, "success");
    EXPECT_EQ(w.http, nullptr);
}

// The three replies are used up in order: an object, text that is not JSON, and a failed request.
// Each load calls back once, and the two bad ones deliver an empty object, so the receiver never
// has to deal with null.
TEST(SdkFacade, CdnConfigIsAJsonObjectOrEmpty) {
    SdkWorld w;
    w.fakeHttp({FakeHttp::Reply::answer(R"({"speed":2})"), FakeHttp::Reply::answer("not json"),
                FakeHttp::Reply::failure("timeout")});
    OrvaneSdk& sdk = w.sdk();
    std::vector<eng::Json> got;
    for (int i = 0; i < 3; ++i) sdk.LoadCdnConfig("http://cdn.example/c.json", [&](const eng::Json& m) { got.push_back(m); }, 5);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], (eng::Json{{"speed", 2}}));
    EXPECT_EQ(got[1], eng::Json::object());
    EXPECT_EQ(got[2], eng::Json::object());
    const std::string& url = w.http->urls.at(0);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(url.rfind("http://cdn.example/c.json?=", 0), 0u);
    // Skips the two characters of "?=" and reads the rest as a number; stoll throws if no digits
    // follow.
    EXPECT_GT(std::stoll(url.substr(url.find("?=") + 2)), 1600000000);
}

TEST(SdkFacade, UserIdsFallBackToTheDeviceIdentifier) {
    SdkWorld w;
    SdkPlatform p;
    p.deviceUniqueId = "dev-42";
    OrvaneSdk& sdk = w.sdk(p);
    // Must come after w.sdk(p), which makes the facade with the platform values that hold the
    // device identifier.
    install(sdk);  // answers an empty user id
    EXPECT_EQ(sdk.GetSDKUserID(), "dev-42");
    EXPECT_EQ(sdk.GetDeviceInfo().GAID, "dev-42");
}

// Can be registered like any SdkObject but does not derive from IPayResult, so the registry can
// make it and must then refuse the conversion.
struct NotAListener : SdkObject {};

TEST(SdkFacade, ClassRegistryRefusesAClassWithoutTheInterface) {
    SdkClassRegistry::Register("Test.NotAListener", [] { return std::unique_ptr<SdkObject>(new NotAListener()); });
    try {
        SdkClassRegistry::CreateAs<IPayResult>("Test.NotAListener", "IPayResult");
        ADD_FAILURE() << "made a pay listener of the wrong class";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Test.NotAListener 不可转为 IPayResult,请检查是否引入Test.NotAListener");
    }
    // Makes the built-in names known without building a facade, so the same call that failed above
    // can be shown to succeed for the real pay listener.
    registerSdkClasses();
    EXPECT_NE(SdkClassRegistry::CreateAs<IPayResult>(OrvaneSdk::PAY_RESULT_CLASS_NAME, "IPayResult"), nullptr);
}

TEST(SdkFacade, DemoFallbackSucceedsStartAndLogin) {
    // 99 has no row in the channel table, so the facade binds DemoSdk.
    SdkWorld w(channelConfig(99));
    OrvaneSdk& sdk = w.sdk();
    int ok = 0, fail = 0;
    sdk.InitSdk([&] { ++ok; }, [&] { ++fail; });
    sdk.Login([&] { ++ok; }, [&] { ++fail; });
    std::string id, token;
    sdk.LoginGoogle([&](const std::string& a, const std::string& b) { id = a, token = b; }, nullptr);
    // One success each from InitSdk and Login. They answer within the call, so no frame has to
    // pass.
    EXPECT_EQ(ok, 2);
    EXPECT_EQ(fail, 0);
    EXPECT_EQ(id, DemoSdk::kPlaceholderId);
    EXPECT_EQ(token, DemoSdk::kPlaceholderToken);
    // Everything else is the default: no video.
    int videoFailed = 0;
    // A null success callback is allowed, and the failure is reported once, before the call
    // returns.
    sdk.ShowVideo("x", nullptr, [&] { ++videoFailed; });
    EXPECT_FALSE(sdk.GetVideoFlag());
    EXPECT_EQ(videoFailed, 1);
}

TEST(SdkOneShot, AHandlerRunsOnceEvenFromInsideItself) {
    int calls = 0;
    auto h = std::make_shared<ActionHandler1<int>>();
    // Takes h by reference: a copy of the shared pointer inside its own callback would keep the
    // handler alive for ever.
    h->Complete = [&](int v) {
        calls += v;
        h->Invoke(true, 100);  // a duplicate answer arriving from inside the callback
    };
    h->Invoke(true, 1);
    h->Invoke(true, 1000);
    // Only the first value counts. If the handler let go of its callback after running it instead
    // of before, the nested call would get through and add 100.
    EXPECT_EQ(calls, 1);
    ActionHandler keep([&] { ++calls; });
    // With false the handler keeps its callback, so it runs twice and takes calls from 1 to 3.
    // After Clear the third Invoke finds nothing.
    keep.Invoke(false);
    keep.Invoke(false);
    keep.Clear();
    keep.Invoke(false);
    EXPECT_EQ(calls, 3);
}

TEST(SdkClassEvents, ConcurrentSubscriptionsLoseNoHandler) {
    AtomicEvent<int> event;
    std::atomic<int> sum{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i) event.Subscribe([&](int v) { sum += v; });
        });
    // All threads must have ended before the count is read and the event raised: 4 threads with
    // 250 subscriptions each make 1000 handlers.
    for (auto& t : threads) t.join();
    EXPECT_EQ(event.size(), 1000u);
    event.Invoke(1);
    EXPECT_EQ(sum.load(), 1000);
    auto id = event.Subscribe([&](int v) { sum += 10 * v; });
    event.Unsubscribe(id);
    event.Invoke(1);
    // The second Invoke adds 1000 again. The handler just removed would have made it 2010.
    EXPECT_EQ(sum.load(), 2000);
}

}  // namespace
}  // namespace rs::testing
