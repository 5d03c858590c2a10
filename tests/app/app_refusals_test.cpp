// What the executable refuses before it runs (exit 2 with one line), and
// script payloads it refuses while running (logged, the run goes on).
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/app_runner.h"
#include "core/runestorm_hooks.h"
#include "engine/services/json.h"
#include "engine/services/log.h"
#include "tests/test_dir.h"

namespace rs::testing {
namespace {

// Plays the whole executable in-process through runMain, with the game's own hooks, and packs the
// exit code, error text, report and log lines into an Outcome. The helper puts the common headless
// arguments in front of those of the test. One test expects the start to be refused, so it reads
// the code and the error text. The other expects a run that ends normally, so it counts refusals
// in the log and then looks in the report for the events that got through.
struct Outcome {
    int code = -1;
    std::string err;
    eng::Json report;
    std::vector<eng::LogLine> log;
};

Outcome run(std::vector<std::string> args) {
    // Has to exist before runMain starts and until its lines are copied below, or the refusals
    // would not be collected.
    eng::LogCapture log;
    args.insert(args.begin(), {"--headless", "--prefs", ":memory:", "--report", "-"});
    std::ostringstream out, err;
    Outcome o;
    o.code = runestorm::runMain(args, runestormHooks(), out, err);
    o.err = err.str();
    // Only a successful run is sure to have left a report in out; otherwise the report keeps its
    // default value.
    if (o.code == 0) o.report = eng::Json::parse(out.str());
    o.log = log.lines();
    return o;
}

TEST(Refusals, OptionsAndScriptsThatCannotBeRunExitWithTwoAndSayWhy) {
    TestDir dir;
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // /dev/zero never ends, so the reader has to stop at its size limit rather than wait for the
    // end of the file.
    const Case cases[] = {
        {{"--input", dir.path().string()}, "a folder, not an input script"},
        {{"--input", "/dev/zero"}, "/dev/zero: larger than 16 MiB"},
        {{"--seconds", "1e17"}, "--seconds is at most 1000000"},
        {{"--seconds", "1", "--hero", "10"}, "--hero 10 is not in the hero table (0..9)"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.code, runestorm::kExitBadUsage) << c.says << ": " << o.err;
        EXPECT_TRUE(o.err.starts_with(std::string("runestorm: "))) << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    }
    // The other side of the table's edge: 9 is accepted where 10 was refused above.
    EXPECT_EQ(run({"--seconds", "1", "--hero", "9"}).code, 0) << "the last hero of the table plays";
}

TEST(Refusals, FloatPayloadsThatAreNotFiniteAreRefusedAndTheRunGoesOn) {
    TestDir dir;
    const std::string script = (dir.path() / "s.txt").string();
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the run opens it.
    std::ofstream(script) << "0.1 event levelProgressChanged nan\n"
                             "0.2 event levelProgressChanged -Infinity\n"
                             "0.3 event onCoinDropEnemyEvent 1 1 0 inf\n"
                             "0.4 event levelProgressChanged 0.5\n";
    const Outcome o = run({"--seconds", "1", "--input", script});
    ASSERT_EQ(o.code, 0) << o.err;
    int refused = 0;
    for (const eng::LogLine& l : o.log)
        if (l.level == eng::LogLevel::Error && l.text.find("does not fit") != std::string::npos) ++refused;
    // One each for nan, -Infinity and inf; the finite 0.5 must not add a fourth.
    EXPECT_EQ(refused, 3);
    int raised = 0, drops = 0;
    for (const eng::Json& e : o.report["events"]) {
        // The window around 0.4 s picks out the scripted event, so others of the same name at
        // other times are not counted.
        if (e["name"] == "levelProgressChanged" && e["t"].get<double>() > 0.35 && e["t"].get<double>() < 0.45)
            ++raised;
        if (e["name"] == "onCoinDropEnemyEvent") ++drops;
    }
    EXPECT_EQ(raised, 1) << "the finite one still goes through";
    // One bad number refuses the whole event, although its first three values are fine.
    EXPECT_EQ(drops, 0);
}

}  // namespace
}  // namespace rs::testing
