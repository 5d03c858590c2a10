#pragma once
// The campaign: a player's way through the levels, played by the autoplay
// bot in headless sessions that share one preference store. After every run
// the run's coins are credited (as the end-of-run screen collects them), the
// hero panel's refresh is applied (the hero's upgrade follows the player's
// level), and the coins go on the upgrades a sensible player buys: the
// hero's own upgrade first, the coin value while it is cheap. A lost level
// is tried again, up to a number of attempts. The result is the difficulty
// curve a player meets: attempts and time per level.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/game_hooks.h"

namespace runestorm {

struct CampaignOptions {
    int firstLevel = 1;
    int lastLevel = 50;
    int attempts = 3;             // tries per level before the campaign stops
    double levelSeconds = 480;    // game seconds a try may last
    uint64_t seed = 1;            // the first try's seed; every try has its own
    int hero = -1;                // index in the hero table; -1: the newest hero unlocked, as a player tries it
    bool buy = true;              // spend the coins on upgrades
    int startCoins = 0;           // coins the player has before the first level
    std::string dataDir;          // empty: the default data folder
};

struct CampaignLevel {
    int level = 0;
    int attempts = 0;         // tries played
    bool won = false;
    double seconds = 0;       // game seconds of the winning try (of the last try when lost)
    int coinsEarned = 0;      // run coins of all its tries
    int coinsAfter = 0;       // the balance after the purchases that follow it
    std::string hero;         // who played it
    int heroLevel = 0;        // the hero's upgrade level it was won with
    int coinValueLevel = 0;
    std::string killedBy;     // what ended its last lost try, if any
};

struct CampaignResult {
    std::vector<CampaignLevel> levels;
    std::vector<std::string> errors;  // sessions that failed to run
    bool allWon() const;
};

// A hero of the table and its own upgrade: the asset the run report names
// and the key it is stored under.
struct CampaignHero {
    std::string name;
    std::string upgrade;
    std::string prefsKey;
};
// Read from the data folder's hero table and upgrades, in table order.
std::vector<CampaignHero> campaignHeroes(const std::string& dataDir);

// `progress` gets a line per level (may be null).
CampaignResult runCampaign(const CampaignOptions& options, const GameHooks& hooks, std::ostream* progress);

// The curve as a table, one row per level.
void printCampaign(const CampaignResult& result, std::ostream& out);

// "runestorm_campaign [--levels A-B] [--attempts N] [--level-seconds S] [--seed N] [--hero N] [--coins N]
//  [--no-buy] [--data DIR]"
int campaignMain(const std::vector<std::string>& args, const GameHooks& hooks, std::ostream& out, std::ostream& err);

}  // namespace runestorm
