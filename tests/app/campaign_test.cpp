// The campaign helper: the bot plays levels in order on one store, the run
// coins are collected, the hero follows the player's level and the coins
// buy upgrades; the curve comes out one row per level.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/app_runner.h"
#include "app/campaign.h"
#include "core/runestorm_hooks.h"
#include "engine/services/json.h"
#include "tests/test_dir.h"

namespace rs::testing {
namespace {

TEST(Campaign, TheFirstLevelsAreWonInOrderAndTheirCoinsCarryOver) {
    runestorm::CampaignOptions o;
    o.firstLevel = 1;
    o.lastLevel = 3;
    o.attempts = 2;
    o.levelSeconds = 90;
    const runestorm::CampaignResult r = runestorm::runCampaign(o, runestormHooks(), nullptr);
    ASSERT_TRUE(r.errors.empty()) << r.errors.front();
    ASSERT_EQ(r.levels.size(), 3u);
    int earned = 0;
    for (size_t i = 0; i < r.levels.size(); ++i) {
        const runestorm::CampaignLevel& l = r.levels[i];
        EXPECT_EQ(l.level, int(i) + 1);
        EXPECT_TRUE(l.won) << "level " << l.level << ": " << l.killedBy;
        EXPECT_GT(l.seconds, 10) << "a level takes the bot tens of seconds";
        EXPECT_LT(l.seconds, 90);
        EXPECT_GT(l.coinsEarned, 0);
        EXPECT_EQ(l.heroLevel, l.level) << "the hero panel raises the hero to the player's level";
        earned += l.coinsEarned;
    }
    // Nothing is affordable yet (a hero level costs 1,509, the coin value 287): the coins pile up.
    EXPECT_EQ(r.levels.back().coinsAfter, earned + r.levels.front().coinsAfter - r.levels.front().coinsEarned);
    std::ostringstream table;
    runestorm::printCampaign(r, table);
    EXPECT_NE(table.str().find("level  3  won"), std::string::npos) << table.str();
    EXPECT_TRUE(r.allWon());
}

// With coins to spend the player buys hero levels ahead of its own level and,
// with what is left while it is cheap, the coin value.
TEST(Campaign, CoinsGoOnTheHeroFirstThenOnTheCoinValue) {
    runestorm::CampaignOptions o;
    o.firstLevel = o.lastLevel = 1;
    o.levelSeconds = 60;
    o.startCoins = 4000;  // two hero levels (1,509 and 1,625), then 866 left: the coin value's 287 fits
    const runestorm::CampaignResult r = runestorm::runCampaign(o, runestormHooks(), nullptr);
    ASSERT_EQ(r.levels.size(), 1u);
    const runestorm::CampaignLevel& l = r.levels.front();
    EXPECT_TRUE(l.won);
    EXPECT_EQ(l.heroLevel, 3);
    EXPECT_EQ(l.coinValueLevel, 2);
}

// The same through the real screens in one session: the bot presses play,
// plays, revives, collects on the reward screen and goes on, and every coin
// the balance gained comes from a reward screen of its level.
TEST(Campaign, ThroughTheScreensTheLevelsAreWonAndTheCoinsAddUp) {
    TestDir dir;
    std::ostringstream out, err;
    const int code = runestorm::runMain({"--headless", "--campaign", "3", "--prefs", (dir / "prefs.sqlite3").string(),
                                         "--report", "-"},
                                        runestormHooks(), out, err);
    ASSERT_EQ(code, runestorm::kExitOk) << err.str();
    const auto report = eng::parseJson(out.str());
    ASSERT_TRUE(report && report->contains("campaign")) << out.str().substr(0, 400);
    const eng::Json& c = (*report)["campaign"];
    EXPECT_TRUE(c["finished"].get<bool>());
    EXPECT_EQ(c["levelsWon"], 3);
    ASSERT_EQ(c["levels"].size(), 3u);
    int earned = 0, spent = 0;
    for (size_t i = 0; i < 3; ++i) {
        const eng::Json& l = c["levels"][i];
        SCOPED_TRACE(l.dump());
        EXPECT_EQ(l["level"], int(i) + 1);
        EXPECT_EQ(l["wins"], 1);
        EXPECT_GE(l["attempts"].get<int>(), 1);
        EXPECT_GT(l["seconds"].get<double>(), 10);
        EXPECT_GT(l["runCoins"].get<int>(), 0);
        // Credited once, plainly or four times over for a watched video.
        const int videos = l["videos"].get<int>();
        if (videos == 0) {
            EXPECT_EQ(l["coinsEarned"], l["runCoins"]);
        } else if (videos == l["attempts"].get<int>()) {
            EXPECT_EQ(l["coinsEarned"], 4 * l["runCoins"].get<int>());
        }
        earned += l["coinsEarned"].get<int>();
        spent += l["coinsSpent"].get<int>();
    }
    EXPECT_EQ(c["coinsAtEnd"].get<int>(), c["coinsAtStart"].get<int>() + earned - spent);
    EXPECT_EQ(c["coinsAtEnd"], (*report)["run"]["coins"]);
    EXPECT_EQ((*report)["run"]["currentLevel"], 4) << "the level the player has reached";
    EXPECT_EQ((*report)["ui"]["panel"], "menu");
}

// Through the desktop advert: a video watched to its end pays the run's coins
// four times over, a closed one nothing (the coins are then collected plainly).
TEST(Campaign, TheRewardScreensVideoPaysFourTimesOnlyWhenWatched) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "closed");
        TestDir dir;
        const std::string host = (dir / "host.json").string();
        std::ofstream(host) << (watched ? R"({"rewardedVideo": [{"answer": "watch", "seconds": 2}]})"
                                        : R"({"rewardedVideo": [{"answer": "close", "closeAfter": 1}]})");
        std::ostringstream out, err;
        const int code = runestorm::runMain({"--headless", "--campaign", "1", "--sdk-host", host, "--prefs",
                                             (dir / "prefs.sqlite3").string(), "--report", "-"},
                                            runestormHooks(), out, err);
        ASSERT_EQ(code, runestorm::kExitOk) << err.str();
        const auto report = eng::parseJson(out.str());
        ASSERT_TRUE(report && report->contains("campaign"));
        const eng::Json& l = (*report)["campaign"]["levels"][0];
        SCOPED_TRACE(l.dump());
        ASSERT_EQ(l["attempts"], 1);
        ASSERT_GT(l["runCoins"].get<int>(), 0);
        EXPECT_EQ(l["videos"], watched ? 1 : 0);
        EXPECT_EQ(l["coinsEarned"].get<int>(), (watched ? 4 : 1) * l["runCoins"].get<int>());
        EXPECT_EQ((*report)["run"]["coins"], l["coinsEarned"]);
    }
}

}  // namespace
}  // namespace rs::testing
