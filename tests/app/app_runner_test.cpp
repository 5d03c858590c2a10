// The executable's entry point, run in-process: the report's fields, scripted
// input, screenshots, exit codes, and runs that depend only on their inputs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include "app/app_runner.h"
#include "app/demo/demo_game.h"
#include "engine/render/image.h"
#include "engine/services/json.h"
#include "engine/services/log.h"
#include "engine/services/prefs_sqlite_backend.h"
#include "tests/engine/render_test_support.h"

namespace runestorm {
namespace {

namespace fs = std::filesystem;
using eng::Json;

// Runs the executable's entry point with the demo game's hooks and compares exit code, output,
// error text and report with what the arguments ask for. Most tests go through run, which adds a
// preference store in memory, or runWithReport, which also sends the report to the output and
// parses it. Tests that need a store on disk or changed hooks call runMain themselves. Several
// compare two runs with each other, which works only because each starts from a fresh store and
// time advances in fixed steps of 1/60 s.
struct Session {
    int code = -1;
    std::string out, err;
    Json report;
};

// Unique per process: other builds may run these tests at the same time.
std::string tempPath(const std::string& name) {
    // The process id separates processes only; tests within one process must still pass different
    // names.
    return (fs::path(::testing::TempDir()) / ("runestorm_" + std::to_string(getpid()) + "_" + name)).string();
}

// The temporary stream is closed when the statement ends, so a run started next reads the complete
// text.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// The store in memory starts empty and leaves nothing behind, so no run sees the preferences of an
// earlier one.
Session run(std::vector<std::string> args) {
    args.insert(args.end(), {"--prefs", ":memory:"});
    std::ostringstream out, err;
    Session r;
    r.code = runMain(args, demoHooks(), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

Session runWithReport(std::vector<std::string> args) {
    args.insert(args.end(), {"--report", "-"});
    Session r = run(std::move(args));
    // The parse relies on the report being all there is in the output; after a failed run the
    // report keeps its default value.
    if (r.code == 0) r.report = Json::parse(r.out);
    return r;
}

TEST(app_Runner, HeadlessSmokeWritesTheDocumentedReport) {
    std::string path = tempPath("smoke_report.json");
    // Clears a leftover of that name, which could otherwise pass for the report of this run.
    fs::remove(path);
    Session r = run({"--headless", "--seconds", "1", "--report", path});
    ASSERT_EQ(r.code, 0) << r.err;
    auto doc = eng::readJsonFile(path);
    ASSERT_TRUE(doc) << "no report at " << path;
    const Json& j = *doc;
    EXPECT_EQ(j["build"]["version"], "0.1.0");
    EXPECT_TRUE(j["build"]["type"].is_string());
    EXPECT_EQ(j["build"]["game"], "demo");
    EXPECT_EQ(j["seed"], 1);
    // The time is compared with a tolerance for rounding; the frame count below is exact, 1 s x
    // 60.
    EXPECT_NEAR(j["seconds"].get<double>(), 1.0, 1e-5);
    EXPECT_EQ(j["frames"], 60) << "fixed 60 Hz";
    EXPECT_EQ(j["timeScale"], 1.0);
    EXPECT_GT(j["objects"].get<int>(), 100);
    EXPECT_EQ(j["platform"], "headless 540x960");
    ASSERT_TRUE(j["events"].is_array());
    ASSERT_FALSE(j["events"].empty());
    EXPECT_EQ(j["events"][0]["name"], "demo_started");
    EXPECT_EQ(j["events"][0]["t"], 0.0);
    EXPECT_TRUE(j["demo"].contains("clicks"));
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items()) keys.push_back(k);
    // Holds only while the object keeps its keys in the order they were added. Sorted by name,
    // timeScale would come after events.
    EXPECT_EQ(keys.back(), "events");
}

TEST(app_Runner, ScriptedTapOnTheButtonIsAnEventAtItsFrame) {
    // The position is a fraction of the screen: 480 + 415 = 895 px, and 895 / 960 is about 0.93.
    // The first tap lasts 0.1 s and its up gives no position; the second has both down and up at
    // 1.0 s, so the two must be handled in order within one frame.
    std::string script = tempPath("tap.txt");
    // The button sits at world y = -4.15: screen y = 480 + 415 px of 960.
    writeFile(script, "# tap the demo button twice\n0.5 down 0.5 0.93\n0.6 up\n1.0 down 2 0.5 0.93\n1.0 up 2 0.5 0.93\n");
    Session r = runWithReport({"--headless", "--seconds", "1.5", "--input", script});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.report["demo"]["clicks"], 2);
    EXPECT_EQ(r.report["demo"]["soundsPlayed"], 2);
    // The script ends at 1.0 s, so a run of 1.5 s has to use up all four events.
    EXPECT_EQ(r.report["inputEventsLeft"], 0);
    std::vector<double> times;
    for (const Json& e : r.report["events"])
        if (e["name"] == "demo_button_clicked") times.push_back(e["t"].get<double>());
    ASSERT_EQ(times.size(), 2u);
    // A click counts on release: the first press came at 0.5 s, but the event is stamped 0.6.
    EXPECT_NEAR(times[0], 0.6, 1e-5) << "injected before the frame at 0.6 s, handled in it";
    EXPECT_NEAR(times[1], 1.0, 1e-5);
}

TEST(app_Runner, BadOptionsAndScriptsExitWithTwoAndSayWhy) {
    Session bad = run({"--headless", "--speed", "2"});
    EXPECT_EQ(bad.code, kExitBadUsage);
    EXPECT_NE(bad.err.find("unknown option '--speed'"), std::string::npos) << bad.err;

    std::string script = tempPath("input.txt");
    writeFile(script, "0 down 0.5 0.5\n0.1 up\n0.2 swipe 0.5 0.5\n");
    Session malformed = run({"--headless", "--seconds", "1", "--input", script});
    EXPECT_EQ(malformed.code, kExitBadUsage);
    EXPECT_NE(malformed.err.find(script + ":3: unknown verb 'swipe'"), std::string::npos) << malformed.err;

    Session missing = run({"--headless", "--input", tempPath("no_such_script.txt")});
    EXPECT_EQ(missing.code, kExitBadUsage);

    // Asking for help is no error: it exits with 0 and prints to the normal output.
    Session help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("usage: runestorm"), std::string::npos);
}

TEST(app_Runner, AStoreInUseByAnotherSessionStopsTheStartWithOneAndSaysWhy) {
    const fs::path dir = tempPath("held_store");
    fs::create_directories(dir);
    const std::string store = (dir / "prefs.sqlite3").string();
    const std::vector<std::string> args = {"--headless", "--seconds", "0.1", "--prefs", store};
    // The holder lives in this same process, so the lock must also work within one process, and
    // the message below names our own process id.
    auto holder = std::make_unique<eng::SqlitePrefsBackend>(store);
    {
        eng::LogCapture quiet;
        std::ostringstream out, err;
        EXPECT_EQ(runMain(args, demoHooks(), out, err), kExitFailure);
        // The whole text is compared, so nothing else may be printed before or after this line.
        EXPECT_EQ(err.str(), "runestorm: the preference store " + store + " is in use by another session (process " +
                                 std::to_string(getpid()) + "); close it first or pass another --prefs\n");
    }
    // Destroying the holder releases the store. The same arguments must then start, which also
    // shows that the refused start left no lock of its own.
    holder.reset();
    std::ostringstream out, err;
    EXPECT_EQ(runMain(args, demoHooks(), out, err), 0) << err.str();
    fs::remove_all(dir);
}

TEST(app_Runner, ScreenshotsShowTheSceneAndDoNotChangeTheRun) {
    std::string shot = tempPath("demo_shot.png");
    fs::remove(shot);
    // The shot falls on frame 2 x 60 = 120 of 150, leaving 30 frames in which a side effect of
    // drawing could still show in the report.
    Session drawn = runWithReport({"--headless", "--seconds", "2.5", "--screenshot", shot + "@2"});
    Session plain = runWithReport({"--headless", "--seconds", "2.5"});
    ASSERT_EQ(drawn.code, 0) << drawn.err;
    ASSERT_EQ(plain.code, 0) << plain.err;
    ASSERT_EQ(drawn.report["screenshots"].size(), 1u);
    EXPECT_EQ(drawn.report["screenshots"][0]["frame"], 120);
    // The list of shots is the one difference allowed between the two, so it is taken out before
    // the comparison.
    drawn.report.erase("screenshots");
    plain.report.erase("screenshots");
    EXPECT_EQ(drawn.report, plain.report) << "drawing frames never feeds back into the game";

    eng::Image img;
    ASSERT_TRUE(eng::loadPng(shot, img));
    EXPECT_EQ(img.width, 540);
    EXPECT_EQ(img.height, 960);
    std::set<uint32_t> colours;
    // Every seventh pixel each way gives 78 x 138 = 10,764 samples, plenty for counting colours.
    for (int y = 0; y < img.height; y += 7)
        for (int x = 0; x < img.width; x += 7) {
            eng::Rgba8 p = img.at(x, y);
            // Packs red, green and blue into one number; alpha is left out and cannot add to the
            // count.
            colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
        }
    EXPECT_GT(colours.size(), 200u) << "a full scene, not a cleared screen";
}

TEST(app_Runner, ARunDependsOnlyOnItsSeedAndScript) {
    Session a = runWithReport({"--headless", "--seconds", "4.2", "--seed", "7"});
    Session b = runWithReport({"--headless", "--seconds", "4.2", "--seed", "7"});
    Session c = runWithReport({"--headless", "--seconds", "4.2", "--seed", "8"});
    ASSERT_EQ(a.code, 0);
    // Compares the complete reports, so a field that depends on the wall clock or the machine's
    // speed would break this test.
    EXPECT_EQ(a.report, b.report);
    EXPECT_EQ(a.report["demo"]["bossVolleys"], 2);
    // Only the events are compared: the seed is itself a report field, so the complete reports
    // would differ in any case.
    EXPECT_NE(a.report["events"], c.report["events"]) << "the seed drives the boss's aim";
}

}  // namespace
}  // namespace runestorm

namespace runestorm {
namespace {

TEST(app_Runner, TheGameCanEndTheRun) {
    GameHooks hooks = demoHooks();
    // Keeps the demo's own setup before the field is overwritten; calling hooks.setup from inside
    // the new function would call itself without end.
    auto setup = hooks.setup;
    hooks.setup = [setup](AppContext& ctx) {
        if (setup) setup(ctx);
        ctx.quitRequested = true;  // as the game's quit button does
    };
    std::ostringstream out, err;
    int code = runMain({"--headless", "--seconds", "5", "--prefs", ":memory:", "--report", "-"}, hooks, out, err);
    ASSERT_EQ(code, 0) << err.str();
    Json report = Json::parse(out.str());
    // The flag is already set before the first frame, yet that frame is still completed: 1 instead
    // of the 5 x 60 = 300 asked for.
    EXPECT_EQ(report["frames"], 1) << "the frame that asked to quit is the last one";
}

}  // namespace
}  // namespace runestorm
