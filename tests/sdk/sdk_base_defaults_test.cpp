// BaseSdk's defaults: each operation writes its one debug line and gives its
// harmless answer, so a channel that lacks a feature degrades.
#include "sdk/base_sdk.h"
#include "tests/sdk/sdk_test_support.h"

namespace rs::testing {
namespace {

// A channel that supports nothing.
struct BareSdk : BaseSdk {
    void OnCreate() override {}
    // Calls neither callback. With these two overrides empty, the other operations fall through to
    // BaseSdk, which is what the tests exercise.
    void InitSdk(Action, Action) override {}
};

struct Defaults : ::testing::Test {
    SdkWorld w;
    OrvaneSdk* facade = nullptr;
    BareSdk* bare = nullptr;
    std::string seen;  // what the callbacks saw, in order
    int quits = 0;

    void SetUp() override {
        SdkPlatform p;
        // The device id, the missing internet and the quit hook each feed rows of the table: dev-7
        // comes back as device id, SDK user id and GAID, and the network type reads NO.
        p.deviceUniqueId = "dev-7";
        p.internetReachable = false;
        // Counts instead of ending the process, so Exit can be called from a test.
        p.quit = [this] { ++quits; };
        facade = &w.sdk(p);
        auto impl = std::make_unique<BareSdk>();
        // Taken before the move below, which hands ownership to the facade and leaves impl empty.
        bare = impl.get();
        impl->attach(facade);
        facade->sdk = std::move(impl);
        // The switch is static and one test turns it off, so it is set again before each test.
        SdkLog::setEnabled(true);
    }
    Action mark(const char* tag) {
        // Keeps the pointer, not a copy of the text, so the tag must outlive the callback. The
        // string literals passed here do.
        return [this, tag] { seen += tag; };
    }
    StrCallback markText(const char* tag) {
        // The brackets make an empty message visible: a failure with no text reads fail(), while a
        // plain callback leaves just fail.
        return [this, tag](const std::string& s) { seen += std::string(tag) + "(" + s + ")"; };
    }
};

TEST_F(Defaults, EachOperationLogsItsLineAndGivesItsAnswer) {
    // Rows that only return a value read it straight from the call. Rows with callbacks return
    // what was collected in seen, which works because the defaults answer before the call returns.
    const struct {
        const char* line;  // the debug line, after "[ORVANE_KILN] [BaseSdk] "
        std::function<std::string(BaseSdk&)> call;
        const char* answer;  // what the call returned or its callbacks saw
    } rows[] = {
        {"HasVideo 默认返回:false", [](BaseSdk& s) { return boolText(s.HasVideo()); }, "False"},
        {"HasInters 默认返回:false", [](BaseSdk& s) { return boolText(s.HasInters()); }, "False"},
        {"CanGift 不支持！返回false", [](BaseSdk& s) { return boolText(s.CanGift()); }, "False"},
        {"HasMoreGame 默认返回:false", [](BaseSdk& s) { return boolText(s.HasMoreGame()); }, "False"},
        {"ShowVideo 空实现！sceneName：end 触发失败回调",
         [&](BaseSdk& s) { s.ShowVideo("end", mark("ok"), mark("fail")); return seen; }, "fail"},
        {"ShowInters  空实现！ sceneName：pop",
         [&](BaseSdk& s) { s.ShowInters("pop", mark("close")); return seen; }, "close"},
        {"ShowInterstitial  onClose",
         [&](BaseSdk& s) { s.ShowInterstitial("pop", mark("show,"), mark("close")); return seen; }, "show,close"},
        {"ShowBanner 空实现！ 0", [&](BaseSdk& s) { s.ShowBanner(BannerType::Bottom); return seen; }, ""},
        {"Login 空实现！", [&](BaseSdk& s) { s.Login(mark("ok"), mark("fail")); return seen; }, ""},
        {"ShareRecord 不支持！触发失败回调，title：t  topics：[\"a\",\"b\"]",
         [&](BaseSdk& s) { s.ShareRecord(mark("ok"), markText("fail"), mark("cancel"), "t", {"a", "b"}); return seen; },
         "fail(no support)"},
        {"UploadShareTask 不支持！触发失败回调 7",
         [&](BaseSdk& s) { s.UploadShareTask("7", "u", "e", mark("ok"), markText("fail")); return seen; },
         "fail(not support)"},
        {"GetRankData 不支持！触发失败回调",
         [&](BaseSdk& s) { s.GetRankData("r", markText("ok"), markText("fail")); return seen; }, "fail(no support)"},
        {"CreateShortcut 不支持！触发失败回调",
         [&](BaseSdk& s) { s.CreateShortcut(mark("ok"), mark("fail")); return seen; }, "fail"},
        {"StartSnapshot 空实现 触发失败回调",
         [&](BaseSdk& s) { s.StartSnapshot(mark("ok"), markText("fail")); return seen; }, "fail()"},
        {"Share  不支持！ dictionary：{\"k\":1}",
         [&](BaseSdk& s) {
             // Passes both success and failure callbacks. The failure overwrites seen with its
             // code and text, giving -1 followed by the message.
             s.Share(eng::Json{{"k", 1}}, mark("ok"),
                     [&](int code, const std::string& m) { seen = std::to_string(code) + " " + m; });
             return seen;
         },
         "-1 不支持分享"},
        {"NavigateToVideoView 不支持，返回失败",
         [&](BaseSdk& s) { s.NavigateToVideoView("v", mark("ok"), markText("fail"), mark(",done")); return seen; },
         "fail(not support),done"},
        {"SetImRankData 空实现!",
         [&](BaseSdk& s) {
             // This operation has a single callback for both outcomes, so the flag is written in
             // front of the text: False, then the message.
             s.SetImRankData("d", [&](bool ok, const std::string& m) { seen = boolText(ok) + " " + m; });
             return seen;
         },
         "False SetImRankData 空实现!"},
        {"RequestRemoteConfig 空实现！",
         [&](BaseSdk& s) { s.RequestRemoteConfig(markText("done"), 3); return seen; }, "done()"},
        {"CloudArchive_Initialize  默认初始化成功！",
         [&](BaseSdk& s) { s.CloudArchive_Initialize(mark("ok"), markText("fail")); return seen; }, "ok"},
        {"CloudArchive_GetData 不支持！触发失败回调 slot",
         [&](BaseSdk& s) { s.CloudArchive_GetData("slot", nullptr, markText("fail")); return seen; },
         "fail(no support)"},
        {"GetChannelName 未实现！  默认返回:Unknown", [](BaseSdk& s) { return std::to_string(s.GetChannelName()); }, "-1"},
        {"GetNetWorkCountryIso 不支持！返回:unknown", [](BaseSdk& s) { return s.GetNetWorkCountryIso(); }, "unknown"},
        {"GetNetworkType result：NO", [](BaseSdk& s) { return networkTypeName(s.GetNetworkType()); }, "NO"},
        {"GetDeviceType result：UnKnown", [](BaseSdk& s) { return deviceTypeName(s.GetDeviceType()); }, "UnKnown"},
        {"GetDeviceUniqueID result：dev-7", [](BaseSdk& s) { return s.GetDeviceUniqueID(); }, "dev-7"},
        {"GetSdkUID result：dev-7", [](BaseSdk& s) { return s.GetSdkUID(); }, "dev-7"},
        {"GetDeviceInfo GAID默认取", [](BaseSdk& s) { return s.GetDeviceInfo().GAID; }, "dev-7"},
        {"Pay 未实现！ 模拟购买失败 productId：p1 productName：gems productDesc：many",
         [](BaseSdk& s) { s.Pay(0.99f, "p1", "gems", "many"); return std::string(); }, ""},
        {"Exit 默认调用:AppContext.quitRequested",
         [&](BaseSdk& s) { s.Exit(); return std::to_string(quits); }, "1"},
        {"PhoneVibrate", [](BaseSdk&) { return std::string(); }, ""},
        {"CreateGameClubButton 不支持！返回模拟按钮 left：1 top：2 width:3 height：4 imageUrl：img",
         [](BaseSdk& s) {
             GameClubButton b = s.CreateGameClubButton(1, 2, 3, 4, "img");
             return boolText(b.functional) + " " + std::to_string(int(b.width));
         },
         "False 3"},
        {"GetCrossList 空实现！ 1 5", [](BaseSdk& s) { return std::to_string(s.GetCrossList(1, 5).size()); }, "0"},
        {"GetAssetPath 空实现！ pack", [](BaseSdk& s) { return s.GetAssetPath("pack"); }, ""},
        {"HttpGet url:http://x header:{}",
         [&](BaseSdk& s) { s.HttpGet("http://x", nullptr, markText("fail"), {}, 0); return seen; },
         "fail(no HTTP transport in this build)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        // The rows share the fixture, so callback text from the previous row has to go. The quits
        // count is not reset, which is fine for the single Exit row that expects 1.
        seen.clear();
        eng::LogCapture log;
        // The logged line for this operation starts with Vibrate, not with the method's name, so
        // the general check would not match. The row's own lambda is never run; the call is made
        // here.
        if (std::string(r.line) == "PhoneVibrate") {
            bare->PhoneVibrate(1);
            EXPECT_TRUE(log.contains(eng::LogLevel::Info, "[ORVANE_KILN] [BaseSdk] Vibrate 空实现!"));
            continue;
        }
        // Has to come before the log check, since this is the call that writes the line.
        EXPECT_EQ(r.call(*bare), r.answer);
        EXPECT_TRUE(log.contains(eng::LogLevel::Info, std::string("[ORVANE_KILN] [BaseSdk] ") + r.line))
            << (log.lines().empty() ? "(no line)" : log.lines().front().text);
    }
}

TEST_F(Defaults, AFewDefaultsAnswerWithoutAnyLine) {
    // Debug mode is on from SetUp, so the silence belongs to these three defaults and not to the
    // switch.
    eng::LogCapture log;
    EXPECT_FALSE(bare->GetPatchAdFlag());
    EXPECT_TRUE(bare->GetAAAndroidBundleFiles().empty());
    EXPECT_TRUE(bare->GetAndroidAssetsFiles("aa/Android").empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Defaults, OutsideDebugModeTheDefaultsAreSilent) {
    SdkLog::setEnabled(false);
    eng::LogCapture log;
    EXPECT_FALSE(bare->HasVideo());
    // The null success callback is accepted because this default goes straight to failure. The
    // answer is the same with debug lines off.
    bare->ShowVideo("s", nullptr, mark("fail"));
    EXPECT_EQ(seen, "fail");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Defaults, AndroidAssetListingKeepsDistinctBundles) {
    // Changed after the channel was attached, so the listing has to read the platform at call time
    // through the facade.
    facade->platform.deviceType = DeviceType::Android;
    // The check inside the hook fixes which folder is asked for.
    facade->platform.listAssets = [](const std::string& dir) {
        EXPECT_EQ(dir, "aa/Android");
        // Five names give three: catalog.json lacks the suffix and the second a.bundle is a
        // repeat. First-seen order is kept, and a name that is nothing but the suffix still
        // counts.
        return std::vector<std::string>{"a.bundle", "catalog.json", "b.bundle", "a.bundle", ".bundle"};
    };
    EXPECT_EQ(bare->GetAAAndroidBundleFiles(), (std::vector<std::string>{"a.bundle", "b.bundle", ".bundle"}));
}

}  // namespace
}  // namespace rs::testing
