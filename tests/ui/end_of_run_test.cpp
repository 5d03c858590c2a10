// The end of a run through the real scenes: the reward screen after a won
// level, the revive screen after a death, the coins reaching the balance
// once, and the way back to the menu or on into the next run.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/float_variable.h"
#include "core/game_manager.h"
#include "engine/ui/image.h"
#include "player/player_script.h"
#include "player/powerups/power_up_manager.h"
#include "progression/app_data.h"
#include "tests/ui/ui_test_support.h"
#include "ui/popup_script.h"
#include "ui/revive_button_icon_manage.h"
#include "ui/tip_popup.h"

namespace rs::testing {
namespace {

constexpr float kFrame = 1.0f / 60;

struct EndOfRun : MenuFixture {
    // Rewarded videos the screens asked for, by reward key, answered by the test.
    std::vector<int> videoKeys;
    std::function<void(bool)> pendingVideo;

    void SetUp() override {
        UIManager::gameState = UIManager::LevelStatus::Menu;
    }
    void bootAt(int level, int energy = 30) {
        boot(level, energy);
        ui().showRewardedVideo = [this](int key, std::function<void(bool)> done) {
            videoKeys.push_back(key);
            pendingVideo = std::move(done);
        };
    }
    void answerVideo(bool watched) {
        ASSERT_TRUE(pendingVideo) << "no video was asked for";
        auto done = std::move(pendingVideo);
        pendingVideo = nullptr;
        done(watched);
        tw.frame();
    }
    // No tryout offer unless asked for: the strongest hero is locked at these levels.
    void startRun(int runCoins, bool tryout = false) {
        ASSERT_TRUE(tap("btn_play", 30));
        ASSERT_TRUE(app().game->isGameStarted);
        var("coinsRun").SetValue(runCoins);
        if (!tryout) ui().tryoutToUse = 0;
    }
    // The revive's protection runs out first.
    void kill() {
        if (PowerUpManager* powerUps = app().game->powerUpManager.get()) powerUps->ResetAll();
        PlayerScript& hero = *app().game->player;
        hero.DieIfCan();
        ASSERT_TRUE(hero.isDead);
    }
    std::string panel() { return uiReport(tw.world())["panel"].get<std::string>(); }
    // The screens wait on scaled time (slowed down after a death).
    double now() { return tw.world().time().time; }
    // Frames until `done` holds (at most `seconds`); the scaled seconds it took.
    float until(const std::function<bool()>& done, float seconds = 20) {
        const double start = now();
        while (!done() && now() - start < seconds) tw.frame();
        EXPECT_TRUE(done()) << "still waiting after " << seconds << " s";
        return static_cast<float>(now() - start);
    }
    bool menuBack() { return UIManager::gameState == UIManager::LevelStatus::Menu && shown("btn_play"); }
    // The times, from now, at which each of `names` is first a visible button.
    std::map<std::string, float> firstShown(const std::vector<std::string>& names, float seconds) {
        std::map<std::string, float> at;
        const double start = now();
        while (now() - start < seconds) {
            for (const std::string& n : names)
                if (!at.count(n) && shown(n)) at[n] = static_cast<float>(now() - start);
            tw.frame();
        }
        return at;
    }
};

TEST_F(EndOfRun, AWonLevelShowsTheRewardScreenInOrderAndCollectingPaysTheRunCoinsOnce) {
    bootAt(2);
    const int before = var("coins").Value;
    startRun(37);
    app().game->CompleteLevel();
    until([&] { return ui().endOfRunShown; });
    ASSERT_TRUE(ui().rewardScreenShown());
    EXPECT_EQ(panel(), "reward");
    EXPECT_EQ(var("coins").Value, before) << "the run's coins wait for the reward screen";

    // The new level banner, the panel, the buttons: each at its moment.
    const auto at = firstShown({"btn_collectAD", "btn_gotoMain", "btn_nextLevel"}, 4);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at.at("btn_collectAD"), 0.8f + 0.4f + 0.5f + 0.02f, 2 * kFrame);
    EXPECT_NEAR(at.at("btn_gotoMain"), 0.8f + 0.4f + 0.5f + 0.02f + 0.25f + 1.4f, 2 * kFrame);
    EXPECT_NEAR(at.at("btn_nextLevel"), at.at("btn_gotoMain"), kFrame);
    EXPECT_EQ(status(ui().bannerLevelObjectAnimator), 3) << "the level went up";
    EXPECT_EQ(ui().text_rewardCoinStage->text(), "37");
    EXPECT_FLOAT_EQ(lib().gatheredWheelOfFortune->Value, 0.25f);

