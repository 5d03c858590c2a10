/*
 * Plays the campaign as a small state machine driven by onUpdate. Each update first books what
 * changed since the last one, coins and then the state of the run, and after that may press a
 * button if the pause between taps is over. The observing half and the pressing half share the
 * per-run and per-menu flags: a run's start clears the run flags, its end clears the menu flags.
 * Purchases and wins are recognised from the balance and the game's flags, not from the presses.
 * The rows gathered per level become the JSON report.
 */
#include "core/campaign_player.h"

#include <algorithm>

#include "core/app.h"
#include "core/config.h"
#include "core/game_manager.h"
#include "core/int_variable.h"
#include "core/typed_events.h"
#include "engine/scene/world.h"
#include "player/player_script.h"
#include "progression/app_data.h"
#include "ui/revive_button_icon_manage.h"
#include "ui/ui_automation.h"
#include "ui/ui_library.h"
#include "ui/ui_manager.h"
#include "ui/viking_slideshow.h"

namespace rs {
namespace {

int valueOf(const IntVariable* v) { return v ? v->Value : 0; }

}  // namespace

void CampaignPlayer::onStart() { nextTapAt_ = 0; }

// Finds the level's row or appends an empty one. An append may move the vector's storage, so a
// reference from an earlier call must not be used after it.
CampaignPlayer::Level& CampaignPlayer::row(int level) {
    for (Level& r : rows_)
        if (r.level == level) return r;
    rows_.push_back(Level{});
    rows_.back().level = level;
    return rows_.back();
}

// A failed press leaves nextTapAt_ alone, so the caller can try another button in the same update;
// a successful one holds back the next act for 0.25 unscaled seconds.
bool CampaignPlayer::press(const char* button) {
    const std::optional<UiButtonInfo> b = findVisibleButton(world(), button);
    if (!b || !b->interactable || !injectTap(world(), b->centre)) return false;
    nextTapAt_ = world().time().unscaledTime + kTapEverySeconds;
    return true;
}

void CampaignPlayer::onUpdate() {
    if (finished_) return;
    UILibrary* lib = UILibrary::instance.get();
    const App* app = App::instance.get();
    // followCoins, followRun and act use these instances without checking them again.
    if (!lib || !UIManager::instance || !app || !app->game) return;
    if (!started_) {
        if (!app->readyToStart || UIManager::gameState != UIManager::LevelStatus::Menu) return;
        started_ = true;
        coinsAtStart_ = lastCoins_ = valueOf(lib->coins);
        spendLevel_ = valueOf(lib->currentLevel);
    }
    // Coins are booked before the run state moves on, so spending first seen in the update that
    // ends a run still counts for that run's level.
    followCoins();
    followRun();
    if (!finished_ && world().time().unscaledTime >= nextTapAt_) act();
}

// Every change of the balance, to the level it belongs to.
void CampaignPlayer::followCoins() {
    const UILibrary* lib = UILibrary::instance.get();
    const int coins = valueOf(lib->coins);
    const int delta = coins - lastCoins_;
    lastCoins_ = coins;
    // Gains in the menu belong to the level last played, whose number runLevel_ keeps after the
    // run; purchases there belong to the level about to be played.
    if (delta > 0) row(runLevel_ ? runLevel_ : spendLevel_).coinsEarned += delta;
    if (delta < 0) {
        Level& r = row(inRun_ ? runLevel_ : spendLevel_);
        // A balance going from 100 to 70 gives a delta of -30, so this adds 30 to the spending; if
        // a buy tap was waiting with 100 noted, one upgrade is counted as well.
        r.coinsSpent -= delta;
        if (coinsBeforeBuy_ >= 0 && coins < coinsBeforeBuy_) ++r.upgradesBought;
    }
    if (delta != 0) coinsBeforeBuy_ = -1;
}

void CampaignPlayer::followRun() {
    const UILibrary* lib = UILibrary::instance.get();
    const GameManager* game = App::instance->game.get();
    const PlayerScript* hero = game->player.get();
    const double now = world().time().time;
    const bool inGame = UIManager::gameState == UIManager::LevelStatus::Game;
    if (!inRun_) {
        if (!inGame || !game->isGameStarted) return;
        inRun_ = true;
        runLevel_ = valueOf(lib->currentLevel);
        ++row(runLevel_).attempts;
        // With both times equal, a try left without a win or a death adds no seconds. Starting at
        // 10, dying at 40, reviving and dying again at 65 adds 55.
        runStart_ = runEnd_ = now;
        runWon_ = heroDown_ = videoTried_ = plainCollect_ = false;
        runCoins_ = 0;
        return;
    }
    // Keeps the highest count seen, so a counter reset before the menu returns cannot erase the
    // try's coins.
    runCoins_ = std::max(runCoins_, valueOf(lib->coinsRun));
    Level& r = row(runLevel_);
    if (game->isGameCompleted && !runWon_) {
        runWon_ = true;
        runEnd_ = now;
    }
    const bool dead = hero && hero->isDead;
    if (dead && !heroDown_) runEnd_ = now;
    if (!dead && heroDown_ && game->isGameStarted) ++r.revives;
    heroDown_ = dead;
    if (inGame) return;

    // Back in the menu: the try is over.
    inRun_ = false;
    r.seconds += runEnd_ - runStart_;
    r.runCoins += runCoins_;
    if (runWon_) {
        ++r.wins;
        ++wonLevels_;
    }
    if (videoTried_ && !plainCollect_ && UIManager::instance->rewardCollected) ++r.videos;
    spendLevel_ = valueOf(lib->currentLevel);
    buyingDone_ = heroChosen_ = false;
    if (wonLevels_ >= levels || (!runWon_ && r.attempts >= kMaxAttempts)) finish();
}

void CampaignPlayer::act() {
    UIManager& ui = *UIManager::instance;
    // What stands between the player and the game first.
    if (press("btn_stay") || press("btn_acceptHero") || press("btn_cancel") || press("btn_closeCalendar")) return;
    if (ui.lossScreenShown()) {
        if (ui.reviveOnOffer() && (ui.showRewardedVideo || !ui.reviveIcon || !ui.reviveIcon->shown()))
            press("btn_revive");
        return;
    }
    if (ui.rewardScreenShown()) {
        if (ui.rewardCollected) return;
        const double now = world().time().unscaledTime;
        if (!videoTried_ && ui.showRewardedVideo && press("btn_collectAD")) {
            videoTried_ = true;
            videoAskedAt_ = now;
            return;
        }
        // With the video asked for at 100, the plain button is left alone until 112, unless
        // rewardCollected ends the wait sooner.
        if (videoTried_ && now - videoAskedAt_ < kVideoPatience) return;  // the advert is on
        if (press("btn_gotoMain")) plainCollect_ = true;
        return;
    }
    if (UIManager::gameState == UIManager::LevelStatus::Menu) inMenu();
}

void CampaignPlayer::inMenu() {
    UILibrary& lib = *UILibrary::instance;
    const Config* config = lib.appData ? lib.appData->config : nullptr;
    const int cost = config ? config->energyConfig.energyCostPerRun : 0;
    if (lib.energy && lib.energy->Value < cost && lib.AddEnergyFromUIEvent) {
        // Energy 2 against a cost of 5 asks for 3, just enough for one run.
        const int give = cost - lib.energy->Value;
        lib.AddEnergyFromUIEvent->Raise(give);
        row(spendLevel_).energyGiven += give;
    }
    // The newest hero the levels have unlocked, as a player tries it: right
    // along the carousel until a hero cannot be played, then one back.
    if (!heroChosen_) {
        const VikingSlideshow* slides = UIManager::instance->GetVikingSlideshow();
        if (!slides) {
            heroChosen_ = true;
        } else if (!slides->playAllowed()) {
            // With heroes 0 to 2 playable and 3 not, the carousel stops on 3 and this press
            // returns to 2.
            press("btn_prevViking");
            heroChosen_ = true;
        } else if (!press("btn_nextViking")) {
            heroChosen_ = true;
        }
        return;
    }
    if (!buyingDone_) {
        // A buy that took nothing: the coins ran out (or the hero is at its top).
        if (coinsBeforeBuy_ >= 0) {
            coinsBeforeBuy_ = -1;
            buyingDone_ = true;
        } else {
            const int coins = valueOf(lib.coins);
            if (press("btn_buy1")) coinsBeforeBuy_ = coins;
            else buyingDone_ = true;
        }
        return;
    }
    press("btn_play");
}

void CampaignPlayer::finish() {
    // Set before the callback, so a report taken inside it already says finished.
    finished_ = true;
    if (onFinished) onFinished();
}

eng::Json CampaignPlayer::report() const {
    eng::Json levelsOut = eng::Json::array();
    int earned = 0, spent = 0;
    for (const Level& r : rows_) {
        earned += r.coinsEarned;
        spent += r.coinsSpent;
        levelsOut.push_back({{"level", r.level},
                             {"attempts", r.attempts},
                             {"wins", r.wins},
                             {"seconds", r.seconds},
                             {"coinsEarned", r.coinsEarned},
                             {"coinsSpent", r.coinsSpent},
                             {"upgradesBought", r.upgradesBought},
                             {"runCoins", r.runCoins},
                             {"videos", r.videos},
                             {"revives", r.revives},
                             {"energyGiven", r.energyGiven}});
    }
    return {{"levels", std::move(levelsOut)},
            {"levelsWon", wonLevels_},
            {"finished", finished_},
            {"coinsAtStart", coinsAtStart_},
            {"coinsAtEnd", lastCoins_},
            {"coinsEarned", earned},
            {"coinsSpent", spent}};
}

}  // namespace rs
