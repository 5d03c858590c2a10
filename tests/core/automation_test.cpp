// The game inside the executable's headless runner: flags, script events,
// the report and the event log.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_runner.h"
#include "app/input_script.h"
#include "core/runestorm_hooks.h"
#include "engine/services/json.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"
#include "util/vibration_manager.h"
#include "tests/test_dir.h"

namespace rs::testing {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary directory, drives the whole program through run(), and then
// reads the JSON report it returns. The two static helpers pull event names and times out of that
// report.
struct Headless : ::testing::Test {
    TestDir tmp;
    // A reference into tmp, so tmp has to stay declared first: members are initialised in the
    // order of their declaration.
    const fs::path& dir = tmp.path();

    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before its path is handed to a run.
    std::string file(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    std::string prefs() { return (dir / "prefs.sqlite3").string(); }

    // Puts the headless flags in front of the caller's arguments and parses the report that
    // "--report -" sends to the output stream. A non-zero exit code gives a null Json, so tests of
    // bad usage pass the expected code and ignore the result.
    eng::Json run(std::vector<std::string> args, int expectedCode = 0) {
        // Captures log messages for as long as the run lasts.
        eng::LogCapture quiet;
        args.insert(args.begin(), {"--headless", "--report", "-"});
        std::ostringstream out, err;
        int code = runestorm::runMain(args, runestormHooks(), out, err);
        EXPECT_EQ(code, expectedCode) << err.str();
        if (code != 0) return eng::Json();
        auto report = eng::parseJson(out.str());
        EXPECT_TRUE(report.has_value()) << out.str();
        // EXPECT_TRUE does not leave the function, so a report that failed to parse must not be
        // dereferenced here.
        return report ? *report : eng::Json();
    }
    // The wave director announces the level progress at every reset and wave,
    // the SDK layer its login, and the between-runs timers count down and hand
    // out a fresh store's first daily gifts on their own; these tests are about
    // the run's own events.
    static std::vector<std::string> names(const eng::Json& report) {
        // Names that are dropped wherever they occur; the sdk prefix is handled in the loop below.
        static const std::set<std::string> aside = {"levelProgressChanged", "updateSecondsToEnergyLeft",
                                                    "calendarOfferAvailable", "spawnDailyDiamondsEvent"};
        // The gem bonus's payment comes in the frame of its event.
        double bonusAt = -1;
        // Found in a pass of its own, because the payment's events are recognised by this time
        // whether they stand before or after it in the list. At -1 no event of the run matches.
        for (const auto& e : report["events"])
            if (e["name"] == "spawnDailyDiamondsEvent") bonusAt = e["t"].get<double>();
        std::vector<std::string> out;
        for (const auto& e : report["events"]) {
            const std::string name = e["name"].get<std::string>();
            // Exact comparison of doubles works because both times come from the same report and
            // events of one frame share one time. A gem event in any other frame is kept, so a
            // test's own addGemFromUIEvent stays in the list.
            const bool bonus = e["t"].get<double>() == bonusAt && (name == "addGemFromUIEvent" || name == "gemsChanged");
            if (!aside.count(name) && !bonus && name.rfind("sdk", 0) != 0) out.push_back(name);
        }
        return out;
    }
    // Gives the time of the first event with this name, or -1 if there is none. A caller that
    // compares two times should first make sure that both events occurred.
    static double timeOf(const eng::Json& report, const std::string& name) {
        for (const auto& e : report["events"])
            if (e["name"] == name) return e["t"].get<double>();
        return -1;
    }
};

TEST_F(Headless, AutostartWithoutATouchSlowsTheRunAfterOneAndAHalfSeconds) {
    eng::Json r = run({"--autostart", "--seconds", "4", "--prefs", ":memory:"});
    EXPECT_EQ(r["build"]["game"], "runestorm");
    // The menu opens, then its play button is pressed: the interface switches to its in-game layout.
    EXPECT_EQ(names(r), (std::vector<std::string>{"HideTutorialEvent", "EnterMenuEvent", "PrepareUIForGameStart",
                                                  "onUIStartGame", "energyChanged", "onGameStart", "coinsRunChanged",
                                                  "RequestShowMagnet", "OnDailyMissionsUnlocked",
                                                  "OnDailyMissionsUnlocked", "onPauseStart"}));
    // The pause can only begin on a frame, so the measured gap may be off by one frame of 1/60 s;
    // the extra 1e-6 absorbs rounding.
    EXPECT_NEAR(timeOf(r, "onPauseStart") - timeOf(r, "onGameStart"), 1.5, 1.0 / 60 + 1e-6);
    const eng::Json& run = r["run"];
    EXPECT_TRUE(run["isGameStarted"].get<bool>());
    EXPECT_TRUE(run["isGamePaused"].get<bool>());
    EXPECT_FALSE(run["heroDead"].get<bool>());
    EXPECT_TRUE(run["hero"]["killedBy"].is_null());
    EXPECT_NEAR(run["timeScale"].get<double>(), 0.1, 1e-3);
    EXPECT_EQ(run["energy"], 25);  // 30 to start with, 5 a run
    EXPECT_EQ(run["currentLevel"], 1);
    // These keys only have to be present in the report; their values are not checked here.
    for (const char* key : {"isGameCompleted", "isGameStopped", "coins", "coinsRun", "gems", "levelProgress",
                            "winCount", "loseCount", "winStreak", "loseStreak"})
        EXPECT_TRUE(run.contains(key)) << key;
}

TEST_F(Headless, TheBackKeyHoldsTimeAtZeroUntilStayIsChosen) {
    // The key goes down at 3 s and the choice comes at 5 s. The first run ends at 4.5 s, inside
    // the stop, and the second at 6 s, after it, so one script shows both states.
    std::string script = file("run.txt", "3 back\n5 event exitPopupChoiceStay\n");
    eng::Json during = run({"--autostart", "--seconds", "4.5", "--prefs", ":memory:", "--input", script});
    EXPECT_TRUE(during["run"]["isGameStopped"].get<bool>());
    EXPECT_EQ(during["timeScale"].get<double>(), 0.0);
    EXPECT_EQ(names(during).back(), "closePopupOrExit");
    eng::Json after = run({"--autostart", "--seconds", "6", "--prefs", ":memory:", "--input", script});
    EXPECT_FALSE(after["run"]["isGameStopped"].get<bool>());
    // No finger ever touches the screen in this script, so leaving the stop returns to slow motion
    // and not to full speed.
    EXPECT_NEAR(after["timeScale"].get<double>(), 0.1, 1e-3);
    EXPECT_EQ(names(after).back(), "exitPopupChoiceStay");
}

// Touches while the back-key stop holds change nothing; "stay" brings the run
// into the state of the finger at that moment.
TEST_F(Headless, TouchesDuringTheStopWaitForStayWhichFollowsTheFinger) {
    struct Case {
        const char* name;
        const char* script;
        // Whether the run is in slow motion once "stay" has been raised: true if the finger is up
        // at that moment, false if it is down.
        bool paused;       // after "stay"
        double timeScale;  // 2.5 s after "stay"
    };
    const Case cases[] = {
        // Running with the finger down; it lifts, taps and lifts again during the stop.
        {"lifted", "0.1 down 0.5 0.8\n1 back\n1.2 up\n1.4 down 0.4 0.8\n1.6 up\n2 event exitPopupChoiceStay\n", true,
         0.1},
        // Slowed with the finger up; it goes down during the stop and stays there.
        {"pressed", "0.1 down 0.5 0.8\n0.3 up\n1 back\n1.2 down 0.5 0.8\n1.4 up\n1.6 down 0.5 0.8\n"
                    "2 event exitPopupChoiceStay\n", false, 1.0},
    };
    for (const Case& c : cases) {
        // Both scripts raise "stay" at 2 s, so ending at 4.5 s leaves 2.5 s for the time scale to
        // settle.
        const eng::Json r =
            run({"--autostart", "--seconds", "4.5", "--prefs", ":memory:", "--input", file("stop.txt", c.script)});
        const eng::Json& run = r["run"];
        EXPECT_FALSE(run["isGameStopped"].get<bool>()) << c.name;
        EXPECT_EQ(run["isGamePaused"].get<bool>(), c.paused) << c.name;
        EXPECT_NEAR(run["timeScale"].get<double>(), c.timeScale, 1e-3) << c.name;
        EXPECT_FALSE(run["heroDead"].get<bool>()) << c.name;
        // Both times are asserted before the loop. With a missing event at -1 the window between
        // them could be empty, and the loop would pass without having checked anything.
        const double stopped = timeOf(r, "closePopupOrExit"), stay = timeOf(r, "exitPopupChoiceStay");
        ASSERT_GT(stopped, 0) << c.name;
        ASSERT_GT(stay, stopped) << c.name;
        for (const auto& e : r["events"]) {
            const double t = e["t"].get<double>();
            const bool pauseEvent = e["name"] == "onPauseStart" || e["name"] == "onPauseEnd";
            // The bounds are strict, so a pause event in the very frame of the stop or of "stay"
            // is allowed; only those in between break the rule.
            EXPECT_FALSE(pauseEvent && t > stopped && t < stay) << c.name << ": " << e.dump() << " while stopped";
        }
    }
}

// A store that says sound and vibration off is obeyed from start-up; a fresh one has both on.
TEST_F(Headless, TheStoredSoundAndVibrationSwitchesAreInForceFromStartUp) {
    // This run also creates the store at prefs(), which the block below then edits and the second
    // run reads.
    const eng::Json fresh = run({"--autostart", "--seconds", "0.5", "--prefs", prefs()});
    EXPECT_TRUE(fresh["run"]["feedback"]["sound"].get<bool>());
    EXPECT_TRUE(fresh["run"]["feedback"]["vibration"].get<bool>());
    {
        // The block's scope ends the life of this Prefs object before the next run opens the same
        // file.
        eng::Prefs store(eng::makePrefsBackend(prefs()));
        store.setInt("SoundON", 0);
        store.setInt("VibrationON", 0);
        ASSERT_TRUE(store.flush());
    }
    const eng::Json off = run({"--autostart", "--seconds", "0.5", "--prefs", prefs()});
    EXPECT_FALSE(off["run"]["feedback"]["sound"].get<bool>()) << off["run"]["feedback"];
    // Sound off shows up as the master volume at -80 dB, not just as a flag.
    EXPECT_EQ(off["run"]["feedback"]["masterDb"].get<float>(), -80);
    EXPECT_FALSE(off["run"]["feedback"]["vibration"].get<bool>());
    VibrationManager::isVibrationEnable = true;  // the service's switch is process-wide
}

TEST_F(Headless, StoredValuesSurviveFromRunToRunThroughPrefs) {
    // All three runs share one store file. Energy goes from 30 to 25 here and from 25 to 20 in the
    // second run, which proves that the stored value was used and not the default.
    EXPECT_EQ(run({"--autostart", "--seconds", "1", "--prefs", prefs()})["run"]["energy"], 25);
    std::string script = file("coins.txt", "0.5 event addCoinFromUIEvent 120\n");
    eng::Json second = run({"--autostart", "--seconds", "1", "--prefs", prefs(), "--input", script});
    EXPECT_EQ(second["run"]["energy"], 20);
    EXPECT_EQ(second["run"]["coins"], 120);
    // Without --autostart no run begins, so the 120 coins can only have come from the store.
    EXPECT_EQ(run({"--seconds", "1", "--prefs", prefs()})["run"]["coins"], 120);
}

TEST_F(Headless, LevelChoosesTheRunsLevelWithoutStoringIt) {
    eng::Json boss = run({"--autostart", "--level", "10", "--seconds", "1", "--prefs", prefs()});
    EXPECT_EQ(boss["run"]["currentLevel"], 10);
    EXPECT_TRUE(boss["run"]["isGameStarted"].get<bool>());
    // Same store, no --level: the answer is 1 because the 10 above applied to that launch alone.
    EXPECT_EQ(run({"--seconds", "1", "--prefs", prefs()})["run"]["currentLevel"], 1);
    // Levels start at 1, and a switch that takes no value rejects one; both end with the bad usage
    // code instead of a run.
    run({"--level", "0"}, runestorm::kExitBadUsage);
    run({"--autostart=yes"}, runestorm::kExitBadUsage);
}

TEST_F(Headless, ScriptEventsWithPayloadsAndMistakesThatDoNotStopTheRun) {
    // The first line is valid, the second has a payload that is not a number, the third names an
    // unknown event, and the last passes four numbers. The run has to get through all of them.
    std::string script = file("events.txt",
                              "0.2 event addGemFromUIEvent 7\n"
                              "0.3 event addGemFromUIEvent seven\n"
                              "0.4 event noSuchEvent\n"
                              "0.5 event onCoinDropEnemyEvent 150 3 0 10\n");
    eng::Json r = run({"--seconds", "1", "--prefs", ":memory:", "--input", script});
    EXPECT_EQ(r["run"]["gems"], 7 + 50);  // and a fresh store's first daily gem bonus
    // Lines that could not be raised are used up as well; none stays waiting in the queue.
    EXPECT_EQ(r["inputEventsLeft"], 0);
    // addGemFromUIEvent appears once, so the line with "seven" raised nothing.
    EXPECT_EQ(names(r), (std::vector<std::string>{"HideTutorialEvent", "EnterMenuEvent", "addGemFromUIEvent",
                                                  "gemsChanged", "onCoinDropEnemyEvent"}));
    // A line without an event name is refused when the script is parsed, unlike a wrong name or
    // payload, which is noticed only during the run.
    run({"--input", file("bad.txt", "1 event\n")}, runestorm::kExitBadUsage);
}

TEST(ScriptEventLines, ParseAndFormatRoundTrip) {
    auto r = runestorm::parseInputScript("1.5 event onCoinDropEnemyEvent  150 3   0 10\n2 event onGameStart\n", "s");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_EQ(r.events[0].verb, runestorm::ScriptEvent::Verb::Event);
    EXPECT_EQ(r.events[0].eventName, "onCoinDropEnemyEvent");
    // Runs of spaces between the payload's parts shrink to one, so the text after formatting and
    // parsing again is the same as this.
    EXPECT_EQ(r.events[0].eventPayload, "150 3 0 10");
    EXPECT_EQ(r.events[1].eventPayload, "");
    auto again = runestorm::parseInputScript(runestorm::formatScriptEvent(r.events[0]), "s");
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.events[0].eventPayload, "150 3 0 10");
    // The error begins with the script name given by the caller and the line number, counted from
    // 1.
    EXPECT_EQ(runestorm::parseInputScript("1 event", "s").error, "s:1: event needs a game event name");
}

}  // namespace
}  // namespace rs::testing
