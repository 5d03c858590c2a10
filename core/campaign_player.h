#pragma once
// Automation: a player going through the levels in a row, on the screens a
// person uses. In the menu it picks the newest hero unlocked, buys its levels while the coins
// last and presses play; in a run the autoplay bot steers; at the end it
// revives when a revive is offered, collects the reward (through the video
// when there is one to watch), accepts a new hero, declines the tryout, and
// goes on until it has won `levels` levels or lost one too often.
//
// Each level's row counts every coin the balance gained while the level was
// played (rewards, videos, gifts) and every coin spent on the way to it, so
// the balance at the end is the start plus all earned minus all spent.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/services/json.h"

namespace rs {

class CampaignPlayer : public eng::ComponentT<CampaignPlayer> {
public:
    static constexpr int kMaxAttempts = 5;        // tries at one level before the campaign gives up
    static constexpr float kTapEverySeconds = 0.25f;  // unscaled: a person's pace between presses
    static constexpr float kVideoPatience = 12;   // unscaled seconds a video may take before collecting plainly

    struct Level {
        int level = 0;
        int attempts = 0;
        int wins = 0;
        double seconds = 0;  // game seconds of its tries, each from its start to its win or last death
        int coinsEarned = 0;
        int coinsSpent = 0;
        int upgradesBought = 0;
        int runCoins = 0;    // the coins its tries gathered, as their reward screens showed them
        int revives = 0;
        int videos = 0;      // rewarded videos watched to the end for it
        int energyGiven = 0;  // energy topped up for its tries (a player would wait for it)
    };

    int levels = 1;  // levels to win
    std::function<void()> onFinished;

    bool finished() const { return finished_; }
    const std::vector<Level>& rows() const { return rows_; }
    eng::Json report() const;

    void onStart() override;
    void onUpdate() override;

private:
    Level& row(int level);
    void followCoins();
    void followRun();
    void act();
    bool press(const char* button);
    void inMenu();
    void finish();

    std::vector<Level> rows_;
    bool started_ = false;
    bool finished_ = false;
    int wonLevels_ = 0;
    int coinsAtStart_ = 0;
    int lastCoins_ = 0;
    int spendLevel_ = 0;       // the level the menu's purchases are for
    int runLevel_ = 0;         // the level of the run under way or just ended (0: none yet)
    bool inRun_ = false;
    bool runWon_ = false;
    bool heroDown_ = false;
    double runStart_ = 0;
    double runEnd_ = 0;
    double nextTapAt_ = 0;     // unscaled
    int coinsBeforeBuy_ = -1;  // set while a buy tap waits for its answer
    bool buyingDone_ = false;  // this menu visit bought all it could
    bool heroChosen_ = false;  // this menu visit picked the hero to play
    double videoAskedAt_ = -1; // the reward screen's video request, unscaled
    bool videoTried_ = false;
    bool plainCollect_ = false;
    int runCoins_ = 0;
};

}  // namespace rs
