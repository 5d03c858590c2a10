// The interface through the executable: the report's "ui", the "tap" verb of
// input scripts, and --autostart pressing the real play button.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/app_runner.h"
#include "core/runestorm_hooks.h"
#include "engine/services/json.h"
#include "engine/services/log.h"

namespace rs::testing {
namespace {

namespace fs = std::filesystem;

// Runs the executable's entry point inside the test process, headless and with its report sent to
// a string stream, and checks the JSON that comes back. Session gives the tests a scratch
// directory named after the running test; script() writes an input script into it and run() starts
// the program with the flags shared by the tests in front. The two lookups, timeOf() and
// buttonIn(), then search the parsed report's "events" and "ui".
struct Session : ::testing::Test {
    fs::path dir = fs::path(::testing::TempDir()) /
                   ("rs_ui_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    Session() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Session() override { fs::remove_all(dir); }
    std::string script(const std::string& text) {
        const fs::path p = dir / "script.txt";
        std::ofstream(p) << text;
        return p.string();
    }
    // Output that does not parse comes back as a null document, so the checks on its content are
    // what fail.
    eng::Json run(std::vector<std::string> args, eng::LogCapture* log = nullptr) {
        std::optional<eng::LogCapture> quiet;
        if (!log) quiet.emplace();
        args.insert(args.begin(), {"--headless", "--prefs", ":memory:", "--report", "-"});
        std::ostringstream out, err;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(runestorm::runMain(args, runestormHooks(), out, err), 0) << err.str();
        auto report = eng::parseJson(out.str());
        return report ? *report : eng::Json();
    }
    // Gives the time of the first event with that name; -1 for a missing one also fails the
    // "greater than 0" checks.
    static double timeOf(const eng::Json& r, const std::string& name) {
        for (const auto& e : r["events"])
            if (e["name"] == name) return e["t"].get<double>();
        return -1;
    }
    // The pointer leads into the given report, so the caller must keep that report in a variable
    // while using it.
    static const eng::Json* buttonIn(const eng::Json& r, const std::string& name) {
        for (const auto& b : r["ui"]["buttons"])
            if (b["name"] == name) return &b;
        return nullptr;
    }
};

TEST_F(Session, TheReportShowsTheMenuAndItsButtonsWhereTheyAre) {
    const eng::Json r = run({"--seconds", "0.5", "--skip-splash"});
    const eng::Json& ui = r["ui"];
    EXPECT_EQ(ui["state"], "menu");
    EXPECT_EQ(ui["panel"], "menu");
    EXPECT_TRUE(ui["popup"].is_null());
    const eng::Json* play = buttonIn(r, "btn_play");
    ASSERT_NE(play, nullptr) << ui.dump();
    EXPECT_TRUE((*play)["interactable"].get<bool>());
    const eng::Json& rect = (*play)["rect"];
    EXPECT_NEAR(rect[0].get<double>() + rect[2].get<double>() / 2, 0.5, 0.01);  // centred
    // At the bottom, above the banner the menu shows since the login at 0.3 s
    // (a 320x50 banner at the width of the 540x960 screen).
    EXPECT_GT(rect[1].get<double>(), 0.75);
    // The rect holds x, y, width and height as fractions of the screen, y growing downwards. The
    // banner takes 540 x 50 / 320 = 84.4 of 960 units, so the button must end above about 0.912.
    EXPECT_LT(rect[1].get<double>() + rect[3].get<double>(), 1.0 - 540.0 * 50 / 320 / 960);
    EXPECT_FALSE((*buttonIn(r, "btn_prevViking"))["interactable"].get<bool>());  // the first hero
    EXPECT_EQ(buttonIn(r, "btn_shop"), nullptr);                                  // level 1

    const eng::Json loading = run({"--seconds", "0.02"});
    EXPECT_EQ(loading["ui"]["panel"], "loading");
    const eng::Json splash = run({"--seconds", "1"});
    EXPECT_EQ(splash["ui"]["panel"], "splash");
}

TEST_F(Session, TapPressesTheNamedButtonAndAMissingOneIsAnErrorThatDoesNotStopTheRun) {
    eng::LogCapture log;
    const eng::Json r = run({"--seconds", "1.5", "--skip-splash", "--input",
                             script("0.3 tap btn_nextViking\n0.5 tap btn_shop\n0.7 tap btn_prevViking\n"
                                    "1.1 tap btn_play\n")},
                            &log);
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "script tap 'btn_shop': no such button on screen"));
    // The failed tap at 0.5 s is used up like the others, and the taps after it still run.
    EXPECT_EQ(r["inputEventsLeft"], 0);
    EXPECT_EQ(r["ui"]["carousel"]["index"], 0);  // on to the locked second hero and back
    EXPECT_EQ(r["ui"]["state"], "game");
    EXPECT_GT(timeOf(r, "onGameStart"), 1.0);
    EXPECT_EQ(r["run"]["hero"]["index"], 0);
}

TEST_F(Session, AutostartAndAutoplayPressThePlayButton) {
    for (const char* flag : {"--autostart", "--autoplay"}) {
        SCOPED_TRACE(flag);
        const eng::Json r = run({flag, "--seconds", "1"});
        const double press = timeOf(r, "PrepareUIForGameStart");
        ASSERT_GT(press, 0);
        EXPECT_EQ(timeOf(r, "onUIStartGame"), press);
        // No --skip-splash is passed, so both flags must get past the splash, which otherwise
        // still shows at 1 s.
        EXPECT_LT(press, 0.2) << "as soon as the menu is up";
        EXPECT_GT(timeOf(r, "EnterMenuEvent"), 0);
        EXPECT_LT(timeOf(r, "EnterMenuEvent"), press);
        EXPECT_EQ(r["ui"]["state"], "game");
        EXPECT_EQ(r["run"]["energy"], 25);
    }
}

}  // namespace
}  // namespace rs::testing
