// Golden replays: a committed input script, and the autoplay bot, played over
// normal and boss levels must end in the committed state hash and event log,
// in every build type.
// After a deliberate change to the game, rewrite the golden files with
//   RUNESTORM_UPDATE_GOLDEN=1 build/tests/game_tests --gtest_filter='*Golden*'
// and commit them with the change.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_runner.h"
#include "core/runestorm_hooks.h"
#include "engine/services/json.h"
#include "engine/services/log.h"
#include "tests/test_dir.h"

namespace rs::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(__FILE__).parent_path() / "golden";

struct Replay {
    int code = -1;
    eng::Json report;
    std::string err;
};

// The weaving script plays unless the bot does.
Replay play(std::vector<std::string> extra, bool autoplay = false) {
    eng::LogCapture quiet;
    std::vector<std::string> args = {"--headless", "--autostart", "--prefs", ":memory:", "--seed", "7", "--report", "-"};
    if (autoplay)
        args.push_back("--autoplay");
    else
        args.insert(args.end(), {"--input", (kGoldenDir / "weave.txt").string()});
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    Replay r;
    r.code = runestorm::runMain(args, runestormHooks(), out, err);
    r.err = err.str();
    if (auto parsed = eng::parseJson(out.str())) r.report = *parsed;
    return r;
}

// The state hash, then one line per event: what a golden file holds.
std::vector<std::string> digest(const eng::Json& report) {
    std::vector<std::string> lines;
    lines.push_back("stateHash " + report.value("stateHash", std::string("?")));
    if (report.contains("events"))
        for (const eng::Json& e : report["events"]) lines.push_back(e.dump());
    return lines;
}

std::vector<std::string> readLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Empty when equal; else where the two first part.
std::string firstDifference(const std::vector<std::string>& want, const std::vector<std::string>& got) {
    for (size_t i = 0; i < want.size() || i < got.size(); ++i) {
        const std::string* w = i < want.size() ? &want[i] : nullptr;
        const std::string* g = i < got.size() ? &got[i] : nullptr;
        if (w && g && *w == *g) continue;
        std::ostringstream s;
        s << "line " << i + 1 << " (line 1 is the state hash, then the events)\n  golden: "
          << (w ? *w : "<end of log>") << "\n  now:    " << (g ? *g : "<end of log>");
        return s.str();
    }
    return {};
}

struct GoldenCase {
    const char* name;
    int level;
    const char* seconds;
    bool autoplay = false;  // the bot plays: whole levels won, the boss beaten
};

class GoldenReplay : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenReplay, EndsInTheCommittedStateAndEventLog) {
    const GoldenCase& c = GetParam();
    const Replay r = play({"--level", std::to_string(c.level), "--seconds", c.seconds}, c.autoplay);
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> got = digest(r.report);
    ASSERT_GT(got.size(), 3u) << "a run without events proves nothing";

    const fs::path file = kGoldenDir / (std::string(c.name) + ".log");
    if (std::getenv("RUNESTORM_UPDATE_GOLDEN")) {
        std::ofstream out(file);
        for (const std::string& line : got) out << line << '\n';
        GTEST_SKIP() << "wrote " << file;
    }
    ASSERT_TRUE(fs::exists(file)) << file << " is missing: run with RUNESTORM_UPDATE_GOLDEN=1 to write it";
    const std::string diff = firstDifference(readLines(file), got);
    EXPECT_TRUE(diff.empty()) << c.name << " replay no longer matches its golden log at " << diff;
}

INSTANTIATE_TEST_SUITE_P(Levels, GoldenReplay,
                         ::testing::Values(GoldenCase{"level1", 1, "45"}, GoldenCase{"level3", 3, "30"},
                                           GoldenCase{"level5_boss", 5, "30"},
                                           GoldenCase{"autoplay_level2", 2, "40", true},
                                           GoldenCase{"autoplay_level5_boss", 5, "120", true}),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

// Drawing frames (screenshots force them headless) never feeds back into the game.
TEST(GoldenRendering, DrawingFramesChangesNothingInTheGame) {
    const TestDir dir;
    std::vector<std::string> shots = {"--level", "3", "--seconds", "12"};
    for (int i = 1; i <= 10; ++i) {
        shots.push_back("--screenshot");
        shots.push_back((dir / ("f" + std::to_string(i) + ".png")).string() + "@" + std::to_string(i));
    }
    const Replay drawn = play(shots);
    const Replay plain = play({"--level", "3", "--seconds", "12"});
    ASSERT_EQ(drawn.code, 0) << drawn.err;
    ASSERT_EQ(plain.code, 0) << plain.err;
    ASSERT_EQ(drawn.report["screenshots"].size(), 10u);
    EXPECT_EQ(drawn.report["stateHash"], plain.report["stateHash"]);
    EXPECT_EQ(firstDifference(digest(plain.report), digest(drawn.report)), "");
}

}  // namespace
}  // namespace rs::testing
