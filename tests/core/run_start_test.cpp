/*
 * Starts runs from the menu's events and from the app, then checks what a start charges and sets
 * going, and how the finger, the back key and a reset act on time. Slow motion only sets a target
 * that the time manager eases towards frame by frame, while the back key's stop puts the scale to
 * 0 at once and keeps the old one for the stay choice.
 */
#include "core/app.h"
#include "player/camera_script.h"
#include "util/sound_manager.h"
#include "engine/math/mathf.h"
#include "tests/core/run_test_support.h"

namespace rs::testing {
namespace {

TEST_F(Run, StartupSubscribesAndRestsInTheMenu) {
    EXPECT_TRUE(app().readyToStart);
    EXPECT_FALSE(game().isGameStarted);
    EXPECT_FLOAT_EQ(timeScale(), 1);
    EXPECT_EQ(App::instance.get(), &app());
    EXPECT_EQ(Events::singleton.get(), &events());
    EXPECT_NE(game().camera.get(), nullptr);  // taken from the app's camera
}

TEST_F(Run, APaidStartNeedsTheEnergyCost) {
    struct Case {
        int energy;
        bool starts;
        int energyAfter;
    };
    // A start costs 5: with 4 it is refused and nothing is taken, 5 is just enough, and 30 leaves
    // 25.
    for (Case c : {Case{4, false, 4}, Case{5, true, 0}, Case{30, true, 25}}) {
        events().onUIRequestReset->Raise();
        value("energy").SetValue(c.energy);
        // Cleared after the reset, so the exact counts below cover this case's start alone.
        log.names.clear();
        start();
        EXPECT_EQ(game().isGameStarted, c.starts) << c.energy;
        EXPECT_EQ(value("energy").Value, c.energyAfter) << c.energy;
        EXPECT_EQ(log.count("tooLowEnergyToStart"), c.starts ? 0 : 1) << c.energy;
        EXPECT_EQ(log.count("onGameStart"), c.starts ? 1 : 0) << c.energy;
    }
}

TEST_F(Run, ChargedEnergySurvivesARelaunch) {
    value("energy").SetValue(12);
    start();
    EXPECT_EQ(value("energy").Value, 7);
    // 12 - 5 = 7 is already stored when the app goes down in mid-run: the charge is kept, the run
    // is not.
    relaunch();
    EXPECT_EQ(value("energy").Value, 7);
    EXPECT_FALSE(game().isGameStarted);
}

TEST_F(Run, StartsWithoutEnergyOrBeforeSubscriptionsOrInfinite) {
    value("energy").SetValue(0);
    app().StartNormalGameWithoutEnergy();
    EXPECT_TRUE(game().isGameStarted);
    EXPECT_EQ(value("energy").Value, 0);

    app().readyToStart = false;
    app().StartNormalGameWithoutEnergy();
    EXPECT_FALSE(game().isGameStarted);  // reset, then refused
    app().readyToStart = true;

    value("energy").SetValue(5);
    events().onUIStartInfiniteGame->Raise();
    EXPECT_TRUE(game().isGameStarted);
    EXPECT_TRUE(app().currentSessionInfinite);
    // An infinite start takes the same 5.
    EXPECT_EQ(value("energy").Value, 0);
    events().onUIRequestReset->Raise();
    EXPECT_FALSE(app().currentSessionInfinite);
}

TEST_F(Run, TheStartDrivesTheManagersAndCountsAPlay) {
    start();
    EXPECT_TRUE(game().enemyManager->isSpawning);
    EXPECT_TRUE(game().mapEntityManager->isSpawning);
    EXPECT_TRUE(game().player->isStarted);
    EXPECT_EQ(game().camera->targetZoom(), CameraScript::kZoomedIn);
    EXPECT_EQ(asset<GameTuneData>("gameTune").playsLeftToUpdateLevelBalance, 4);
    ASSERT_NE(SoundManager::Instance.get(), nullptr);
    EXPECT_EQ(SoundManager::Instance->lastRequest, SFXType::StartSound);
}

TEST_F(Run, NoFingerForOneAndAHalfSecondsSlowsTheRunDown) {
    start();
    // 89 frames are one short of 1.5 x 60 = 90.
    tw.frames(89);
    EXPECT_FALSE(game().isGamePaused);
    EXPECT_EQ(log.count("onPauseStart"), 0);
    tw.frame();
    EXPECT_TRUE(game().isGamePaused);
    EXPECT_EQ(log.count("onPauseStart"), 1);
    // Easing approaches 0.1 step by step, so the check waits and allows a tolerance.
    tw.advance(6);
    EXPECT_NEAR(timeScale(), 0.1f, 1e-4f);
    EXPECT_TRUE(game().enemyManager->isTimerPaused());
}

TEST_F(Run, AFingerHeldThroughTheDelayKeepsFullSpeed) {
    holdFinger();
    start();
    tw.advance(3);
    EXPECT_FALSE(game().isGamePaused);
    EXPECT_FLOAT_EQ(timeScale(), 1);
    // The 1.5 s delay applies only after the start; from here a lifted finger pauses within the
    // same frame.
    liftFinger();
    EXPECT_TRUE(game().isGamePaused);
    holdFinger();
    EXPECT_FALSE(game().isGamePaused);
    EXPECT_EQ(log.count("onPauseStart"), 1);
    EXPECT_EQ(log.count("onPauseEnd"), 1);
}

TEST_F(Run, TouchesOutsideARunChangeNothing) {
    holdFinger();
    liftFinger();
    EXPECT_FALSE(game().isGamePaused);
    EXPECT_EQ(log.count("onPauseStart"), 0);
    EXPECT_EQ(log.count("onPauseEnd"), 0);
}

TEST_F(Run, TheBackKeyStopsTimeAndStayRestoresTheExactScale) {
    start();
    tw.advance(1.5f);  // the delayed pause: easing towards slow motion
    // Ten steps of 5% bring the scale from 1 to about 0.6, well between the two ends, so the scale
    // given back below cannot be mistaken for the target or for full speed.
    tw.frames(10);
    const float before = timeScale();
    ASSERT_GT(before, 0.1f);
    ASSERT_LT(before, 1.0f);
    tw.pressKey(eng::Key::Back);
    tw.frame();
    // The time manager eased once more this frame, before the key was read.
    const float atStop = eng::mathf::lerp(before, 0.1f, 0.05f);
    EXPECT_TRUE(game().isGameStopped);
    EXPECT_FLOAT_EQ(timeScale(), 0);
    // From 0.64, for example, one more step of 5% towards 0.1 gives 0.613, and that is what the
    // stop saves.
    EXPECT_FLOAT_EQ(game().previousTimeScale, atStop);
    EXPECT_EQ(log.count("closePopupOrExit"), 1);

    tw.pressKey(eng::Key::Back);  // ignored while stopped
    holdFinger();                 // neither finger changes the scale or its target
    liftFinger();
    tw.frames(30);
    EXPECT_FLOAT_EQ(timeScale(), 0);
    // The target outlives the stop, so after staying the run can carry on easing towards slow
    // motion.
    EXPECT_FLOAT_EQ(game().timeManager->targetTimeScale, 0.1f);
    EXPECT_EQ(log.count("closePopupOrExit"), 1);

    events().exitPopupChoiceStay->Raise();
    EXPECT_FALSE(game().isGameStopped);
    EXPECT_FLOAT_EQ(timeScale(), atStop);
}

TEST_F(Run, TheBackKeyInTheMenuOnlyAsksToClose) {
    tw.pressKey(eng::Key::Escape);
    tw.frame();
    EXPECT_EQ(log.count("closePopupOrExit"), 1);
    EXPECT_FALSE(game().isGameStopped);
    EXPECT_FLOAT_EQ(timeScale(), 1);
}

TEST_F(Run, AResetDuringAStopEasesTimeBackToNormal) {
    holdFinger();
    start();
    tw.pressKey(eng::Key::Back);
    tw.frame();
    ASSERT_FLOAT_EQ(timeScale(), 0);
    events().onUIRequestReset->Raise();
    EXPECT_FALSE(game().isGameStopped);
    // The reset lifts the stop but leaves the scale alone; the next frame makes the first step, 0
    // + 5% of 1 = 0.05.
    EXPECT_FLOAT_EQ(timeScale(), 0);
    tw.frame();
    EXPECT_FLOAT_EQ(timeScale(), 0.05f);
    tw.advance(3);
    EXPECT_FLOAT_EQ(timeScale(), 1);
}

TEST_F(Run, LeaveAsksTheHostToQuit) {
    int quits = 0;
    app().quitHandler = [&] { ++quits; };
    events().exitPopupChoiceExit->Raise();
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace rs::testing
