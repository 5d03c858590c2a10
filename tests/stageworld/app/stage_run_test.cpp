// The stage world through the executable's runner: the report's "stage"
// object, a scripted boss, the save beside the preference store, surviving
// restarts and a kill.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/app_runner.h"
#include "engine/services/json.h"
#include "stageworld/shell/save_codec.h"
#include "stageworld/stage_hooks.h"

namespace {

namespace fs = std::filesystem;
using eng::Json;

fs::path testFolder() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fs::path p = fs::temp_directory_path() / ("runestorm_stage_app_" + std::to_string(::getpid())) /
                 (std::string(info->test_suite_name()) + "." + info->name());
    std::error_code ec;
    fs::remove_all(p, ec);
    fs::create_directories(p);
    return p;
}

struct Session {
    int code = -1;
    Json report;
    std::string err;
};

Session run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--world", "stage", "--headless", "--report", "-"});
    std::ostringstream out, err;
    Session r;
    r.code = runestorm::runMain(args, sw::stageWorldHooks(), out, err);
    r.err = err.str();
    if (auto j = eng::parseJson(out.str())) r.report = std::move(*j);
    return r;
}

fs::path writeScript(const fs::path& dir, const std::string& text) {
    fs::path p = dir / "script.txt";
    std::ofstream(p) << text;
    return p;
}

TEST(StageRun, TheStageWorldRunsHeadlessAndReportsItself) {
    fs::path dir = testFolder();
    Session r = run({"--seconds", "2", "--prefs", (dir / "prefs.sqlite3").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.report["build"]["game"], "stageworld");
    const Json& s = r.report["stage"];
    for (const char* key : {"stage", "level", "wave", "boss", "score", "coins", "diamonds", "runs", "save"})
        EXPECT_TRUE(s.contains(key)) << key;
    EXPECT_EQ(s["stage"], 1);
    EXPECT_EQ(s["level"], 0);
    EXPECT_EQ(s["scene"], "MainScene");
    EXPECT_EQ(s["save"], (dir / "product.sav").string());
    EXPECT_EQ(s["utcInitialized"], false);  // no network in this build
}

TEST(StageRun, AScriptedBossRunsItsPhasesAndDies) {
    fs::path dir = testFolder();
    fs::path script = writeScript(dir,
                                  "0.5 event spawnBoss 0\n"
                                  "5 event damageBoss 30\n"   // 50 %: the second phase
                                  "6 event damageBoss 25\n"   // 8 %: the third
                                  "8 event damageBoss 100\n");
    Session r = run({"--seconds", "9", "--prefs", ":memory:", "--input", script.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::pair<std::string, int>> seen;
    for (const Json& e : r.report["events"]) {
        std::string name = e["name"];
        if (name.starts_with("stageBoss")) seen.emplace_back(name, e.value("phase", -1));
    }
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"stageBossBegin", -1},
                                                              {"stageBossPhase", 0},
                                                              {"stageBossPhase", 1},
                                                              {"stageBossPhase", 2},
                                                              {"stageBossDied", -1}}));
    EXPECT_EQ(r.report["stage"]["save"], ":memory:");
}

TEST(StageRun, TheSameRunGivesTheSameReport) {
    fs::path dir = testFolder();
    fs::path script = writeScript(dir, "0.5 event spawnBoss\n4 event damageBoss 45\n");
    Session a = run({"--seconds", "6", "--prefs", ":memory:", "--input", script.string(), "--seed", "3"});
    Session b = run({"--seconds", "6", "--prefs", ":memory:", "--input", script.string(), "--seed", "3"});
    ASSERT_EQ(a.code, 0);
    EXPECT_EQ(a.report["stateHash"], b.report["stateHash"]);
}

// A run that kills the boss and quits: the score is the best one so far.
std::string bossRunScript() {
    // A finger on the screen keeps the run at full speed.
    return "0.2 event play\n"
           "0.25 down 0.5 0.7\n"
           "0.5 event spawnBoss\n"
           "5 event damageBoss 1000\n"
           "6 event quit\n";
}

TEST(StageRun, ProgressSurvivesARestartAndAKill) {
    fs::path dir = testFolder();
    const std::string prefs = (dir / "prefs.sqlite3").string();
    fs::path script = writeScript(dir, bossRunScript());
    Session first = run({"--seconds", "8", "--prefs", prefs, "--input", script.string()});
    ASSERT_EQ(first.code, 0) << first.err;
    const int best = first.report["stage"]["bestScore"].get<int>();
    EXPECT_GE(best, 50);  // the boss's score, times the stage level it raised
    ASSERT_TRUE(fs::exists(dir / "product.sav"));

    // The real executable, killed while it runs.
    int errPipe[2];
    ASSERT_EQ(::pipe(errPipe), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(errPipe[1], 2);
        ::close(errPipe[0]);
        ::execl(RUNESTORM_BINARY, RUNESTORM_BINARY, "--world", "stage", "--headless", "--seconds", "100000",
                "--prefs", prefs.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(errPipe[1]);
    // Wait until it has loaded the save (it says so once the shell has started).
    std::string seen;
    char buf[256];
    while (seen.find("launch time") == std::string::npos) {
        ssize_t n = ::read(errPipe[0], buf, sizeof buf);
        ASSERT_GT(n, 0) << "the child ended early: " << seen;
        seen.append(buf, size_t(n));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(errPipe[0]);
    EXPECT_TRUE(WIFSIGNALED(status));

    Session after = run({"--seconds", "1", "--prefs", prefs});
    ASSERT_EQ(after.code, 0) << after.err;
    EXPECT_EQ(after.report["stage"]["bestScore"], best);
    EXPECT_EQ(after.err.find("cannot be read"), std::string::npos);
}

// A whole game headless: the bot goes from the main panel into runs, through
// their ends and the shop, again and again; what it earned and bought is
// what the next session reads.
TEST(StageRun, TheBotPlaysRunAfterRunAndTheSaveKeepsWhatTheyEarned) {
    fs::path dir = testFolder();
    const std::string prefs = (dir / "prefs.sqlite3").string();
    Session first = run({"--autoplay", "--seconds", "420", "--seed", "4", "--prefs", prefs});
    ASSERT_EQ(first.code, 0) << first.err;
    const Json& s = first.report["stage"];
    const Json& bot = s["autoplay"];
    EXPECT_GE(s["runsEnded"].get<int>(), 2);
    EXPECT_GE(s["runs"].get<int>(), s["runsEnded"].get<int>());
    EXPECT_GE(bot["dragStarts"].get<int>(), s["runs"].get<int>());  // every run began with a drag
    EXPECT_GT(bot["purchases"].get<int>(), 0);
    EXPECT_GT(s["bestScore"].get<int>(), 0);
    EXPECT_GT(s["level"].get<int>(), 0);
    EXPECT_TRUE(first.report["ui"]["panel"].is_string());

    Session after = run({"--seconds", "1", "--prefs", prefs});
    ASSERT_EQ(after.code, 0) << after.err;
    const Json& a = after.report["stage"];
    for (const char* key : {"coins", "diamonds", "bestScore", "level"}) EXPECT_EQ(a[key], s[key]) << key;
    EXPECT_EQ(after.report["ui"]["panel"], "main");
    EXPECT_EQ(after.report["ui"]["popup"], nullptr);
}

}  // namespace
