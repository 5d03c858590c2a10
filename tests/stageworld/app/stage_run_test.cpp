// The stage world through the executable's runner: the report's "stage"
// object, a scripted boss, the save beside the preference store, surviving
// restarts and a kill.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/app_runner.h"
#include "engine/services/json.h"
#include "engine/services/log.h"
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

    eng::LogCapture log;
    Session after = run({"--seconds", "1", "--prefs", prefs});
    ASSERT_EQ(after.code, 0) << after.err;
    EXPECT_EQ(after.report["stage"]["bestScore"], best);
    EXPECT_FALSE(log.contains(eng::LogLevel::Error, "cannot be read"));
    EXPECT_FALSE(fs::exists(dir / "product.sav.bad"));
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

// A person's evening, tapped by button names: the heroes opening by
// themselves for a new player with coins, a power level, a run, a death, a
// diamond revive, a second death straight to the coins, the heroes again (a
// life level and a new hero), a second run; the next launch reads it all.
TEST(StageRun, APersonsEveningFromMenuToRunToMenuIsKept) {
    fs::path dir = testFolder();
    const std::string prefs = (dir / "prefs.sqlite3").string();
    fs::path script = writeScript(dir,
                                  "0.5 event addCoins 2500\n"
                                  "0.5 event addDiamonds 2\n"
                                  "3.0 tap BuyPower\n"  // 1 x 10 coins
                                  "3.5 tap Back\n"
                                  "6.0 down 0 0.5 0.45\n"  // a drag on the main panel
                                  "6.1 move 0 0.5 0.5\n"
                                  "6.2 move 0 0.5 0.6\n"
                                  "8.0 move 0 0.45 0.6\n"
                                  "10.0 event damagePlayer 1000\n"
                                  "10.1 up 0\n"
                                  "12.0 tap ReviveGem\n"
                                  "13.0 down 0 0.5 0.7\n"
                                  "13.1 move 0 0.5 0.65\n"
                                  "16.0 event damagePlayer 1000\n"
                                  "16.1 up 0\n"
                                  "19.0 tap Quit\n"  // the coins' summary: no thanks
                                  "21.0 tap Characters\n"
                                  "22.0 tap BuyLife\n"  // 1 x 10 coins
                                  "22.5 tap Next\n"
                                  "23.5 tap BuyHero\n"  // 1,000 coins
                                  "24.5 tap Back\n"
                                  "27.0 down 0 0.5 0.45\n"
                                  "27.1 move 0 0.5 0.5\n"
                                  "27.2 move 0 0.5 0.6\n");
    eng::LogCapture log;
    Session first = run({"--seconds", "29", "--prefs", prefs, "--input", script.string()});
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_FALSE(log.contains(eng::LogLevel::Error, "no such button"));
    std::vector<std::string> seen;
    int runCoins = -1;
    for (const Json& e : first.report["events"]) {
        const std::string name = e["name"].get<std::string>();
        if (name == "stageWaves") continue;
        seen.push_back(name);
        if (name == "stagePlayerDied") runCoins = e["coins"].get<int>();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"stageRunStarted", "stagePlayerDied", "stagePlayerDied",
                                              "stageRunStarted"}));
    ASSERT_GE(runCoins, 0);
    const Json& s = first.report["stage"];
    EXPECT_EQ(s["runs"], 2);
    EXPECT_EQ(s["runsEnded"], 1);
    EXPECT_EQ(s["playing"], true);
    EXPECT_EQ(s["diamonds"], 1);  // one went on the revive
    EXPECT_EQ(s["coins"], 2500 - 10 - 10 - 1000 + runCoins);
    const Json heroes = Json::array({{{"id", 0}, {"power", 2}, {"life", 2}, {"sideArrows", 0}},
                                     {{"id", 1}, {"power", 1}, {"life", 1}, {"sideArrows", 0}}});
    EXPECT_EQ(s["heroes"], heroes);
    EXPECT_EQ(s["selectedHero"], 1);
    EXPECT_EQ(s["tutoDone"], true);
    EXPECT_EQ(first.report["ui"]["panel"], "game");

    Session after = run({"--seconds", "2", "--prefs", prefs});
    ASSERT_EQ(after.code, 0) << after.err;
    const Json& a = after.report["stage"];
    for (const char* key : {"coins", "diamonds", "bestScore", "heroes", "selectedHero", "tutoDone"})
        EXPECT_EQ(a[key], s[key]) << key;
    EXPECT_EQ(after.report["ui"]["panel"], "main");
}

// A tap on a button that is not on screen is logged and the run goes on.
TEST(StageRun, ATapOnAButtonNotOnScreenIsLogged) {
    fs::path dir = testFolder();
    fs::path script = writeScript(dir, "2.5 tap ReviveGem\n2.6 tap NoSuchButton\n");
    eng::LogCapture log;
    Session r = run({"--seconds", "3", "--prefs", ":memory:", "--input", script.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "script tap 'ReviveGem': no such button on screen"));
    EXPECT_TRUE(log.contains(eng::LogLevel::Error, "script tap 'NoSuchButton': no such button on screen"));
    std::vector<std::string> shown;
    for (const Json& b : r.report["ui"]["buttons"]) shown.push_back(b["name"].get<std::string>());
    for (const char* name : {"Play", "Characters", "Upgrades", "Shop"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), name), shown.end()) << name;
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "ReviveGem"), shown.end());
}

}  // namespace