    ASSERT_TRUE(tap("btn_gotoMain", 1));
    EXPECT_EQ(var("coins").Value, before + 37);
    // Every other way of collecting is over for this screen: a late video pays nothing.
    ui().OnCollectRewardClicked();
    ui().DoRewardedCollect(4);
    ui().GoToNextLevel();
    EXPECT_EQ(var("coins").Value, before + 37);

    const float back = until([&] { return menuBack(); });
    EXPECT_NEAR(back, 0.15f * 4 + 1 + 0.25f, 0.1f);
    EXPECT_EQ(var("coins").Value, before + 37);
    EXPECT_FALSE(app().game->isGameStarted) << "the run state was reset";
    EXPECT_EQ(panel(), "menu");
    EXPECT_EQ(var("currentLevel").Value, 3);
    // And the next run starts from the menu as the first did.
    startRun(0);
    EXPECT_EQ(UIManager::gameState, UIManager::LevelStatus::Game);
}

TEST_F(EndOfRun, TheVideoCollectPaysFourTimesOnlyForAWatchedVideoAndOnlyOnce) {
    bootAt(2);
    const int before = var("coins").Value;
    startRun(50);
    app().game->CompleteLevel();
    until([&] { return shown("btn_gotoMain"); });
    EXPECT_EQ(ui().text_collectRewardAD->text().find("200"), 0u) << ui().text_collectRewardAD->text();

    ASSERT_TRUE(tap("btn_collectAD", 1));
    ASSERT_EQ(videoKeys, std::vector<int>{UIManager::kEndOfLevelVideo});
    answerVideo(false);  // closed before its end
    EXPECT_EQ(var("coins").Value, before);
    EXPECT_TRUE(shown("btn_gotoMain")) << "the screen stays as it was";
    EXPECT_TRUE(shown("btn_collectAD"));

    ASSERT_TRUE(tap("btn_collectAD", 1));
    answerVideo(true);
    EXPECT_EQ(var("coins").Value, before + 200);
    // A second answer to the same screen (a double tap, a late reward) pays nothing more.
    ui().DoRewardedCollect(4);
    ui().OnCollectRewardClicked();
    EXPECT_EQ(var("coins").Value, before + 200);
    until([&] { return menuBack(); });
    EXPECT_EQ(var("coins").Value, before + 200);
}

struct NextLevel : EndOfRun, ::testing::WithParamInterface<bool> {};

TEST_P(NextLevel, CollectsAndStartsTheNextRunOrWithoutEnergyStopsAtTheMenuWithItsPrompt) {
    const int cost = 5;
    const bool enoughEnergy = GetParam();
    {
        bootAt(2, enoughEnergy ? 2 * cost : cost);
        ASSERT_EQ(lib().appData->config->energyConfig.energyCostPerRun, cost);
        const int before = var("coins").Value;
        startRun(12);
        app().game->CompleteLevel();
        until([&] { return shown("btn_nextLevel"); });
        ASSERT_TRUE(tap("btn_nextLevel", 1));
        EXPECT_EQ(var("coins").Value, before + 12);
        if (enoughEnergy) {
            until([&] { return app().game->isGameStarted; });
            EXPECT_EQ(UIManager::gameState, UIManager::LevelStatus::Game);
            EXPECT_EQ(var("currentLevel").Value, 3);
            EXPECT_EQ(var("energy").Value, 0);
            EXPECT_EQ(var("coinsRun").Value, 0) << "a fresh run";
            EXPECT_FALSE(ui().rewardScreenShown());
        } else {
            until([&] { return menuBack(); });
            tw.frames(2);
            EXPECT_TRUE(ui().tip_noEnergy->sceneObject().activeSelf()) << "the prompt is waiting in the menu";
            EXPECT_FALSE(app().game->isGameStarted);
        }
        EXPECT_EQ(var("coins").Value, before + 12);
    }
}
INSTANTIATE_TEST_SUITE_P(EndOfRun, NextLevel, ::testing::Bool());

TEST_F(EndOfRun, TheReviveScreenCountsDownFourThreeTwoOneZeroAndThenShowsTheLostReward) {
    bootAt(2);
    startRun(9);
    kill();
    const double start = now();
    tw.frame();
    EXPECT_EQ(panel(), "loss");
    EXPECT_EQ(status(ui().topIndicators), 3);
    // The revive button, then the countdown under it.
    std::vector<std::pair<float, std::string>> texts;
    float t = 0;
    float reviveAt = -1;
    while (t < 8 && !ui().rewardScreenShown()) {
        if (reviveAt < 0 && shown("btn_revive")) reviveAt = t;
        const std::string text = ui().textTimerRevive->text();
        if (ui().skipReviveSlider->sceneObject().activeSelf() && (texts.empty() || texts.back().second != text))
            texts.emplace_back(t, text);
        tw.frame();
        t = static_cast<float>(now() - start);
    }
    EXPECT_NEAR(reviveAt, 0.4f, 2 * kFrame) << reviveAt;
    EXPECT_FALSE(ui().reviveIcon->shown()) << "free below the free-revive level";
    ASSERT_EQ(texts.size(), 5u) << texts.front().first << " " << texts.front().second;
    const char* expected[] = {"4", "3", "2", "1", "0"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(texts[i].second, expected[i]);
        // The gauge comes up reading 4; it counts down from 0.2 s later.
        EXPECT_NEAR(texts[i].first, 0.4f + 0.9f + (i ? 0.2f + 0.9f * i : 0), 2 * kFrame) << i;
    }
    // Then the hiding (1.2 s) and the lost reward screen.
    EXPECT_NEAR(t, 0.4f + 0.9f + 0.2f + 0.9f * 4 + 1.2f, 3 * kFrame);
    EXPECT_EQ(ui().text_rewardTitle->text(), "DEFEATED");
    EXPECT_EQ(var("currentLevel").Value, 2);
    until([&] { return shown("btn_gotoMain"); });
    const int before = var("coins").Value;
    ASSERT_TRUE(tap("btn_gotoMain", 1));
    EXPECT_EQ(var("coins").Value, before + 9);
    until([&] { return menuBack(); });
}

// Free below the free-revive level however many were used; from it on by video, a few per run.
struct Revive : EndOfRun, ::testing::WithParamInterface<int> {};

TEST_P(Revive, BringsTheHeroBackIntoTheSameRunAsOftenAsAllowed) {
    const int freeLevel = 5;
    const int level = GetParam();
    {
        bootAt(level);
        ASSERT_EQ(lib().appData->config->tutorialConfig.LevelFTUEfreeRevive, freeLevel);
        startRun(4);
        const int allowed = ui().revivesToUse;
        // Past the allowance while they are free.
        const int revives = level < freeLevel ? allowed + 1 : allowed;
        for (int revive = 0; revive < revives; ++revive) {
            kill();
            until([&] { return shown("btn_revive"); }, 1);
            ASSERT_TRUE(shown("btn_revive")) << revive << " " << panel() << " " << ui().revivesToUse;
            ASSERT_TRUE(tap("btn_revive", 1));
            if (level >= freeLevel) {
                ASSERT_EQ(videoKeys.back(), UIManager::kReviveVideo);
                answerVideo(true);
            }
            until([&] { return !app().game->player->isDead && ui().canTransitionScreens; }, 2);
            EXPECT_EQ(status(ui().topIndicators), 1);
            EXPECT_EQ(panel(), "game");
            EXPECT_TRUE(app().game->isGameStarted);
            EXPECT_GE(var("coinsRun").Value, 4) << "the run goes on with its coins";
        }
        EXPECT_EQ(ui().revivesToUse, allowed - revives);
        if (level >= freeLevel) {
            // None left: the screen waits 2 s with no revive and moves on.
            kill();
            const float t = until([&] { return ui().rewardScreenShown(); }, 5);
            EXPECT_NEAR(t, 2 + 1.2f, 3 * kFrame);
            EXPECT_FALSE(ui().reviveOnOffer());
            EXPECT_EQ(videoKeys.size(), static_cast<size_t>(allowed));
        }
    }
}
INSTANTIATE_TEST_SUITE_P(EndOfRun, Revive, ::testing::Values(2, 5));

TEST_F(EndOfRun, AClosedReviveVideoLeavesTheCountdownRunning) {
    bootAt(6);
    startRun(0);
    kill();
    until([&] { return shown("btn_revive"); }, 1);
    ASSERT_TRUE(tap("btn_revive", 1));
    answerVideo(false);
    EXPECT_TRUE(app().game->player->isDead);
    // A loss with no coins fills the gauge and goes straight back to the menu.
    const float gauge = lib().gatheredWheelOfFortune->Value;
    until([&] { return menuBack(); }, 10);
    EXPECT_FLOAT_EQ(lib().gatheredWheelOfFortune->Value, std::min(1.0f, gauge + 0.25f));
    // An answer that comes after the screen moved on revives nothing.
    ui().DoRewardedRevive();
    EXPECT_TRUE(app().game->player->isDead || !app().game->isGameStarted);
    EXPECT_EQ(UIManager::gameState, UIManager::LevelStatus::Menu);
}

struct GaugeCase {
    float gauge;
    bool wheel;
    bool paysWheel = false;
};
struct Gauge : EndOfRun, ::testing::WithParamInterface<GaugeCase> {};

TEST_P(Gauge, AFullGaugePutsTheWheelInPlaceOfTheVideoCollect) {
    const GaugeCase c = GetParam();
    {
        bootAt(2);
        // The wheel popup is the dailies' screen; a bare popup stands for it.
        eng::SceneObject& wheelObject = tw.world().create("Popup_WheelofFortune");
        PopupScript& wheel = wheelObject.addComponent<PopupScript>();
        wheelObject.setActive(false);
        wheel.canShowDuringGame = true;  // it opens over the reward screen
        lib().Popup_WheelofFortune = &wheel;
        lib().gatheredWheelOfFortune->SetValue(c.gauge);
        startRun(5);
        app().game->CompleteLevel();
        until([&] { return shown("btn_gotoMain"); });
        EXPECT_EQ(shown("btn_wheelOfFortune"), c.wheel);
        EXPECT_EQ(shown("btn_collectAD"), !c.wheel);
        if (!c.wheel) return;
        ASSERT_TRUE(tap("btn_wheelOfFortune", 1));
        EXPECT_TRUE(wheel.IsActive);
        EXPECT_FALSE(ui().rewardScreen->activeSelf());
        if (c.paysWheel) {
            // Paid (its prize empties the gauge in the same store): closing it moves on to the menu.
            lib().gatheredWheelOfFortune->SetValue(0);
            back();
            until([&] { return menuBack(); });
            EXPECT_TRUE(menuBack());
            return;
        }
        // Closed unspun, even by the back key: the screen is back and collects.
        back();
        EXPECT_FALSE(wheel.IsActive);
        tw.frames(20);
        EXPECT_TRUE(ui().rewardScreen->activeSelf());
        const int before = var("coins").Value;
        ASSERT_TRUE(tap("btn_gotoMain", 1));
        EXPECT_EQ(var("coins").Value, before + 5);
    }
}
INSTANTIATE_TEST_SUITE_P(EndOfRun, Gauge, ::testing::Values(GaugeCase{0.5f, false}, GaugeCase{0.75f, true},
                                                           GaugeCase{1.0f, true}, GaugeCase{1.0f, true, true}));

TEST_F(EndOfRun, WinningTheLastLevelLeavesTheLevelBannerInItsMenuLayout) {
    const int lastLevel = 50;
    bootAt(lastLevel);
    ASSERT_TRUE(lib().appData->config->IsLastLevel(lastLevel));
    startRun(3);
    app().game->CompleteLevel();
    until([&] { return shown("btn_gotoMain"); });
    EXPECT_EQ(status(ui().bannerLevelObjectAnimator), 0);
    EXPECT_EQ(var("currentLevel").Value, lastLevel);
}

// Once per run the strongest hero is offered for a retry; declined (its button
// or the back key), the revive screen follows.
struct Tryout : EndOfRun, ::testing::WithParamInterface<bool> {};

TEST_P(Tryout, DeclinedLeadsToTheReviveScreen) {
    const bool byBackKey = GetParam();
    bootAt(2);
    startRun(3, true);
    ASSERT_EQ(ui().tryoutToUse, 1);
    kill();
    const float t = until([&] { return shown("btn_tryout"); }, 3);
    EXPECT_NEAR(t, 2, 2 * kFrame);
    EXPECT_EQ(ui().tryoutToUse, 0);
    EXPECT_EQ(uiReport(tw.world())["popup"], "popup_tryout");
    if (byBackKey) back();
    else ASSERT_TRUE(tap("btn_cancel", 1));
    EXPECT_FALSE(shown("btn_tryout"));
    EXPECT_FALSE(app().game->isGameStopped) << "time runs on for the countdown";
    EXPECT_FALSE(ui().IsExitConfirmShown());
    until([&] { return shown("btn_revive"); }, 1);
    EXPECT_EQ(panel(), "loss");
    // Later back keys still ask to leave, and staying keeps the screen.
    back();
    EXPECT_TRUE(ui().IsExitConfirmShown());
    ASSERT_TRUE(tap("btn_stay", 1));
    EXPECT_FALSE(ui().IsExitConfirmShown());
    ASSERT_TRUE(tap("btn_revive", 1));
    until([&] { return !app().game->player->isDead && ui().canTransitionScreens; }, 2);
    EXPECT_EQ(panel(), "game");
}
INSTANTIATE_TEST_SUITE_P(EndOfRun, Tryout, ::testing::Bool());

// The back key over the reward screen asks to leave; the question covers the
// screen's buttons until it is answered.
TEST_F(EndOfRun, TheExitQuestionOverTheRewardScreenKeepsItsButtonsFromTaps) {
    bootAt(2);
    const int before = var("coins").Value;
    startRun(8);
    app().game->CompleteLevel();
    until([&] { return shown("btn_gotoMain"); });
    const eng::Vec2 collect = button("btn_gotoMain")->centre;
    back();
    ASSERT_TRUE(ui().IsExitConfirmShown());
    EXPECT_FALSE(button("btn_gotoMain")->interactable);
    injectTap(tw.world(), collect);
    tw.frames(2);
    EXPECT_EQ(var("coins").Value, before);
    ASSERT_TRUE(tap("btn_stay"));
    ASSERT_TRUE(tap("btn_gotoMain", 1));
    EXPECT_EQ(var("coins").Value, before + 8);
}

// The new hero of the level just reached waits for the player; closing its
// popup any way counts as seeing it, and the reward screen goes on.
TEST_F(EndOfRun, TheNewHeroPopupHoldsTheRewardScreenUntilClosedEvenByTheBackKey) {
    bootAt(3);
    startRun(6);
    app().game->CompleteLevel();
    until([&] { return uiReport(tw.world())["popup"] == "popup_newHero"; }, 10);
    tw.frames(120);
    EXPECT_FALSE(shown("btn_gotoMain")) << "the screen waits for the hero to be seen";
    back();
    EXPECT_EQ(uiReport(tw.world())["popup"], nullptr);
    until([&] { return shown("btn_gotoMain"); }, 5);
    const int before = var("coins").Value;
    ASSERT_TRUE(tap("btn_gotoMain", 1));
    EXPECT_EQ(var("coins").Value, before + 6);
}

}  // namespace
}  // namespace rs::testing
