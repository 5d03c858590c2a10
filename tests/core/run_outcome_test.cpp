/*
 * Plays runs to their end, by completion, death or revive, and checks the order and timing of what
 * follows. Each test sets a level, starts the run and steps the simulated world frame by frame,
 * reading game state, stored variables and the log of raised events. The finger is held down where
 * full speed matters, since a lifted finger slows time and would stretch the delays. Frame counts
 * assume 60 frames a second.
 */
#include <string>
#include <vector>

#include "core/app.h"
#include "player/camera_script.h"
#include "player/drag_input_receiver.h"
#include "util/sound_manager.h"
#include "tests/core/run_test_support.h"

namespace rs::testing {
namespace {

// Frames from CompleteLevel to onLevelCompleted, at full speed.
int completionFrames(Run& run) {
    // Counts events logged since the last clear, so a caller that plays several runs must empty
    // the log first; an older onLevelCompleted would end the count at frame 1. It gives up with -1
    // after 30 seconds.
    run.game().CompleteLevel();
    for (int frames = 1; frames <= 60 * 30; ++frames) {
        run.tw.frame();
        if (run.log.count("onLevelCompleted") > 0) return frames;
    }
    return -1;
}

TEST_F(Run, CompletionLastsItsDelaysOnNormalAndBossLevels) {
    // Level 1 -> 2 keeps the biome; level 10 is a boss and 11 starts a new biome.
    struct Case {
        int level;
        float seconds;
    };
    // Level 1 takes 1 + 3 = 4 seconds, or 240 frames; level 10 takes 11 seconds, or 660 frames.
    for (Case c : {Case{1, 1 + 3 + 0}, Case{10, 1 + 3 + 3 + 4}}) {
        // Both cases share one fixture, so the finished run has to be reset before the next one
        // starts.
        events().onUIRequestReset->Raise();
        playLevel(c.level);
        holdFinger();
        start();
        log.names.clear();
        EXPECT_EQ(completionFrames(*this), static_cast<int>(c.seconds * 60)) << "level " << c.level;
        EXPECT_EQ(value("currentLevel").Value, c.level + 1);
        liftFinger();
    }
}

TEST_F(Run, CompletionStepsInOrder) {
    playLevel(3);
    holdFinger();
    start();
    game().CompleteLevel();
    EXPECT_TRUE(game().isGameCompleted);
    EXPECT_FALSE(game().enemyManager->isSpawning);
    EXPECT_FALSE(game().mapEntityManager->isSpawning);
    EXPECT_FALSE(game().IsPlayerAllowedToDie(*game().player));
    game().CompleteLevel();  // ignored while completing
    // One frame short of the first second: the hero is still active and the level unchanged. The
    // sixtieth frame makes both change.
    tw.frames(59);
    EXPECT_TRUE(game().player->isStarted);
    EXPECT_EQ(value("currentLevel").Value, 3);
    tw.frame();
    EXPECT_FALSE(game().player->isStarted);
    EXPECT_EQ(value("currentLevel").Value, 4);
    EXPECT_EQ(log.count("onLevelCompletedPlayerStoppedShooting"), 1);
    EXPECT_EQ(SoundManager::Instance->lastRequest, SFXType::VictorySound);
    // The second delay of 3 seconds ends here; level 3 adds no further one.
    tw.advance(3);
    ASSERT_EQ(log.count("onLevelCompleted"), 1);
    EXPECT_TRUE(game().player->inputReceiver->isDisabled) << "steering off after a completed level";
    EXPECT_EQ(game().camera->targetZoom(), CameraScript::kZoomedOut);
    // Resume signal, then the win counting, then the mission feed.
    std::vector<std::string> tail(log.names.end() - 3, log.names.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"onLevelCompleted", "onPauseEnd", "levelFinished"}));
    EXPECT_EQ(value("winCount").Value, 1);
    EXPECT_EQ(value("winStreak").Value, 1);
    EXPECT_EQ(value("loseStreak").Value, 0);
}

TEST_F(Run, TheLastLevelStaysPut) {
    const int last = static_cast<int>(config().levelConfig.levelDefinitions.size());
    // The level before the last moves up to it, and the last one has nowhere to go, so both end on
    // the same number.
    for (int level : {last - 1, last}) {
        events().onUIRequestReset->Raise();
        playLevel(level);
        app().StartNormalGameWithoutEnergy();
        game().CompleteLevel();
        tw.advance(15);
        EXPECT_EQ(value("currentLevel").Value, last) << "from " << level;
    }
}

