// A boss level driven from the executable's automation: the report tells the
// boss's kind, life, phase and the thresholds it has passed.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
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

struct BossHeadless : ::testing::Test {
    TestDir tmp;
    const fs::path& dir = tmp.path();

    // A finger held down from the start (the run goes at full speed and the
    // hero fires), or the bot playing.
    eng::Json run(std::vector<std::string> args, bool autoplay = false) {
        eng::LogCapture quiet;
        const std::string script = (dir / "hold.txt").string();
        std::ofstream(script) << "0.1 down 0.5 0.8\n";
        const bool scripted = std::find(args.begin(), args.end(), "--input") != args.end();
        if (autoplay)
            args.insert(args.begin(), "--autoplay");
        else if (scripted)
            args.insert(args.begin(), "--autostart");
        else
            args.insert(args.begin(), {"--autostart", "--input", script});
        args.insert(args.begin(), {"--headless", "--prefs", ":memory:", "--report", "-"});
        std::ostringstream out, err;
        const int code = runestorm::runMain(args, runestormHooks(), out, err);
        EXPECT_EQ(code, 0) << err.str();
        auto report = eng::parseJson(out.str());
        return report ? *report : eng::Json();
    }
};

TEST_F(BossHeadless, ABossLevelReportsItsBossPhasesAndThresholds) {
    // Long enough for three phases; short of the hero, who stands still, falling to the boss.
    const eng::Json r = run({"--level", "5", "--seconds", "8"});
    ASSERT_TRUE(r.contains("run"));
    const eng::Json& boss = r["run"]["boss"];
    ASSERT_TRUE(boss.is_object()) << r["run"].dump();
    const std::set<std::string> level5{"Troll", "ClubTroll"};
    EXPECT_TRUE(level5.count(boss["kind"].get<std::string>())) << boss.dump();
    const float life = boss["life"].get<float>();
    EXPECT_GE(life, 0);
    EXPECT_LE(life, 1);
    EXPECT_GE(boss["phasesDone"].get<int>(), 3) << boss.dump();
    const int index = boss["phaseIndex"].get<int>();
    EXPECT_EQ(boss["phase"].get<int>(), index == 2 ? 2 : 1);
    EXPECT_TRUE(boss["resting"].get<bool>());
    EXPECT_EQ(boss["twoThirdsCrossed"].get<bool>(), life < 0.66f) << boss.dump();
    EXPECT_EQ(boss["oneThirdCrossed"].get<bool>(), life < 0.33f) << boss.dump();
    EXPECT_FALSE(boss["dead"].get<bool>());
}

// Seeds that stand side by side on a command line must give unrelated runs:
// over seeds 1 to 8, each two-boss level meets both of its bosses.
TEST_F(BossHeadless, NeighbouringSeedsMeetBothBossesOfATwoBossLevel) {
    const std::pair<const char*, std::set<std::string>> levels[] = {
        {"5", {"Troll", "ClubTroll"}}, {"10", {"AxeTroll", "Goat"}}, {"25", {"Kraken", "Drakkar"}}};
    for (const auto& [level, bosses] : levels) {
        std::set<std::string> met;
        for (int seed = 1; seed <= 8; ++seed) {
            const eng::Json r = run({"--level", level, "--seed", std::to_string(seed), "--seconds", "0.5"});
            ASSERT_TRUE(r.contains("run") && r["run"]["boss"].is_object()) << "level " << level << " seed " << seed;
            met.insert(r["run"]["boss"]["kind"].get<std::string>());
        }
        EXPECT_EQ(met, bosses) << "level " << level;
    }
}

// The hero stands still until the boss kills it; the ground glides to a halt,
// and the boss stays at its resting point instead of walking off the top.
TEST_F(BossHeadless, ABossHoldsItsPlaceWhenTheGroundStops) {
    const eng::Json r = run({"--level", "15", "--seconds", "20"});
    ASSERT_TRUE(r.contains("run"));
    ASSERT_TRUE(r["run"]["heroDead"].get<bool>()) << "the fight must outlast the hero";
    const eng::Json& killer = r["run"]["hero"]["killedBy"];
    ASSERT_TRUE(killer.is_string());
    EXPECT_EQ(killer.get<std::string>().rfind("Parents/EnemyBullets/", 0), 0u) << killer << ": a boss shot killed it";
    const eng::Json& boss = r["run"]["boss"];
    ASSERT_TRUE(boss.is_object());
    EXPECT_NEAR(boss["position"][1].get<float>(), boss["restingPoint"][1].get<float>(), 0.05f) << boss.dump();
    EXPECT_TRUE(boss["resting"].get<bool>());
}

