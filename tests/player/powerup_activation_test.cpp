// Activation, timers, the manager's answers, reset, revive and the hammer.
#include <algorithm>
#include <vector>

#include "core/automation.h"
#include "engine/services/log.h"
#include "enemies/bosses/boss_enemy_script.h"
#include "enemies/enemy_bullet_script.h"
#include "enemies/new_enemy_manager.h"
#include "engine/scene/template_library.h"
#include "map/parents.h"
#include "player/powerups/big_hammer_script.h"
#include "player/powerups/powerup_script.h"
#include "engine/ui/image.h"
#include "tests/player/powerup_test_support.h"

namespace rs::testing {
namespace {

// Runs power-ups through the whole course of a run: activation, ticking timers, reset, revive,
// their effects on enemies and shots, and the run report. Tests activate shared power-up assets
// through the manager, advance the world, then read timers, the active list and the manager's
// combined bonuses. Ending a power-up and removing it from the list are separate: the timer and
// the end callback come first, the entry leaves on the manager's next pass. `Counts` tallies those
// callbacks; they keep its address, so it must stay in place while its power-up can still begin or
// end.
struct Counts {
    int begins = 0;
    int ends = 0;
    explicit Counts(PowerUpData& p) {
        p.onBegin += [this] { ++begins; };
        p.onEnd += [this] { ++ends; };
    }
};

// Counts entries instead of testing for presence, so that a power-up listed twice is noticed.
long listed(const PowerUpManager& m, const PowerUpData& p) {
    return std::count(m.activePowerups.begin(), m.activePowerups.end(), &p);
}

TEST_F(PowerupRun, TakingARunningPowerUpAgainRestartsItsFullTimeWithoutASecondBegin) {
    ASSERT_FLOAT_EQ(timeScale(), 1);
    PowerUpData& shield = kind("powerupShield");
    Counts counts(shield);
    pm().ActivatePowerup(shield);
    EXPECT_FLOAT_EQ(shield.m_timer, shield.m_duration);
    // Leaves about one second on the timer, so a restart, a sum of durations and an ignored pickup
    // would give clearly different values.
    tw.advance(shield.m_duration - 1);
    ASSERT_NEAR(shield.m_timer, 1, 0.02f);

    pm().ActivatePowerup(shield);
    EXPECT_FLOAT_EQ(shield.m_timer, shield.m_duration) << "durations do not add up";
    EXPECT_EQ(counts.begins, 1);
    EXPECT_EQ(counts.ends, 0);
    EXPECT_EQ(listed(pm(), shield), 1);

    // The two advances straddle the expiry: 0.1 s before the full duration the shield still runs,
    // 0.1 s after it has ended.
    tw.advance(shield.m_duration - 0.1f);
    EXPECT_TRUE(shield.active()) << "the second pickup runs a full duration";
    tw.advance(0.2f);
    EXPECT_FALSE(shield.active());
    // The comparison is exact because an expired timer is set to zero and does not stay slightly
    // negative.
    EXPECT_EQ(shield.m_timer, 0);
    EXPECT_EQ(counts.ends, 1);
    EXPECT_EQ(listed(pm(), shield), 0);
    // The activation is logged for both pickups, although the power-up began only once.
    EXPECT_EQ(log.count("onPowerupActivated"), 2);
}

// Lines add and factors multiply: gold with triple gives 2 * 3 = 6 for gold, while extra lines
// with triple give 2 + 1 = 3 lines. With nothing active the sum is 0 and the products are 1.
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
        // The kinds are shared assets, so the previous case must be ended first; the frame then
        // lets the manager drop the ended entries.
        pm().ResetAll();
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
    enemy.canDropPowerup = false;
    // The same enemy is reported dead twice, first without power-ups as a baseline and then with
    // both, so the two drops differ only by the factor.
    game().enemyManager->onEnemyDied(enemy);
    pm().ActivatePowerup(kind("powerupGold"));
    pm().ActivatePowerup(triple);
    game().enemyManager->onEnemyDied(enemy);
    ASSERT_EQ(drops.size(), 2u);
    // A baseline of zero would satisfy the sixfold comparison without proving anything.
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
    // Many frames pass, yet the timer must match exactly, since a stopped run adds no scaled time.
    tw.frames(120);
    ASSERT_FLOAT_EQ(timeScale(), 0);
    EXPECT_EQ(magnet.m_timer, before) << "nothing runs at time scale 0";
    EXPECT_FLOAT_EQ(timerList().powerupScripts.front()->fill->fillAmount(), magnet.Progress());
    game().SetStopped(false);

