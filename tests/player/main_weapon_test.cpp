// The main weapon: its period in whole physics steps, the lines of a volley,
// how the lines spread, the look of a shot, and the pool.
#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/testing/allocation_counter.h"
#include "player/bullet_fx_script.h"
#include "player/main_bullet_script.h"
#include "player/powerups/power_up_manager.h"
#include "tests/player/hero_test_support.h"
#include "util/simple_pool_helper.h"
#include "util/sound_manager.h"
#include "enemies/enemy_script.h"

namespace rs::testing {
namespace {

// Fires the hero's main weapon in a simulated world and checks when volleys leave, where the shots
// go and what they carry. The fixture removes the upgrade data so that tests set the cadence
// directly. `run` measures timing by watching the weapon's counters from a probe; tests of single
// shots look up the live bullet scripts instead. The counters keep rising within a test, so checks
// work on differences from values read beforehand.
struct MainWeapon : HeroWorld {
    MainWeapon() {
        mainWeapon().cadencyUpgradeData = nullptr;  // cadenceMul is the cadence
    }
    // Physics steps between volleys and the lines of each, over `steps` steps of a run.
    struct Volleys {
        std::vector<int> gaps;
        std::vector<int> lines;
    };
    // A volley shows up as a change in `shotsFired`, and its lines as the rise in `bulletsFired`
    // since the last one. The first gap counts from the start of the run, so it need not equal the
    // period.
    Volleys run(int steps) {
        Volleys v;
        int step = 0, last = 0, shots = mainWeapon().shotsFired, bullets = mainWeapon().bulletsFired;
        eng::SceneObject& o = world().create("probe");
        StepProbe& probe = o.addComponent<StepProbe>();
        probe.fn = [&] {
            ++step;
            if (mainWeapon().shotsFired == shots) return;
            shots = mainWeapon().shotsFired;
            v.gaps.push_back(step - last);
            v.lines.push_back(mainWeapon().bulletsFired - bullets);
            bullets = mainWeapon().bulletsFired;
            last = step;
        };
        player().SetStarted();
        while (step < steps) tw.frame();
        // The callback refers to locals of this function, so the probe has to go before they do.
        world().destroy(o);
        return v;
    }
};

// Below 0.1 s the weapon adds lines to a volley rather than firing volleys faster: 0.05 s gives
// two lines per 0.1 s, due on the sixth step. A cadence of 0 is raised to the minimum first, which
// keeps the count finite at 20.
TEST_F(MainWeapon, PeriodAndLinesAtSeveralCadences) {
    // Float32 steps: ten additions of 0.02 make 0.19999999, so a 0.2 s cadence
    // fires on the eleventh; a volley of four 0.03 s lines (0.12 s) on the seventh.
    struct Case {
        float cadence;
        int lines;
        int steps;
    } cases[] = {{0.2f, 1, 11}, {0.18f, 1, 10}, {0.5f, 1, 25}, {0.1f, 1, 6},
                 {0.05f, 2, 6}, {0.03f, 4, 7},  {0.0f, 20, 6}};
    for (const Case& c : cases) {
        mainWeapon().cadenceMul = c.cadence;
        mainWeapon().timer = 0;
        const Volleys v = run(c.steps * 4 + 1);
        ASSERT_GE(v.gaps.size(), 3u) << c.cadence;
        // Starts at 1 because gap 0 is not a full period.
        for (size_t i = 1; i < v.gaps.size(); ++i) EXPECT_EQ(v.gaps[i], c.steps) << "cadence " << c.cadence;
        for (int n : v.lines) EXPECT_EQ(n, c.lines) << "cadence " << c.cadence;
        player().StopShooting();
    }
}

// The count is the smallest whose total time reaches `limitPerLine`: at 0.03 s three lines give
// only 0.09 s, four give 0.12 s. Shifts are symmetric about zero, so the last of four lines sits
// 1.5 spacings out, 1.5 * 0.3 = 0.45.
TEST_F(MainWeapon, TheArithmeticOfLines) {
    EXPECT_FLOAT_EQ(mainWeapon().limitPerLine, 0.1f);
    EXPECT_EQ(mainWeapon().GetMinLinesToFit(0.2f), 1);
    EXPECT_EQ(mainWeapon().GetMinLinesToFit(0.03f), 4);
    EXPECT_FLOAT_EQ(MainWeaponScript::TimeToShootWithLines(4, 0.03f), 0.12f);
    mainWeapon().cadenceMul = 0;
    EXPECT_FLOAT_EQ(mainWeapon().GetUpgradedCadency(), WeaponBase::kMinCadence);
    struct Case {
        int lines, index;
        float shift;
    } cases[] = {{1, 0, 0}, {2, 0, -0.15f}, {2, 1, 0.15f}, {3, 0, -0.3f}, {3, 1, 0}, {3, 2, 0.3f}, {4, 3, 0.45f}};
    for (const Case& c : cases)
        EXPECT_NEAR(MainWeaponScript::GetBulletShift(0.3f, c.lines, c.index), c.shift, 1e-6f) << c.lines << "/" << c.index;
    EXPECT_NEAR(MainWeaponScript::GetLineStartShift(0.3f, 3), -0.3f, 1e-6f);
}

// A hit is heard once: the enemy plays its hit sound when it takes damage,
// and the shot does not play one of its own on top.
TEST_F(MainWeapon, EachHitOfTheMainWeaponSoundsOnce) {
    eng::SceneObject& o = world().create("enemy");
    o.setTag("Enemy");
    o.transform().setPosition({0, -1.5f, 0});
    o.addComponent<eng::CircleCollider2D>().radius = 0.4f;
    EnemyScript& e = o.addComponent<EnemyScript>();
    e.moveWithMap = false;
    tw.frame();
    e.maxHealth = e.health = 1e9f;  // it outlives the test
    int hits = 0;
    e.OnTakeDamageAction += [&](EnemyScript&) { ++hits; };
    const int before = hero.sounds->requests[static_cast<size_t>(SFXType::EnemyHit)];
    player().SetStarted();
    tw.advance(2);
    // Without this lower bound the equality below would also hold for a run with no hits.
    EXPECT_GE(hits, 5);
    EXPECT_EQ(hero.sounds->requests[static_cast<size_t>(SFXType::EnemyHit)] - before, hits);
}

// A cadence of 0.2 s needs one line, and the two additional ones make three. The hero stands off
// centre, so a spread around x = 0 would fail.
TEST_F(MainWeapon, ThreeLinesSettleCentredOnTheShootingPoint) {
    mainWeapon().cadenceMul = 0.2f;
    mainWeapon().additionalLines = 2;
    const float x = 0.6f;
    player().transform().setPosition({x, -4, 0});
    const int before = mainWeapon().bulletsFired;
    player().SetStarted();
    while (mainWeapon().bulletsFired == before) tw.frame();
    player().StopShooting();
    std::vector<MainBulletScript*> live;
    world().findAll(live);
    ASSERT_EQ(live.size(), 3u);
    const float origin = mainWeapon().shootingPoint().x;
    std::vector<float> targets;
    // `targetShiftX` is a world x, hence the subtraction. Sorting removes any dependence on the
    // order in which the shots are found.
    for (MainBulletScript* s : live) targets.push_back(s->targetShiftX - origin);
    std::sort(targets.begin(), targets.end());
    EXPECT_NEAR(targets[0], -0.3f, 1e-5f);
    EXPECT_NEAR(targets[1], 0, 1e-5f);
    EXPECT_NEAR(targets[2], 0.3f, 1e-5f);
    tw.frames(40);
    for (MainBulletScript* s : live) EXPECT_NEAR(s->transform().position().x, s->targetShiftX, 1e-3f);
}

// Only sprite addresses are compared, so empty sprites will do. The table covers the eight
// combinations of the three flags.
TEST_F(MainWeapon, TheLookFollowsFireFrostAndPierce) {
    MainBulletScript shot;
    eng::Sprite n, o, p, f, pf, fp, ff, ffp;
    shot.normalSkin = &n, shot.orangeSkin = &o, shot.pierceSkin = &p, shot.frostSkin = &f;
    shot.pierceFireSkin = &pf, shot.frostPierceSkin = &fp, shot.fireFrostSkin = &ff, shot.fireFrostPierceSkin = &ffp;
    struct Case {
        bool fire, frost, pierce;
        const eng::Sprite* skin;
    } cases[] = {{false, false, false, &n}, {true, false, false, &o},  {false, false, true, &p},
                 {false, true, false, &f},  {true, false, true, &pf},  {false, true, true, &fp},
                 {true, true, false, &ff},  {true, true, true, &ffp}};
    for (const Case& c : cases)
        EXPECT_EQ(shot.SkinFor({c.fire, c.frost, c.pierce}), c.skin) << c.fire << c.frost << c.pierce;
}

TEST_F(MainWeapon, PowerUpsAddLinesDamageAndPiercingFrostShots) {
    PowerUpData lines, damage, pierce, frost;
    lines.shootingLinesBonus = 2;
    damage.damageMultiplier = 2;
    pierce.pierce = true;
    frost.freeze = true;
    // These go into the active list without being activated, so their timers are set by hand to
    // make them count as running.
    for (PowerUpData* p : {&lines, &damage, &pierce, &frost}) p->m_timer = 10;
    eng::SceneObject& pm = world().create("powerUps");
    PowerUpManager& manager = pm.addComponent<PowerUpManager>();
    manager.activePowerups = {&lines, &damage, &frost, &pierce};
    mainWeapon().powerUpManager = &manager;
    mainWeapon().cadenceMul = 0.2f;
    // Twelve steps hold a single volley at 0.2 s; its lines are the weapon's one plus the bonus of
    // two.
    const Volleys v = run(12);
    ASSERT_EQ(v.lines.size(), 1u);
    EXPECT_EQ(v.lines[0], 3);
    std::vector<MainBulletScript*> live;
    world().findAll(live);
    ASSERT_EQ(live.size(), 3u);
    for (MainBulletScript* s : live) {
        EXPECT_FLOAT_EQ(s->damageMul, 2);
        EXPECT_TRUE(s->slowEnemyOnHit);
        EXPECT_FALSE(s->destroyOnEnemyDamage) << "piercing";
        EXPECT_FLOAT_EQ(s->GetDamage(), (s->defaultDamage + s->weaponDamage) * 2);
    }
}

TEST_F(MainWeapon, ShotsAndImpactEffectsComeBackToTheirPoolsWithoutAllocating) {
    if (!eng::testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    mainWeapon().cadenceMul = 0.05f;  // two lines every six steps
    TestEnemy* enemy = nullptr;
    enemyAt({mainWeapon().shootingPoint().x, 2, 0}, 0.5f, &enemy);
    // Reserved up front so that the test's own record of hits does not grow while allocations are
    // counted.
    enemy->hits.reserve(4096);
    player().SetStarted();
    tw.advance(3);  // warm: every pool has what a steady run needs
    const int live = mainWeapon().playerBulletsPool.liveCount();
    const size_t hits = enemy->hits.size();
    const int volleys = mainWeapon().shotsFired;
    eng::testing::AllocationScope scope;
    tw.advance(2);
    EXPECT_EQ(scope.count(), 0u);
    // Two seconds are about 100 steps of 0.02 s, so a volley every six steps gives 16, and two
    // lines each give 32 hits. The bounds show that the weapon kept firing during the count.
    EXPECT_GT(mainWeapon().shotsFired, volleys + 15);
    EXPECT_GT(enemy->hits.size(), hits + 30) << "the shots reach the enemy and end there";
    EXPECT_EQ(mainWeapon().playerBulletsPool.liveCount(), live) << "the pool made nothing new";
    ASSERT_TRUE(SimplePoolHelper::HasPool<BulletFxScript>(world(), "fx_hit_main"));
    EXPECT_GT(SimplePoolHelper::GetPool<BulletFxScript>(world(), "fx_hit_main").liveCount(), 0);
}

}  // namespace
}  // namespace rs::testing