// The Drakkar summons a skald that heals what stands in its aura; the boss
// is not healed, so a minute of the bot's fire wears it down.
TEST_F(BossHeadless, TheDrakkarsHealerDoesNotUndoTheFight) {
    const eng::Json r = run({"--level", "25", "--seed", "1", "--seconds", "60"}, true);
    ASSERT_TRUE(r.contains("run"));
    const eng::Json& boss = r["run"]["boss"];
    ASSERT_TRUE(boss.is_object());
    ASSERT_EQ(boss["kind"], "Drakkar");
    EXPECT_GE(r["run"]["hazards"]["byKind"]["healLine"].get<int>(), 1) << "a skald came";
    EXPECT_LT(boss["life"].get<float>(), 0.9f) << boss.dump();
}

// Nearly seven minutes of the rock-throwing Bouboule, the hero kept alive by
// shields: the landed rocks ride the ground away, so the field does not fill up.
TEST_F(BossHeadless, ALongRockFightLeavesTheObjectCountBounded) {
    std::ostringstream script;
    script << "0.1 down 0.5 0.8\n";
    for (int t = 1; t < 400; t += 5) script << t << " event RequestMagnetActivationEvent powerupShield\n";
    const std::string file = (dir / "shielded.txt").string();
    std::ofstream(file) << script.str();
    const eng::Json r = run({"--level", "35", "--seed", "2", "--seconds", "400", "--input", file});
    ASSERT_TRUE(r.contains("run"));
    ASSERT_EQ(r["run"]["boss"]["kind"], "Bouboule");
    EXPECT_FALSE(r["run"]["heroDead"].get<bool>());
    EXPECT_GE(r["run"]["hazards"]["byKind"]["rockStrike"].get<int>(), 150);
    // Against the same session's objects as the fight begins (the world and the interface).
    const int atStart = run({"--level", "35", "--seed", "2", "--seconds", "3", "--input", file})["objects"];
    EXPECT_LT(r["objects"].get<int>(), atStart + 150) << "the rocks stayed (over 1,000 more objects before)";
}

// The Kraken's walls leave a way through: the bot lives through two minutes
// of the fight, a wall every few phases.
TEST_F(BossHeadless, TheBotLivesThroughTheKrakensWalls) {
    const eng::Json r = run({"--level", "25", "--seed", "4", "--seconds", "120"}, true);
    ASSERT_TRUE(r.contains("run"));
    const eng::Json& boss = r["run"]["boss"];
    ASSERT_TRUE(boss.is_object());
    ASSERT_EQ(boss["kind"], "Kraken");
    EXPECT_FALSE(r["run"]["heroDead"].get<bool>());
    EXPECT_GE(boss["phasesDone"].get<int>(), 12) << "four walls";
}

// Level 21 brings the sorcerers: each carries a sparking coil and calls
// lightning down on the field.
TEST_F(BossHeadless, SorcerersBringTheirLightningAndCoilsToTheirLevel) {
    const eng::Json r = run({"--level", "21", "--seed", "1", "--seconds", "40"}, true);
    ASSERT_TRUE(r.contains("run"));
    const eng::Json& kinds = r["run"]["hazards"]["byKind"];
    EXPECT_GE(kinds["lightningStrike"].get<int>(), 3) << kinds.dump();
    EXPECT_GE(kinds["electricity"].get<int>(), 1) << kinds.dump();
}

TEST_F(BossHeadless, AnOrdinaryLevelHasNoBoss) {
    const eng::Json r = run({"--level", "4", "--seconds", "3"});
    ASSERT_TRUE(r.contains("run"));
    EXPECT_TRUE(r["run"]["boss"].is_null()) << r["run"].dump();
}

}  // namespace
}  // namespace rs::testing
