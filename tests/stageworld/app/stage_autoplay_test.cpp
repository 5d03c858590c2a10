// The stage world's bot through the executable's runner: it climbs stages
// headless, the same seed plays the same game, and the report shows the run.
#include <gtest/gtest.h>

#include <sstream>

#include "app/app_runner.h"
#include "engine/services/json.h"
#include "stageworld/stage_hooks.h"

namespace {

using eng::Json;

// Runs one complete session in this process and returns its report, which "--report -" sends to
// out. The in-memory preferences keep one call's progress from reaching the next, which the
// comparisons by seed depend on. Output that does not parse becomes an empty object.
Json runStage(std::vector<std::string> args) {
    args.insert(args.begin(), {"--world", "stage", "--headless", "--prefs", ":memory:", "--report", "-"});
    std::ostringstream out, err;
    EXPECT_EQ(runestorm::runMain(args, sw::stageWorldHooks(), out, err), 0) << err.str();
    return eng::parseJson(out.str()).value_or(Json::object());
}

TEST(StageAutoplay, TheBotClimbsAtLeastThreeStages) {
    int climbed = 0;
    std::string levels;
    for (int seed = 1; seed <= 6; ++seed) {
        Json r = runStage({"--autoplay", "--seconds", "300", "--seed", std::to_string(seed)});
        const int level = r["stage"]["level"].get<int>();
        levels += " " + std::to_string(level);
        // The comparison adds 1 or 0. Five of the six seeds must reach level 3, so a single
        // unlucky game is tolerated, and levels lists all six results if the check fails.
        climbed += level >= 3;
        EXPECT_GT(r["stage"]["autoplay"]["presses"].get<int>(), 0);
    }
    EXPECT_GE(climbed, 5) << "levels reached:" << levels;
}

TEST(StageAutoplay, TheSameSeedPlaysTheSameGame) {
    Json a = runStage({"--autoplay", "--seconds", "40", "--seed", "9"});
    Json b = runStage({"--autoplay", "--seconds", "40", "--seed", "9"});
    EXPECT_EQ(a["stateHash"], b["stateHash"]);
    EXPECT_EQ(a["stage"], b["stage"]);
    // A different seed has to change the hash; without this, a hash that never varied would pass
    // the equality above.
    Json c = runStage({"--autoplay", "--seconds", "40", "--seed", "10"});
    EXPECT_NE(a["stateHash"], c["stateHash"]);
}

TEST(StageAutoplay, TheReportShowsThePlayerAndTheRun) {
    Json r = runStage({"--autoplay", "--seconds", "30", "--seed", "2"});
    const Json& s = r["stage"];
    // The assertions stop the test before it indexes into something absent. s and p refer into r,
    // so r has to outlive them.
    ASSERT_TRUE(s["player"].is_object());
    const Json& p = s["player"];
    EXPECT_FLOAT_EQ(p["maxLife"].get<float>(), 4);
    EXPECT_GT(p["life"].get<float>(), 0);
    ASSERT_TRUE(p["weapons"].is_array());
    ASSERT_GE(p["weapons"].size(), 1u);
    EXPECT_EQ(p["weapons"][0]["id"], "Green");
    EXPECT_TRUE(p["powerUps"].is_object());
    EXPECT_GT(p["shotsFired"].get<int>(), 50);
    EXPECT_GT(s["pickupsSpawned"].get<int>(), 0);
    EXPECT_GT(s["pickupsTaken"].get<int>(), 0);
    EXPECT_GT(s["wave"].get<int>(), 0);
    EXPECT_GT(s["enemiesSpawned"].get<int>(), 0);
    EXPECT_EQ(s["playing"], true);
    EXPECT_EQ(s["runs"], 1);
    // Each flag stays set once its event has been seen, whatever follows in the list.
    bool started = false, waves = false;
    for (const Json& e : r["events"]) {
        started |= e["name"] == "stageRunStarted";
        waves |= e["name"] == "stageWaves";
    }
    EXPECT_TRUE(started);
    EXPECT_TRUE(waves);
}

}  // namespace