    // Slow motion: the timer loses exactly the scaled time.
    liftFinger();
    // Gives the time scale a second to fall after the finger is lifted, before the measurement
    // starts.
    tw.advance(1);
    ASSERT_LT(timeScale(), 0.5f);
    const float slowBefore = magnet.m_timer;
    float scaled = 0;
    for (int i = 0; i < 30; ++i) {
        tw.frame();
        // Summing the scaled delta of the same frames gives the expected loss without assuming a
        // constant time scale.
        scaled += tw.world().time().deltaTime;
    }
    EXPECT_NEAR(slowBefore - magnet.m_timer, scaled, 1e-4f);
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
    // The ended power-ups are still listed here, so the list's size does not tell how many are
    // running.
    EXPECT_EQ(pm().activePowerups.size(), 2u) << "entries leave on the next pass";
    // Death and the return to the menu can both reset in one frame.
    pm().ResetAll();
    // The second reset finds the entry still in the list but with its timer at zero, and must not
    // report its end again.
    EXPECT_EQ(shieldCounts.ends, 1);
    tw.frame();
    EXPECT_TRUE(pm().activePowerups.empty());
    EXPECT_EQ(pm().GetGoldMulBonus(), 1);

    // The hero's death resets through the run controller.
    pm().ActivatePowerup(shield);
    game().OnPlayerDeath(*game().player);
    EXPECT_FALSE(shield.active());
    // The total includes the end from the first reset; the death adds one more.
    EXPECT_EQ(shieldCounts.ends, 2);
}

// The protection lasts for the player config's `revivePowerupTime`, which is what the timer is
// compared with. A pickup is lying in the world beforehand to show that the revive removes it.
TEST_F(PowerupRun, AReviveClearsThePickupsAndGrantsTheConfiguredProtection) {
    PowerUpData* revive = config().playerConfig.revivePowerup;
    ASSERT_NE(revive, nullptr) << "the shipped config names a revive power-up";
    Counts counts(*revive);
    dropped(kind("powerupGold"));
    tw.frame();
    game().RevivePlayer();
    EXPECT_FLOAT_EQ(revive->m_timer, config().playerConfig.revivePowerupTime);
    EXPECT_EQ(counts.begins, 1);
    EXPECT_TRUE(pm().spawnedPowerups.empty());
    EXPECT_EQ(listed(pm(), *revive), 1);
}

// The activation is still logged, but a zero duration never makes the power-up active, so neither
// callback fires and no timer row appears.
TEST_F(PowerupRun, AKindWithNoDurationNeitherBeginsNorEndsNorShowsATimer) {
    PowerUpData& instant = tw.assets().create<PowerUpData>("instantTest", "PowerUpData", {{"m_duration", 0}});
    Counts counts(instant);
    pm().ActivatePowerup(instant);
    EXPECT_FALSE(instant.active());
    EXPECT_EQ(log.count("onPowerupActivated"), 1);
    tw.frames(3);
    EXPECT_EQ(counts.begins, 0);
    EXPECT_EQ(counts.ends, 0);
    EXPECT_TRUE(pm().activePowerups.empty());
    EXPECT_TRUE(timerList().powerupScripts.empty());
}

TEST_F(PowerupRun, TheBigHammerRidesTheGroundAndHitsEveryEnemyWhenItsAnimationLands) {
    eng::LogCapture capture;
    NewEnemyManager& director = *game().enemyManager;
    // Still above the view, where ordinary shots cannot hurt them yet: the hammer's blow is forced.
    std::vector<eng::Ref<EnemyScript>> minions;
    for (float x : {-2.0f, 0.0f, 2.0f})
        minions.emplace_back(director.SpawnNormalEnemy(tw.world().templates().get("Barbarian"), x, 9));
    eng::Ref<EnemyScript> boss(director.SpawnNormalEnemy(tw.world().templates().get("AxeTroll"), 0, 7));
    ASSERT_TRUE(boss && dynamic_cast<BossEnemyScript*>(boss.get()));
    for (const auto& m : minions) ASSERT_TRUE(m && !m->canReceiveDamage);

    pm().ActivatePowerup(kind("powerupBigHammer"));
    std::vector<BigHammerScript*> hammers;
    tw.world().findAll(hammers);
    ASSERT_EQ(hammers.size(), 1u);
    // A `Ref` turns empty when its object is destroyed, which lets the last check ask whether the
    // hammer is gone.
    eng::Ref<BigHammerScript> hammer(hammers[0]);
    EXPECT_EQ(hammer->transform().parent(), Parents::instance->movableEntities);
    // The blow has to fall between 0.4 s and 0.6 s after activation: health is untouched at the
    // first check and changed at the second.
    tw.advance(0.4f);
    for (const auto& m : minions) EXPECT_FLOAT_EQ(m->health, m->maxHealth) << "before the blow";
    EXPECT_FLOAT_EQ(boss->health, boss->maxHealth);
    tw.advance(0.2f);
    for (const auto& m : minions) EXPECT_TRUE(m->isDead) << "a minion survived the blow";
    EXPECT_FALSE(boss->isDead);
    EXPECT_FLOAT_EQ(boss->health, boss->maxHealth * 0.5f) << "a boss loses half its life";
    EXPECT_TRUE(capture.contains(eng::LogLevel::Info, "HAMMER HIT!"));
    tw.advance(hammer->lifetime);
    EXPECT_FALSE(hammer) << "it goes after its time";
}

// The thunder ring around the hero: each quarter second every enemy inside
// it loses two and a half base healths (5 on level 1, whose base health is
// 2), so a Draugr (15 base healths, 30) lasts six pulses; one outside is untouched.
TEST_F(PowerupRun, TheThunderRingWearsDownTheEnemiesInsideItOnly) {
    const eng::Vec3 hero = game().player->transform().position();
    NewEnemyManager& director = *game().enemyManager;
    auto still = [&](float dx) {
        EnemyScript* e = director.SpawnNormalEnemy(tw.world().templates().get("Draugr"), hero.x + dx, hero.y);
        // Keeps the enemy from scrolling with the map, so its distance to the hero stays as
        // placed.
        e->moveWithMap = false;
        return eng::Ref<EnemyScript>(e);
    };
    const eng::Ref<EnemyScript> near = still(0.9f), far = still(-2.5f);
    tw.frames(2);
    ASSERT_TRUE(near->canReceiveDamage);
    EXPECT_FLOAT_EQ(near->maxHealth, 30);
    tw.advance(1);
    EXPECT_FLOAT_EQ(near->health, near->maxHealth) << "no ring, no harm";

    pm().ActivatePowerup(kind("powerupThunder"));
    // One pulse takes 5 of the 30 health and leaves 25. After 1.65 s in total the sixth pulse, due
    // at 1.5 s, has taken the last 5.
    tw.advance(0.35f);  // the first pulse a quarter second in
    EXPECT_FLOAT_EQ(near->health, 25);
    tw.advance(1.3f);
    EXPECT_TRUE(near->isDead);
    EXPECT_FLOAT_EQ(far->health, far->maxHealth);
}

// The shield's bubble ends the enemy shots that reach it, before they reach
// the hero inside; without the shield they fly on.
TEST_F(PowerupRun, TheShieldBubbleEndsTheEnemyShotsThatReachIt) {
    const eng::Vec3 hero = game().player->transform().position();
    // Refuses the hero's death, so the shot that gets through in the second half cannot end the
    // run.
    game().player->deathAllowedFuncs.push_back([](PlayerScript&) { return false; });
    auto shoot = [&] {
        eng::SceneObject& shot = tw.world().instantiate(*tw.world().templates().get("EnemyBolt"), hero + eng::Vec3{0, 2, 0},
                                                        eng::Quat::identity(), Parents::instance->enemyBullets);
        EnemyBulletScript* b = shot.getComponent<EnemyBulletScript>();
        b->velocity = {0, -4};
        b->scrollWithMap = false;
        return eng::Ref<eng::SceneObject>(&shot);
    };
    pm().ActivatePowerup(kind("powerupShield"));
    tw.frame();
    const eng::Ref<eng::SceneObject> stopped = shoot();
    float lowest = 100;
    // The height is read before the frame because the shot may be destroyed during it; the last
    // value read shows where it ended.
    for (int i = 0; i < 60 && stopped; ++i) {
        lowest = stopped->transform().position().y;
        tw.frame();
    }
    EXPECT_FALSE(stopped) << "the shot went through the bubble";
    EXPECT_GT(lowest, hero.y + 0.4f) << "it ended on the bubble's edge, not on the hero";

    pm().ResetAll();
    tw.frames(2);
    const eng::Ref<eng::SceneObject> passing = shoot();
    // At 4 units a second the shot falls 2.4 units from its start 2 above the hero, so it has
    // passed the hero's centre.
    tw.advance(0.6f);
    ASSERT_TRUE(passing);
    EXPECT_LT(passing->transform().position().y, hero.y + 0.1f);
}

TEST_F(PowerupRun, TheReportListsRunningPowerUpsTimersAndPickups) {
    pm().ActivatePowerup(kind("powerupFrost"));
    PowerUpScript& pickup = dropped(kind("powerupMagnet"));
    // A collider tagged as the player on top of the pickup collects it, so the magnet starts by
    // touch while frost was activated directly. That is why two power-ups run but only one pickup
    // is counted.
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
