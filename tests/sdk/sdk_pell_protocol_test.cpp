// The Pell channel's native message protocol: every command's code and
// payload, the profile record, host messages reaching their slots, the
// rewarded video's freeze and single result, login from the host's real
// answer, and bad or late messages dropped.
#include "core/game_time_manager.h"
#include "sdk/ad_result_handler.h"
#include "sdk/pell/pell_sdk_interface_android.h"
#include "sdk/sdk_layer.h"
#include "sdk/toast_gui.h"
#include "tests/sdk/sdk_pell_test_support.h"

namespace rs::testing {
namespace {

// Pins the wire format that the host relies on: each call sends exactly one command, with this
// number and this text. A changed code or key order fails here.
TEST(PellProtocol, EveryCommandSendsItsCodeAndPayload) {
    PellWorld p;
    PellSDKInterface& i = p.manager().Interface();
    UserExtraData profile;
    // Only the role id is filled in. The submitExtraData row compares with this record's own JSON,
    // so the interface must send it as given, without adding defaults.
    profile.roleID = "r";
    const struct {
        const char* name;
        std::function<void()> call;
        int code;
        std::string payload;
    } rows[] = {
        {"Login", [&] { i.Login(); }, 1, ""},
        {"Pay", [&] { i.Pay(PayParams{1.5f, "gems", "Gems", "a pile"}); }, 2,
         R"({"price":1.5,"productId":"gems","productName":"Gems","productDesc":"a pile"})"},
        {"ShowInters", [&] { i.ShowInters(); }, 3, ""},
        {"ShowBanner", [&] { i.ShowBanner("0"); }, 4, "0"},
        {"ShowReward", [&] { i.ShowReward(); }, 5, ""},
        {"Gift", [&] { i.Gift("VIKING"); }, 6, "VIKING"},
        {"SetPropDeliveredComplete", [&] { i.SetPropDeliveredComplete("o-1"); }, 7, "o-1"},
        {"Exit", [&] { i.Exit(); }, 8, ""},
        {"ShowSplash", [&] { i.ShowSplash(); }, 11, ""},
        {"getGameObbRes", [&] { i.getGameObbRes("3"); }, 12, "3"},
        {"Openforum", [&] { i.Openforum(); }, 13, ""},
        {"HideBanner", [&] { i.HideBanner(); }, 14, ""},
        {"hideBigNative", [&] { i.hideBigNative(); }, 16, ""},
        {"OpenMoreGame", [&] { i.OpenMoreGame(); }, 18, ""},
        {"showBigNative", [&] { i.showBigNative(); }, 19, ""},
        {"UmCustomEvent", [&] { i.UmCustomEvent("boss", R"({"level":3})"); }, 20, R"({"eventId":"boss","data":{"level":3}})"},
        {"UmCustomEvent without data", [&] { i.UmCustomEvent("boss", ""); }, 20, R"({"eventId":"boss"})"},
        {"switchAccount", [&] { i.switchAccount(); }, 22, ""},
        {"Logout", [&] { i.Logout(); }, 23, ""},
        {"UmRegisterEvent", [&] { i.UmRegisterEvent("start"); }, 24, "start"},
        {"setGameArchive", [&] { i.setGameArchive("3", "coins=5"); }, 25, "3_coins=5"},
        {"getGameArchive", [&] { i.getGameArchive("3"); }, 26, "3"},
        {"setVibrator", [&] { i.setVibrator(40); }, 28, "40"},
        {"getBlockedWords", [&] { i.getBlockedWords("loki"); }, 30, "loki"},
        {"ClearGameArchive", [&] { i.ClearGameArchive("3"); }, 31, "3"},
        {"ShowHiddenVideo", [&] { i.ShowHiddenVideo(); }, 32, ""},
        {"ShowFloatIcon", [&] { i.ShowFloatIcon(1.5f, 2); }, 34, R"({"PosX":1.5,"PosY":2.0})"},
        {"HideFloatIcon", [&] { i.HideFloatIcon(); }, 35, ""},
        {"CentermutualPush", [&] { i.CentermutualPush("2"); }, 37, "2"},
        {"setUserProperty", [&] { i.setUserProperty(R"({"vip":1})"); }, 38, R"({"vip":1})"},
        {"submitExtraData", [&] { i.submitExtraData(profile); }, 39, profile.ToJson().dump()},
        {"showProtocol", [&] { i.showProtocol(); }, 40, ""},
        {"showUserAgreement", [&] { i.showUserAgreement(); }, 41, ""},
        {"ShowNativeLucency", [&] { i.ShowNativeLucency(0.25f, 0.5f); }, 42, R"({"PosX":0.25,"PosY":0.5})"},
        {"HideNativeLucency", [&] { i.HideNativeLucency(); }, 43, ""},
        {"CrossPushAction", [&] { i.CrossPushAction("1"); }, 44, "1"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Cleared for each row, so index 0 is this row's command. The manager's trace keeps
        // growing, which is why its last entry is read below.
        p.host.commands.clear();
        r.call();
        ASSERT_EQ(p.host.commands.size(), 1u);
        EXPECT_EQ(p.host.commands[0].first, r.code);
        EXPECT_EQ(p.host.commands[0].second, r.payload);
        // The report's trace holds the same.
        EXPECT_EQ(p.manager().trace.sent.back().code, r.code);
        EXPECT_EQ(p.manager().trace.sent.back().payload, r.payload);
    }
    // Flags and values are queries by method name.
    p.host.queries.clear();
    // The comma operator runs the queries strictly from left to right, so their names can be
    // compared as an ordered list. The returned values do not matter here.
    i.getVideoFlag(), i.getIntersFlag(), i.getBigNativeFlag(), i.getFloatIconFlag(), i.getHiddenVideoFlag(),
        i.getNativeLucencyFlag(), i.isSupportExit(), i.isSingleGame(), i.getCustomSwitch(), i.requestChannelValue(),
        i.getNewTime();
    EXPECT_EQ(p.host.queries, (std::vector<std::string>{"getVideoFlag", "getIntersFlag", "getBigNativeFlag",
                                                        "getFloatIconFlag", "getHiddenVideoFlag", "getNativeLucencyFlag",
                                                        "isSupportExit", "isSingleGame", "getCustomSwitch",
                                                        "requestChannelValue", "getNewTime"}));
}

TEST(PellProtocol, TheProfileFillsItsEmptyFieldsAndKeepsItsKeyOrder) {
    UserExtraData d;
    d.roleID = "dev";
    d.roleLevelUpTime = 7;
    // Fills only what is still unset: the creation time takes the given milliseconds, while
    // roleLevelUpTime keeps its 7. Some fields have no filler, so roleName and roleLevel stay
    // empty strings.
    d.FillDefaults(1767268800000);
    // Comparing the whole text also fixes the order of the keys, which a comparison of JSON values
    // would not show.
    EXPECT_EQ(d.ToJson().dump(),
              R"({"dataType":0,"roleID":"dev","roleName":"","roleLevel":"","serverID":0,"serverName":"","moneyNum":0,)"
              R"("roleCreateTime":1767268800000,"roleLevelUpTime":7,"vip":"0","roleGender":0,"professionID":"1",)"
              R"("professionName":"1","power":"1","partyID":"1","partyName":"1"})");
    // The ready-made profile already has its vip and profession, so the fill-in values "0" and "1"
    // must not replace them.
    UserExtraData g = UserExtraData::GameProfile("dev-9");
    g.FillDefaults(5);
    EXPECT_EQ(g.ToJson()["vip"], "1");  // filled fields stay
    EXPECT_EQ(g.ToJson()["professionName"], "圣骑士");
    EXPECT_EQ(g.ToJson()["serverID"], 12345);
}

TEST(PellProtocol, LoginAnswersFromTheHostOnceAndThenSubmitsTheProfile) {
    SdkPlatform platform;
    platform.deviceUniqueId = "dev-5";
    PellWorld p(platform);
    // Set before the login because the profile takes its creation time from this clock. Noon on
    // 2026-01-01 is 1767268800 seconds, sent as 1767268800000.
    p.w.tw.clock().set(*eng::LocalDateTime::parse("2026-01-01 12:00:00"));
    std::string seen;
    p.sdk->Login([&] { seen += "ok"; }, [&] { seen += "fail"; });
    EXPECT_EQ(p.host.codes(), std::vector<int>{1});
    EXPECT_EQ(seen, "");  // nothing until the host answers
    // The first answer uses up the waiting login. The copy and the late failure find nobody
    // waiting, so seen stays "ok" and the profile goes out once.
    p.message(PellMessage::LoginSuccess, R"({"userId":"pell-42","token":"s3cret"})");
    p.message(PellMessage::LoginSuccess, R"({"userId":"pell-42","token":"s3cret"})");  // duplicated
    p.message(PellMessage::LoginFail);                                                   // late
    EXPECT_EQ(seen, "ok");
    EXPECT_EQ(p.pell().loginUserId(), "pell-42");
    ASSERT_EQ(p.host.codes(), (std::vector<int>{1, 39}));  // the profile, once, after the answer
    eng::Json profile = *eng::parseJson(p.host.commands[1].second);
    // The role id is the device's identifier, not the "pell-42" that the host reported as user id.
    EXPECT_EQ(profile["roleID"], "dev-5");
    // A fresh record has dataType 0; the one submitted after a login carries 2.
    EXPECT_EQ(profile["dataType"], 2);
    EXPECT_EQ(profile["roleCreateTime"], 1767268800000);  // the local clock, in milliseconds
    // Android never holds the player logged in: a second login asks the host again.
    p.sdk->Login([&] { seen += ",ok2"; }, [&] { seen += ",fail2"; });
    EXPECT_EQ(p.host.codes().back(), 1);
    p.message(PellMessage::LoginFail);
    // The second login gets its own answer. The late failure sent earlier was dropped, not saved
    // up for it.
    EXPECT_EQ(seen, "ok,fail2");
}

TEST(PellProtocol, ALoginWithoutAnswerFailsAfterItsTimeOut) {
    PellWorld p;
    std::string seen;
    p.sdk->Login([&] { seen += "ok"; }, [&] { seen += "fail"; });
    p.w.world().setTimeScale(0);  // real time: a frozen game still times out
    // Stops half a second before the limit, where nothing may have happened yet. The next second
    // then crosses it.
    p.w.tw.advance(PellSdk::kLoginTimeOutSeconds - 0.5f);
    EXPECT_EQ(seen, "");
    p.w.tw.advance(1);
    EXPECT_EQ(seen, "fail");
    p.message(PellMessage::LoginSuccess, "{}");  // too late: nobody waits
    EXPECT_EQ(seen, "fail");
    // Only the login command was sent. The late success must not trigger the profile's command 39,
    // since the game has already been told that the login failed.
    EXPECT_EQ(p.host.codes(), std::vector<int>{1});  // no profile without a login
}

TEST(PellProtocol, TheLoginTextNeverReachesTheLogsOrTheReport) {
    PellWorld p;
    // Null callbacks still leave a login waiting, so the answer below is handed to loginSuccess
    // and is not dropped.
    p.sdk->Login(nullptr, nullptr);
    eng::LogCapture log;
    p.message(PellMessage::LoginSuccess, R"({"userId":"u","token":"s3cret-token"})");
    // The check looks for a part of the token, so a log line that shows only its beginning fails
    // as well.
    for (const eng::LogLine& l : log.lines()) EXPECT_EQ(l.text.find("s3cret"), std::string::npos) << l.text;
    EXPECT_EQ(p.lastReceived().text.find("s3cret"), std::string::npos);
    // The trace keeps a description in place of the message text, so the report still shows that
    // an answer came.
    EXPECT_NE(p.lastReceived().text.find("characters"), std::string::npos);
    EXPECT_EQ(p.lastReceived().handedTo, "loginSuccess");
}

// Fills each slot with a recorder and sends the message types one after another. The order in got
// then shows that a message reached its own slot and no other, with its fields in the right
// places.
TEST(PellProtocol, EachMessageTypeReachesItsSlot) {
    PellWorld p;
    PellResultSlots& s = p.manager().Interface().slots;
    std::vector<std::string> got;
    s.initSuccess = [&] { got.push_back("init"); };
    s.initFail = [&] { got.push_back("initFail"); };
    s.logout = [&] { got.push_back("logout"); };
    s.switchAccount = [&] { got.push_back("switch"); };
    s.payResult = [&](int c, const std::string& prod, const std::string& order) {
        got.push_back("pay " + std::to_string(c) + " " + prod + " " + order);
    };
    s.redeemResult = [&](int n, const std::string& t, const std::string& m) {
        got.push_back("redeem " + std::to_string(n) + " " + t + " " + m);
    };
    s.resourceResult = [&](const std::string& m) { got.push_back("resource " + m); };
    s.archiveResult = [&](const std::string& m) { got.push_back("archive " + m); };
    s.blockedWordResult = [&](bool ok, bool blocked) {
        got.push_back(std::string("blocked ") + (ok ? "1" : "0") + (blocked ? "1" : "0"));
    };
    s.thirdPartyResult = [&](const std::string& m) { got.push_back("third " + m); };
    // Makes a recorder for one advert slot. The name is captured by value because the recorder
    // outlives this call; got is taken by reference so that all of them write to the same list.
    auto ad = [&](const char* name) {
        return [&got, name](const AdParams& a) {
            got.push_back(std::string(name) + " " + std::to_string(a.adType) + " " + std::to_string(a.adStatus) + " " +
                          a.platform + " " + a.adCode);
        };
    };
    s.splashResult = ad("splash");
    s.bannerResult = ad("banner");
    s.intersResult = ad("inters");
    s.videoResult = ad("video");
    s.bigNativeResult = ad("bigNative");
    s.floatIconResult = ad("floatIcon");
    p.message(0);
    p.message(1);
    p.message(4);  // exit: nothing
    p.message(5, R"({"payResult":0,"productId":"gems","orderId":"o1"})");
    p.message(6, R"({"propNumber":100,"propType":"coin","msg":"success"})");
    p.message(8, "obb");
    p.message(9);
    p.message(10);
    p.message(12, "save-text");
    // The text splits at the comma into ok=true and blocked=false, recorded as "blocked 10".
    p.message(13, "true,false");
    p.message(15, "x");
    // Runs one step past the last advert type that has a slot. The messages name no platform, yet
    // the results say "android", so that is what a missing platform reads as.
    for (int type = 1; type <= 7; ++type)
        p.message(14, eng::Json{{"adType", type}, {"adStatus", 504}, {"adCode", "c"}}.dump());
    EXPECT_EQ(got, (std::vector<std::string>{
                       "init", "initFail", "pay 0 gems o1", "redeem 100 coin success", "resource obb", "logout",
                       "switch", "archive save-text", "blocked 10", "third x", "splash 1 504 android c",
                       "banner 2 504 android c", "inters 3 504 android c", "video 4 504 android c",
                       "bigNative 5 504 android c", "floatIcon 6 504 android c"}));
    EXPECT_EQ(p.lastReceived().handedTo, "dropped: advert type 7");  // native lucency reaches no one
}

TEST(PellProtocol, BadMessagesAreLoggedWithTheirTextAndDropped) {
    PellWorld p;
    // Shared by the slots below. Any dropped message that still reached one of them would make it
    // non-zero.
    int calls = 0;
    PellResultSlots& s = p.manager().Interface().slots;
    s.reward = [&](const std::string&) { ++calls; };
    s.payResult = [&](int, const std::string&, const std::string&) { ++calls; };
    s.intersResult = [&](const AdParams&) { ++calls; };
    s.blockedWordResult = [&](bool, bool) { ++calls; };
    // Left empty on purpose: the last row is a well-formed message, and having nobody to take it
    // is reported differently from being malformed.
    s.archiveResult = nullptr;
    const struct {
        // The complete message as the host sends it. For types 5 and 14 the msg field is itself
        // JSON text, hence the escaped quotes, and it is parsed in a second step that can fail by
        // itself.
        std::string text;
        const char* handedTo;
    } rows[] = {
        {"not json", "dropped: not JSON"},
        {"[7]", "dropped: not a JSON object"},
        {R"({"msg":"1"})", "dropped: no \"type\""},
        {R"({"type":"7","msg":"1"})", "dropped: \"type\" is not an integer"},
        {R"({"type":7,"msg":1})", "dropped: \"msg\" is not a string"},
        {R"({"type":11})", "dropped: unknown type 11"},
        {R"({"type":5,"msg":"{oops"})", "dropped: not JSON"},
        {R"({"type":5,"msg":"{\"productId\":\"p\"}"})", "dropped: no \"payResult\""},
        {R"({"type":14,"msg":"{\"adType\":\"3\"}"})", "dropped: \"adType\" is not an integer"},
        {R"({"type":13,"msg":"yes"})", "dropped: not two booleans with a comma between"},
        {R"({"type":12,"msg":"late archive"})", "nobody (no archiveResult waiting)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        eng::LogCapture log;
        // Passes the raw text on, without the envelope that message() puts around its arguments,
        // so that broken envelopes can be tried too.
        p.receive(r.text);
        EXPECT_EQ(p.lastReceived().handedTo, r.handedTo);
        // The first eight characters are enough to recognise the message in the warning; shorter
        // texts such as "[7]" are compared whole.
        EXPECT_TRUE(log.contains(eng::LogLevel::Warn, r.text.substr(0, 8)));
    }
    EXPECT_EQ(calls, 0);
}

// A rewarded video on the Android interface, with the run's time manager.
struct PellVideo : ::testing::Test {
    PellWorld p;
    std::string seen;
    // Owned by the world inside p, so the fixture never deletes it.
    GameTimeManager* tm = nullptr;
    void SetUp() override {
        tm = &p.w.world().create("time").addComponent<GameTimeManager>();
        // Ties the time manager to the video freeze. Without it the manager could write its
        // slow-motion scale over the 0 while a video plays.
        holdTimeDuringVideos(*tm);
        p.w.tw.frame();
        tm->SetSlow(true);  // slow motion when the video is asked for
        // Gives the slow motion time to settle at 0.1, the scale that the tests below expect to
        // find again after each video.
        p.w.tw.frames(30);
    }
    void show() {
        // Each ending adds its own word and a comma, so a result delivered twice shows up as a
        // repeated word.
        p.sdk->ShowVideo("end", [this] { seen += "watched,"; }, [this] { seen += "notWatched,"; });
    }
};

TEST_F(PellVideo, TheGameStaysFrozenUntilTheResultAndThenRunsAtItsOwnSpeedAgain) {
    const float before = p.w.world().timeScale();
    ASSERT_FLOAT_EQ(before, 0.1f);
    int closes = 0;
    auto sub = OrvaneADListener::VideoHandler().OnAdClosed.add([&] { ++closes; });
    show();
    EXPECT_EQ(p.host.codes().back(), PellCommand::ShowRewardedVideo);
    p.adStatus(AdType::Video, AdStatus::Shown);
    // Many frames pass with slow motion still asked for, which gives the time manager every chance
    // to disturb the freeze.
    p.w.tw.frames(120);
    EXPECT_EQ(p.w.world().timeScale(), 0.0f);  // the time manager leaves the freeze alone
    EXPECT_TRUE(PellSDKManager::VideoPlaying());
    // The reward answer comes before the close, as a normal viewing does. Both are then repeated,
    // and neither copy may pay or close a second time.
    p.message(PellMessage::onResult, "1");
    p.message(PellMessage::onResult, "1");  // duplicated
    p.adStatus(AdType::Video, AdStatus::Closed);
    p.adStatus(AdType::Video, AdStatus::Closed);
    EXPECT_EQ(seen, "watched,");
    EXPECT_EQ(closes, 1);
    // The scale returns to the 0.1 from before the video. Going back to 1 would lose the slow
    // motion that is still wanted.
    EXPECT_FLOAT_EQ(p.w.world().timeScale(), before);
    // The handler list is static and the callback refers to a local counter, so it must be taken
    // out before the test returns.
    OrvaneADListener::VideoHandler().OnAdClosed.remove(sub);
}

// The rows run one after another on the same fixture. Each therefore also shows that the one
// before left no request waiting and no freeze behind.
TEST_F(PellVideo, OnlyOneAnswerCountsAndEveryEndingUnfreezes) {
    const struct {
        std::vector<std::string> messages;  // "r:<text>" reward, "s:<status>" video status
        const char* seen;
    } rows[] = {
        {{"r:0", "s:507"}, "notWatched,"},
        {{"r:maybe", "r:1", "s:507"}, ""},  // neither, and the later "1" finds nothing waiting
        {{"s:505", "r:1"}, "notWatched,"},  // could not show
        {{"s:504", "s:507", "r:1"}, "notWatched,"},  // closed without a reward answer
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.messages.front());
        seen.clear();
        show();
        for (const std::string& m : r.messages) {
            // The first letter selects the kind of message, and the text after the two-character
            // prefix is its content: "r:1" sends "1" as the reward answer and "s:507" sends video
            // status 507.
            if (m[0] == 'r') p.message(PellMessage::onResult, m.substr(2));
            else p.adStatus(AdType::Video, std::stoi(m.substr(2)));
        }
        EXPECT_EQ(seen, r.seen);
        // Holds for the second row as well, where neither callback ran: the freeze must end even
        // when the answer makes no sense.
        EXPECT_FALSE(PellSDKManager::VideoPlaying());
        EXPECT_FLOAT_EQ(p.w.world().timeScale(), 0.1f);
    }
}

TEST_F(PellVideo, NoVideoLoadedFailsAtOnceWithAToastAndNoFreeze) {
    // The host now says that no video is loaded, so the manager has to find out before it freezes
    // the game.
    p.host.video = false;
    int shownFailed = 0;
    auto sub = OrvaneADListener::VideoHandler().OnShowFail.add([&] { ++shownFailed; });
    show();
    // No message or frame has passed since show(), so the failure must have been reported inside
    // the call.
    EXPECT_EQ(seen, "notWatched,");
    EXPECT_EQ(shownFailed, 1);
    EXPECT_TRUE(ToastGUI::Instance(p.w.world()).playing());
    EXPECT_EQ(ToastGUI::Instance(p.w.world()).text(), PellSDKManager::kNoVideoToast);
    EXPECT_FLOAT_EQ(p.w.world().timeScale(), 0.1f);
    EXPECT_EQ(std::count(p.host.codes().begin(), p.host.codes().end(), PellCommand::ShowRewardedVideo), 0);
    // Removed for the same reason as above: the list outlives this test and its counter.
    OrvaneADListener::VideoHandler().OnShowFail.remove(sub);
}

TEST(PellAdverts, StatusesMapToEachRequestsCallbacks) {
    PellWorld p;
    std::string seen;
    // Builds four callbacks that write the tag and the event's name. The tag is captured by value,
    // as the callbacks run long after this lambda has returned.
    auto track = [&](const char* tag) {
        return AdCallbacks{[&seen, tag] { seen += std::string(tag) + ".shown "; },
                           [&seen, tag] { seen += std::string(tag) + ".failed "; },
                           [&seen, tag] { seen += std::string(tag) + ".clicked "; },
                           [&seen, tag] { seen += std::string(tag) + ".closed "; }};
    };
    p.manager().ShowBanner("0", track("banner"));
    p.manager().ShowInters(track("inters"));
    // Both adverts get the same statuses. 501 does nothing, 502 fails the banner alone, and the
    // banner can still be shown afterwards. 504, 506 and 507 reach both, and the final 504 comes
    // after the close and finds nobody.
    for (int status : {501, 502, 504, 506, 507, 504}) {
        p.adStatus(AdType::Banner, status);
        p.adStatus(AdType::Interstitial, status);
    }
    // Loaded is ignored; a failed load fails only the banner; nothing after a close.
    EXPECT_EQ(seen,
              "banner.failed banner.shown inters.shown banner.clicked inters.clicked banner.closed inters.closed ");
    // An interstitial that is not loaded fails its show and never closes.
    seen.clear();
    // The host reports no interstitial, so the request fails inside the call.
    p.host.inters = false;
    p.manager().ShowInters(track("inters"));
    EXPECT_EQ(seen, "inters.failed ");
    // Two commands for three requests: the refused interstitial must not be sent to the host.
    EXPECT_EQ(p.host.codes(), (std::vector<int>{PellCommand::BannerAD, PellCommand::ShowInterVideo}));
}

// Each sub channel has its own mix. Only 1007 offers more games, 1182 and 2037 have no counsel,
// and a logout from the host quits the game only for 1006 and 2019.
TEST(PellAdverts, SubChannelDecidesMoreGamesCounselAndTheLogoutQuit) {
    const struct {
        int channel;
        bool moreGames, counsel, quitsOnLogout;
    } rows[] = {{1007, true, true, false}, {0, false, true, false},     {1182, false, false, false},
                {2037, false, false, false}, {1006, false, true, true}, {2019, false, true, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.channel);
        // A new world for each row, so the quit count starts at zero and only this row's logout
        // can raise it.
        PellWorld p;
        p.host.channel = r.channel;
        EXPECT_EQ(p.sdk->HasMoreGame(), r.moreGames);
        EXPECT_EQ(p.sdk->HasGameCounsel(), r.counsel);
        p.message(PellMessage::LogOut);
        EXPECT_EQ(p.quits, r.quitsOnLogout ? 1 : 0);
    }
    PellWorld p;
    p.sdk->OpenMoreGame();
    EXPECT_EQ(p.host.codes(), std::vector<int>{PellCommand::OpenMoreGame});
}

// The two kinds of data take different ways. An event goes to the host's event report with its
// name, data and level, while a user property travels as an ordinary command with just its JSON.
TEST(PellAdverts, AnalyticsGoToTheActivitysReportAndUserPropertiesAsACommand) {
    PellWorld p;
    p.sdk->Track("levelDone", "level", 3, 2);
    ASSERT_EQ(p.host.events.size(), 1u);
    EXPECT_EQ(p.host.events[0], R"({"eventName":"levelDone","data":{"level":3},"level":2})");
    p.sdk->TrackUserProperty("vip", 1);
    // Calling back() on an empty list is undefined, so the test has to stop here if no command was
    // sent.
    ASSERT_FALSE(p.host.commands.empty());
    EXPECT_EQ(p.host.commands.back(), (std::pair<int, std::string>{PellCommand::setUserProperty, R"({"vip":1})"}));
}

}  // namespace
}  // namespace rs::testing