TEST_F(Run, ACompletionIsFrozenByTheBackKeyStop) {
    holdFinger();
    start();
    tw.pressKey(eng::Key::Back);
    tw.frame();
    ASSERT_TRUE(game().isGameStopped);
    game().CompleteLevel();  // the last enemy fell in the frame the key went down
    // Ten seconds would be more than enough for the 4 second completion if its delays ran on
    // during the stop.
    tw.advance(10);
    EXPECT_EQ(value("currentLevel").Value, 1);
    EXPECT_EQ(log.count("onLevelCompletedPlayerStoppedShooting"), 0);
    events().exitPopupChoiceStay->Raise();
    // Slightly more than the full 1 + 3 seconds, since none of the delay had passed before "stay".
    tw.advance(4.1f);
    EXPECT_EQ(value("currentLevel").Value, 2);
    EXPECT_EQ(log.count("onLevelCompleted"), 1);
}

TEST_F(Run, TheBackKeyDuringACompletionOnlyAsksToClose) {
    holdFinger();
    start();
    game().CompleteLevel();
    tw.pressKey(eng::Key::Back);
    tw.frame();
    EXPECT_FALSE(game().isGameStopped);
    EXPECT_EQ(log.count("closePopupOrExit"), 1);
}

TEST_F(Run, DeathStopsTheRunSlowsForARealSecondAndIsCounted) {
    holdFinger();
    start();
    // Starts above zero so that the reset by the death is visible.
    value("winStreak").SetValue(4);
    std::vector<std::string> order;
    game().player->onDead += [&](PlayerScript&) { order.push_back("after"); };
    game().player->DieIfCan();
    EXPECT_TRUE(game().player->isDead);
    EXPECT_TRUE(game().mapManager->isStopped);
    EXPECT_FALSE(game().enemyManager->isSpawning);
    EXPECT_FLOAT_EQ(timeScale(), 0.1f);  // forced in at once
    // The slow motion state is ended before the death is announced, so listeners of onPlayerDied
    // come second.
    std::vector<std::string> deathEvents(log.names.end() - 2, log.names.end());
    EXPECT_EQ(deathEvents, (std::vector<std::string>{"onPauseEnd", "onPlayerDied"}));
    EXPECT_EQ(value("loseCount").Value, 1);
    EXPECT_EQ(value("loseStreak").Value, 1);
    EXPECT_EQ(value("winStreak").Value, 0);

    tw.frames(3);  // 0.05 s of scaled time is 0.5 s of real time at 0.1
    EXPECT_GT(app().playerDeathVignette->alpha(), 0);
    // With the 3 frames above this makes 59, still slow; the next frame completes one real second.
    // Measured in scaled time, the same second would take 600 frames.
    tw.frames(56);
    EXPECT_FLOAT_EQ(game().timeManager->targetTimeScale, 0.1f);
    tw.frame();
    EXPECT_FLOAT_EQ(game().timeManager->targetTimeScale, 1);
    tw.advance(8);
    EXPECT_FLOAT_EQ(app().playerDeathVignette->alpha(), 0);

    liftFinger();
    EXPECT_FALSE(game().isGamePaused);  // no slow motion for a dead hero
}

TEST_F(Run, DeathIsBlockedOutsideARun) {
    // No run has been started, so the death must be refused, leave a log message and keep the lose
    // count at zero.
    eng::LogCapture capture;
    game().player->DieIfCan();
    EXPECT_FALSE(game().player->isDead);
    EXPECT_TRUE(capture.contains(eng::LogLevel::Info, "Player death blocked"));
    EXPECT_EQ(value("loseCount").Value, 0);
}

TEST_F(Run, AReviveRestartsTheRunWhereItStood) {
    holdFinger();
    start();
    game().player->DieIfCan();
    int revived = 0;
    // Counted rather than flagged, so a signal raised twice would show.
    game().onPlayerRevived += [&] { ++revived; };
    events().onUIPlayerRevive->Raise();
    EXPECT_FALSE(game().player->isDead);
    EXPECT_TRUE(game().enemyManager->isSpawning);
    EXPECT_FALSE(game().mapManager->isStopped);
    EXPECT_FLOAT_EQ(game().timeManager->targetTimeScale, 1);
    EXPECT_TRUE(game().isGameStarted);
    EXPECT_EQ(revived, 1);
}

TEST_F(Run, BaseHealthComesFromTheLevelOrTheInfiniteFormula) {
    playLevel(12);
    EXPECT_FLOAT_EQ(app().GetCurrentBaseHealth(), static_cast<float>(config().GetLevelDefiniton(12, false)->baseHealth));
    value("energy").SetValue(10);
    events().onUIStartInfiniteGame->Raise();
    eng::LogCapture capture;
    // wavesDone counts finished waves, so 2 means that the third is being played, and the log
    // message names wave 3.
    game().enemyManager->wavesDone = 2;  // wave 3: 10 + 2 + 2 + 2 + 2
    EXPECT_FLOAT_EQ(app().GetCurrentBaseHealth(), 18);
    EXPECT_TRUE(capture.contains(eng::LogLevel::Info, "Wave index: 3 base health: 18"));
}

}  // namespace
}  // namespace rs::testing
