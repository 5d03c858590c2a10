// Autoplay through the executable's automation, headless: it wins the first
// levels on most seeds, and a run stays a function of its options.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_runner.h"
#include "core/runestorm_hooks.h"
#include "engine/services/json.h"
#include "engine/services/log.h"

namespace rs::testing {
namespace {

struct Headless {
    int code = -1;
    std::string out, err;
};

Headless autoplay(int level, int seed, double seconds) {
    eng::LogCapture quiet;
    const std::vector<std::string> args{"--headless", "--autoplay",        "--level",  std::to_string(level),
                                        "--seed",     std::to_string(seed), "--prefs", ":memory:",
                                        "--seconds",  std::to_string(seconds), "--report", "-"};
    std::ostringstream out, err;
    Headless h;
    h.code = runestorm::runMain(args, runestormHooks(), out, err);
    h.out = out.str();
    h.err = err.str();
    return h;
}

struct Tally {
    int won = 0;
    std::string lost;  // the seeds that did not win, for the failure message
};

Tally play(int level, int seeds, double seconds) {
    Tally t;
    for (int seed = 1; seed <= seeds; ++seed) {
        const Headless h = autoplay(level, seed, seconds);
        EXPECT_EQ(h.code, 0) << h.err;
        const auto report = eng::parseJson(h.out);
        if (!report) {
            ADD_FAILURE() << "no report for seed " << seed;
            continue;
        }
        const eng::Json& run = (*report)["run"];
        EXPECT_TRUE(run["autoplay"].is_object()) << run.dump();
        EXPECT_GE(run["autoplay"]["presses"].get<int>(), 1);
        if (run["winCount"].get<int>() >= 1 && run["isGameCompleted"].get<bool>()) ++t.won;
        else t.lost += " " + std::to_string(seed);
    }
    return t;
}

// A level takes the bot 22 to 30 seconds of game time; the runs get some slack.
TEST(AutoplayHeadless, WinsLevelOneOnAtLeastEightOfTenSeeds) {
    const Tally t = play(1, 10, 40);
    EXPECT_GE(t.won, 8) << "lost on seeds" << t.lost;
}

// The next levels bring melee kinds, shooters and, on level 5, a boss with
// its strikes.
class AutoplayLevels : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayLevels, WinsOnAtLeastEightOfTenSeeds) {
    // The level-5 boss takes a fresh hero (its upgrade at level 1) 70 to 100 s.
    const Tally t = play(GetParam(), 10, GetParam() == 5 ? 120 : 45);
    EXPECT_GE(t.won, 8) << "lost on seeds" << t.lost;
}

INSTANTIATE_TEST_SUITE_P(Levels2To5, AutoplayLevels, ::testing::Values(2, 3, 4, 5));

// Every boss attack leaves a way through for a hero that moves well: the bot
// lives through two and a half minutes of every boss's fight (or wins it).
// The seed picks which of a level's bosses comes.
struct BossCase {
    const char* boss;
    int level;
    int seed;
};

class AutoplayBosses : public ::testing::TestWithParam<BossCase> {};

TEST_P(AutoplayBosses, LivesThroughTheFight) {
    const BossCase& c = GetParam();
    const Headless h = autoplay(c.level, c.seed, 150);
    ASSERT_EQ(h.code, 0) << h.err;
    const auto report = eng::parseJson(h.out);
    ASSERT_TRUE(report);
    const eng::Json& run = (*report)["run"];
    std::string met;
    for (const eng::Json& e : (*report)["events"])
        if (e["name"] == "enemyDied" && e["kind"] == c.boss) met = c.boss;
    if (run["boss"].is_object()) met = run["boss"]["kind"].get<std::string>();
    ASSERT_EQ(met, c.boss) << "seed " << c.seed << " brings another boss";
    const bool won = run["winCount"].get<int>() >= 1;
    EXPECT_TRUE(won || !run["heroDead"].get<bool>()) << c.boss << " killed the bot: " << run["hero"]["killedBy"];
}

INSTANTIATE_TEST_SUITE_P(
    EveryBoss, AutoplayBosses,
    ::testing::Values(BossCase{"Troll", 5, 4}, BossCase{"ClubTroll", 5, 1}, BossCase{"AxeTroll", 10, 4},
                      BossCase{"Goat", 10, 1}, BossCase{"Yeti", 15, 4}, BossCase{"Pinguin", 15, 1},
                      BossCase{"Mammoth", 20, 2}, BossCase{"HissyCats", 20, 1}, BossCase{"Cat", 20, 5},
                      BossCase{"Kraken", 25, 4}, BossCase{"Drakkar", 25, 1}, BossCase{"Valkyrie", 30, 4},
                      BossCase{"Bat", 30, 1}, BossCase{"StoneGiant", 35, 4}, BossCase{"Bouboule", 35, 1},
                      BossCase{"Tyr", 40, 4}, BossCase{"Ghost", 40, 1}, BossCase{"DragonFafnir", 45, 4},
                      BossCase{"ArmlessDragon", 45, 1}, BossCase{"Odin", 50, 4}, BossCase{"DrunkDude", 50, 1}),
    [](const ::testing::TestParamInfo<BossCase>& info) { return std::string(info.param.boss); });

TEST(AutoplayHeadless, TheSameSeedGivesTheSameReport) {
    const Headless a = autoplay(1, 3, 12), b = autoplay(1, 3, 12);
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_FALSE(a.out.empty());
    EXPECT_EQ(a.out, b.out);
    const Headless other = autoplay(1, 4, 12);
    EXPECT_NE(a.out, other.out) << "another seed plays another game";
}

}  // namespace
}  // namespace rs::testing
