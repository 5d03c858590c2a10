// The campaign helper: the bot plays levels in order on one store, the run
// coins are collected, the hero follows the player's level and the coins
// buy upgrades; the curve comes out one row per level.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/app_runner.h"
#include "app/campaign.h"
#include "core/runestorm_hooks.h"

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

}  // namespace
}  // namespace rs::testing
