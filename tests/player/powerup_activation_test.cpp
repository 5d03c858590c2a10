// Activation, timers, the manager's answers, reset, revive and the hammer.
#include <algorithm>
#include <vector>

#include "core/automation.h"
#include "engine/services/log.h"
#include "map/parents.h"
#include "player/powerups/big_hammer_script.h"
#include "player/powerups/powerup_script.h"
#include "engine/ui/image.h"
#include "tests/player/powerup_test_support.h"

namespace rs::testing {
namespace {

// Power-ups are activated through the manager and followed through three views of the same state:
// the timer in the shared PowerUpData, the manager's active list, and the begin and end events
// counted here. The timer decides whether a power-up is active, while its list entry is removed
// only on a later pass, so several tests step one frame between a reset and a look at the list.
// Time comes from the world's scaled clock, which lets the tests stop or slow the timers. The last
// tests cover the hammer's delayed hit and the run report.
struct Counts {
    int begins = 0;
    int ends = 0;
    // The handlers capture this and are not removed again, so the object has to stay where it was
    // built and outlive the last event it may receive.
    explicit Counts(PowerUpData& p) {
        p.onBegin += [this] { ++begins; };
        p.onEnd += [this] { ++ends; };
    }
};

// Entries are compared by address. The count and not just a found flag is returned, so that a
// power-up listed twice shows up as 2.
long listed(const PowerUpManager& m, const PowerUpData& p) {
    return std::count(m.activePowerups.begin(), m.activePowerups.end(), &p);
}

TEST_F(PowerupRun, TakingARunningPowerUpAgainRestartsItsFullTimeWithoutASecondBegin) {
    ASSERT_FLOAT_EQ(timeScale(), 1);
    PowerUpData& shield = kind("powerupShield");
    Counts counts(shield);
    pm().ActivatePowerup(shield);
    EXPECT_FLOAT_EQ(shield.m_timer, shield.m_duration);
    // At time scale 1 this leaves about one second on the timer, enough to tell a restart from a
    // pickup that is ignored.
    tw.advance(shield.m_duration - 1);
    ASSERT_NEAR(shield.m_timer, 1, 0.02f);

    pm().ActivatePowerup(shield);
    EXPECT_FLOAT_EQ(shield.m_timer, shield.m_duration) << "durations do not add up";
    EXPECT_EQ(counts.begins, 1);
    EXPECT_EQ(counts.ends, 0);
    EXPECT_EQ(listed(pm(), shield), 1);

    // Without the restart the shield would have ended one second into this stretch. Had the
    // remaining second been added instead, it would still be running after the further 0.2 s
    // below.
    tw.advance(shield.m_duration - 0.1f);
    EXPECT_TRUE(shield.active()) << "the second pickup runs a full duration";
    tw.advance(0.2f);
    EXPECT_FALSE(shield.active());
    // The timer ends at exactly 0 and doesn't keep the small negative rest of the last step.
    EXPECT_EQ(shield.m_timer, 0);
    EXPECT_EQ(counts.ends, 1);
    EXPECT_EQ(listed(pm(), shield), 0);
    // The activation notice is sent for each pickup, also for one that only refreshes a running
    // power-up and raises no begin.
    EXPECT_EQ(log.count("onPowerupActivated"), 2);
}

TEST_F(PowerupRun, TheAnswersSumLinesAndMultiplyFactorsOfTheActiveList) {
    // A kind that is authored nowhere, for the products.
    PowerUpData& triple = tw.assets().create<PowerUpData>(
        "tripleTest", "PowerUpData", {{"goldDropMultiplier", 3}, {"damageMultiplier", 2}, {"shootingLinesBonus", 1}});
    struct Case {
        const char* what;
        std::vector<PowerUpData*> kinds;
        int lines, gold, damage;
        bool pierce, frost;
    };
    // Lines start from 0 and add up; gold and damage start from 1 and multiply. Extra lines with
    // the triple kind gives 2 + 1 = 3 lines, gold 1 * 3 = 3 and damage 1 * 2 = 2; gold with the
    // triple kind gives 2 * 3 = 6.
    const std::vector<Case> cases = {
        {"none", {}, 0, 1, 1, false, false},
        {"lines", {&kind("powerupExtraLines")}, 2, 1, 1, false, false},
        {"gold", {&kind("powerupGold")}, 0, 2, 1, false, false},
        {"gold and triple", {&kind("powerupGold"), &triple}, 1, 6, 2, false, false},
        {"lines and triple", {&kind("powerupExtraLines"), &triple}, 3, 3, 2, false, false},
        {"piercing", {&kind("powerupPiercing")}, 0, 1, 1, true, false},
        {"frost and shield", {&kind("powerupFrost"), &kind("powerupShield")}, 0, 1, 1, false, true},
    };
    for (const Case& c : cases) {
        pm().ResetAll();
        // ResetAll leaves the ended entries in the list until the next pass, so the list can be
        // empty only after this frame.
        tw.frame();
        ASSERT_TRUE(pm().activePowerups.empty()) << c.what;
        for (PowerUpData* p : c.kinds) pm().ActivatePowerup(*p);
        EXPECT_EQ(pm().GetShootingLinesBouns(), c.lines) << c.what;
        EXPECT_EQ(pm().GetGoldMulBonus(), c.gold) << c.what;
        EXPECT_EQ(pm().GetDamageMulBonus(), c.damage) << c.what;
        EXPECT_EQ(pm().IsPiercing(), c.pierce) << c.what;
        EXPECT_EQ(pm().IsFrost(), c.frost) << c.what;
    }
}

TEST_F(PowerupRun, TwoGoldMultipliersOfTwoAndThreeMultiplyCoinDropsBySix) {
    PowerUpData& triple = tw.assets().create<PowerUpData>("goldTriple", "PowerUpData", {{"goldDropMultiplier", 3}});
    std::vector<CoinDropData> drops;
    events().onCoinDropEnemyEvent->RegisterAction([&](const CoinDropData& d) { drops.push_back(d); });
    EnemyScript& enemy = enemyAt({0, 8, 0});
    // The enemy may not leave a pickup, so its two deaths below differ only in the gold power-ups
    // that are active.
    enemy.canDropPowerup = false;
    game().enemyManager->onEnemyDied(enemy);
    pm().ActivatePowerup(kind("powerupGold"));
    pm().ActivatePowerup(triple);
    game().enemyManager->onEnemyDied(enemy);
    ASSERT_EQ(drops.size(), 2u);
    // With a first drop of zero the comparison of values would hold for whatever factor was
    // applied, since 0 equals 0 * 6.
    ASSERT_GT(drops[0].value, 0);
    EXPECT_EQ(drops[1].coinsAmount, drops[0].coinsAmount * 6);
    EXPECT_EQ(drops[1].value, drops[0].value * 6);
}

TEST_F(PowerupRun, TimersRunOnScaledTimeAndStandStillWhileTheRunIsStopped) {
    start();
    holdFinger();
    PowerUpData& magnet = kind("powerupMagnet");
    pm().ActivatePowerup(magnet);
    tw.frames(10);
    const float before = magnet.m_timer;
    game().SetStopped(true);
    tw.frames(120);
    ASSERT_FLOAT_EQ(timeScale(), 0);
    // Exact equality is meant here: a delta time of 0 must take nothing at all from the timer over
    // the 120 frames.
    EXPECT_EQ(magnet.m_timer, before) << "nothing runs at time scale 0";
    EXPECT_FLOAT_EQ(timerList().powerupScripts.front()->fill->fillAmount(), magnet.Progress());
    game().SetStopped(false);

    // Slow motion: the timer loses exactly the scaled time.
    liftFinger();
    // Lifting the finger slows the run, and this second gives the time scale room to fall below
    // 0.5 before measuring starts.
    tw.advance(1);
    ASSERT_LT(timeScale(), 0.5f);
    const float slowBefore = magnet.m_timer;
    float scaled = 0;
    for (int i = 0; i < 30; ++i) {
        tw.frame();
        // The scaled delta of each frame is summed, because the scale may still change during the
        // loop and one factor would not describe it.
        scaled += tw.world().time().deltaTime;
    }
    EXPECT_NEAR(slowBefore - magnet.m_timer, scaled, 1e-4f);
    // The sum stays under half of 30 unscaled frames, which proves that slow motion held during
    // the measurement.
    EXPECT_LT(scaled, 0.5f * 30 * eng::testing::TestWorld::kFrame);
}

TEST_F(PowerupRun, ResetEndsEveryRunningPowerUpOnceAndTheListEmptiesOnTheNextFrame) {
    PowerUpData& shield = kind("powerupShield");
    PowerUpData& gold = kind("powerupGold");
    Counts shieldCounts(shield), goldCounts(gold);
    pm().ActivatePowerup(shield);
    pm().ActivatePowerup(gold);
    tw.frame();
    pm().ResetAll();
    EXPECT_EQ(shield.m_timer, 0);
    EXPECT_EQ(gold.m_timer, 0);
    EXPECT_EQ(shieldCounts.ends, 1);
    EXPECT_EQ(goldCounts.ends, 1);
    EXPECT_EQ(pm().activePowerups.size(), 2u) << "entries leave on the next pass";
    // Death and the return to the menu can both reset in one frame.
    pm().ResetAll();
    // The second reset finds both timers at 0 already and must not raise the end event again,
    // although the entries are still listed.
    EXPECT_EQ(shieldCounts.ends, 1);
    tw.frame();
    EXPECT_TRUE(pm().activePowerups.empty());
    EXPECT_EQ(pm().GetGoldMulBonus(), 1);

    // The hero's death resets through the run controller.
    pm().ActivatePowerup(shield);
    game().OnPlayerDeath(*game().player);
    EXPECT_FALSE(shield.active());
    // The count goes from 1 to 2: one end from the first reset and one from the death.
    EXPECT_EQ(shieldCounts.ends, 2);
}

TEST_F(PowerupRun, AReviveClearsThePickupsAndGrantsTheConfiguredProtection) {
    PowerUpData* revive = config().playerConfig.revivePowerup;
    ASSERT_NE(revive, nullptr) << "the shipped config names a revive power-up";
    Counts counts(*revive);
    // A pickup lies on the ground at the moment of the revive, so that clearing the list has
    // something to remove.
    dropped(kind("powerupGold"));
    tw.frame();
    game().RevivePlayer();
    // The revive time comes from the player config and replaces the kind's own m_duration. No
    // frame has run yet, so the timer must still hold the full value.
    EXPECT_FLOAT_EQ(revive->m_timer, config().playerConfig.revivePowerupTime);
    EXPECT_EQ(counts.begins, 1);
    EXPECT_TRUE(pm().spawnedPowerups.empty());
    EXPECT_EQ(listed(pm(), *revive), 1);
}

TEST_F(PowerupRun, AKindWithNoDurationNeitherBeginsNorEndsNorShowsATimer) {
    PowerUpData& instant = tw.assets().create<PowerUpData>("instantTest", "PowerUpData", {{"m_duration", 0}});
    Counts counts(instant);
    pm().ActivatePowerup(instant);
    EXPECT_FALSE(instant.active());
    // The pickup is still announced even though it starts no timer, raises no begin or end and
    // never gets a row.
    EXPECT_EQ(log.count("onPowerupActivated"), 1);
    tw.frames(3);
    EXPECT_EQ(counts.begins, 0);
    EXPECT_EQ(counts.ends, 0);
    EXPECT_TRUE(pm().activePowerups.empty());
    EXPECT_TRUE(timerList().powerupScripts.empty());
}

TEST_F(PowerupRun, TheBigHammerRidesTheGroundAndHitsEveryEnemyWhenItsAnimationLands) {
    eng::LogCapture capture;
    pm().ActivatePowerup(kind("powerupBigHammer"));
    std::vector<BigHammerScript*> hammers;
    tw.world().findAll(hammers);
    ASSERT_EQ(hammers.size(), 1u);
    // The reference turns false once the hammer is destroyed, while the raw pointer from the
    // search would dangle at the last check.
    eng::Ref<BigHammerScript> hammer(hammers[0]);
    EXPECT_EQ(hammer->transform().parent(), Parents::instance->movableEntities);
    // The landing is bracketed: no hit after 0.4 s, and exactly one after 0.6 s.
    tw.advance(0.4f);
    EXPECT_EQ(hammer->hits, 0);
    tw.advance(0.2f);
    EXPECT_EQ(hammer->hits, 1);
    EXPECT_TRUE(capture.contains(eng::LogLevel::Info, "HAMMER HIT!"));
    tw.advance(hammer->lifetime);
    EXPECT_FALSE(hammer) << "it goes after its time";
}

TEST_F(PowerupRun, TheReportListsRunningPowerUpsTimersAndPickups) {
    pm().ActivatePowerup(kind("powerupFrost"));
    PowerUpScript& pickup = dropped(kind("powerupMagnet"));
    toucher("Player", pickup.transform().position());
    tw.frames(3);
    eng::Json run;
    fillRunReport(run, tw.world(), tw.assets());
    const eng::Json& p = run["powerups"];
    ASSERT_EQ(p["active"].size(), 2u);
    EXPECT_EQ(p["active"][0]["name"], "powerupFrost");
    EXPECT_NEAR(p["active"][0]["timeLeft"].get<float>(), kind("powerupFrost").m_timer, 1e-6f);
    EXPECT_EQ(p["active"][1]["name"], "powerupMagnet");
    EXPECT_EQ(p["timersShown"], 2);
    EXPECT_EQ(p["pickupsSpawned"], 1);
    EXPECT_EQ(p["pickupsTaken"], 1);
    EXPECT_EQ(p["pickupsAlive"], 0);
}

}  // namespace
}  // namespace rs::testing
