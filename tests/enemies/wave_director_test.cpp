// The wave director: waves one after another, one enemy at a time, the
// countdown that replaces an unfinished wave, completion, the exit and the
// respawn, telegraphed chargers, the boss, the kill-all and the hammer.
#include <cmath>
#include <set>

#include "engine/physics/box_collider2d.h"
#include "player/powerups/power_up_data.h"
#include "player/powerups/power_up_manager.h"
#include "player/powerups/power_up_script.h"
#include "tests/enemies/enemy_test_support.h"

namespace rs::testing {
namespace {

// Drives the director frame by frame through its public state and checks what it creates, counts
// and reports. Each test calls setUp with a small level before StartSpawn; the director then
// starts a wave on one frame and creates its first enemy on the next. The living enemies that hold
// up a level are in aliveEnemies, and the level is complete once the last wave is fully created
// and that list is empty. Ranges with equal bounds, such as {3, 3}, take the chance out of a draw.
// BossFight adds a power-up manager and runs a level with a boss.
struct Waves : EnemyWorld {
    // Enemies the director created after `n` more frames.
    int spawnedAfter(int n) {
        tw.frames(n);
        return director->enemiesSpawned;
    }
};

TEST_F(Waves, FirstWaveStartsAtOnceAndItsEnemiesArriveOneByOneOnTheSpawnLine) {
    setUp({{.waves = 2, .perWave = {3, 3}}}, 1, {0.51f, 0.51f});
    // The counter starts one below zero, so it reads 0 while the first wave is running and serves
    // as the index of the current wave.
    EXPECT_EQ(director->wavesDone, -1);
    director->StartSpawn();
    tw.frame();
    EXPECT_EQ(director->wavesDone, 0) << "nothing alive and nothing pending: the first wave starts on the first frame";
    EXPECT_EQ(director->enemiesInWaveLeft, 3);
    EXPECT_EQ(director->enemiesSpawned, 0);
    tw.frame();
    ASSERT_EQ(director->enemiesSpawned, 1) << "the first enemy of a wave comes on the next frame";
    const eng::Vec3 at = enemies()[0]->transform().position();
    EXPECT_FLOAT_EQ(at.y, NewEnemyManager::kDefaultSpawnY);
    EXPECT_GE(at.x, -3);
    EXPECT_LE(at.x, 3);
    // At 60 frames a second 0.51 s is 30.6 frames, so the next enemy is due on the 31st frame: 30
    // frames are not enough and one more is.
    EXPECT_EQ(spawnedAfter(30), 1) << "0.51 s between enemies";
    EXPECT_EQ(spawnedAfter(1), 2);
    EXPECT_EQ(spawnedAfter(31), 3);
    EXPECT_EQ(spawnedAfter(120), 3) << "the wave is fully created and its enemies still stand";
    EXPECT_EQ(director->wavesLeft, 1);
}

TEST_F(Waves, ACountdownThatRunsOutDropsTheRestOfTheWave) {
    // One enemy a second, but the next wave is forced after 2.5 s.
    setUp({{.waves = 2, .perWave = {5, 5}, .betweenWaves = {2.5f, 2.5f}}}, 1, {1, 1});
    director->StartSpawn();
    // Stops on the frame that starts the second wave, before that wave has created anything, so
    // the count below still belongs to the first wave alone.
    framesUntil([&] { return director->wavesDone == 1; });
    EXPECT_EQ(director->enemiesSpawned, 3) << "2.5 s: three of five created when the countdown ran out";
    EXPECT_EQ(director->enemiesInWaveLeft, 5) << "the new wave has its full size";
    EXPECT_EQ(director->aliveEnemies.size(), 3u) << "the first wave's survivors still count";
    tw.advance(10);
    // 3 + 5 = 8. The second wave is the last, so its own 2.5 s countdown does not cut it short,
    // although five enemies a second apart take longer than that.
    EXPECT_EQ(director->enemiesSpawned, 8) << "the two never-created enemies of wave one are gone for good";
    EXPECT_FALSE(game->isGameCompleted) << "eight enemies still stand";
}

TEST_F(Waves, AClearedWaveStartsTheNextAtOnceAndTheLastOneCompletesTheLevel) {
    setUp({{.waves = 2, .perWave = {2, 2}}});
    director->StartSpawn();
    framesUntil([&] { return director->enemiesSpawned == 2; });
    tw.frame();
    killAll();
    // A death does not start the next wave by itself; the director notices the empty field on its
    // next frame. Completion below works the same way.
    EXPECT_EQ(director->wavesDone, 0);
    tw.frame();
    EXPECT_EQ(director->wavesDone, 1) << "no waiting for the 100 s countdown";
    framesUntil([&] { return director->enemiesSpawned == 4; });
    EXPECT_TRUE(director->isSpawning);
    EXPECT_FALSE(game->isGameCompleted);
    killAll();
    tw.frame();
    EXPECT_FALSE(director->isSpawning);
    EXPECT_TRUE(game->isGameCompleted) << "the run controller was asked to complete the level";
    EXPECT_FLOAT_EQ(levelProgress->Value, 1);
}

TEST_F(Waves, AnEnemyThatLeavesTheBottomReturnsFromTheTopAndStillCounts) {
    setUp({{.waves = 1, .perWave = {1, 1}}});
    eng::SceneObject& exit = world.create("Exit");
    exit.setTag("EnemyDestroyer");
    exit.transform().setPosition({0, -9, 0});
    // The box reaches from y -10 to -8, so an enemy placed at -9 is well inside it.
    exit.addComponent<eng::BoxCollider2D>().size = {40, 2};
    director->StartSpawn();
    framesUntil([&] { return director->enemiesSpawned == 1; });
    EnemyScript* e = enemies()[0];
    // The enemy first has to become hittable inside the view; otherwise the later check could not
    // show that the return takes this away again.
    e->transform().setPosition({2.5f, 0, 0});
    tw.frame();
    ASSERT_TRUE(e->canReceiveDamage) << "inside the view";
    e->transform().setPosition({2.5f, -9, 0});
    tw.frame();  // a physics step sees the exit
    const eng::Vec3 back = e->transform().position();
    EXPECT_FLOAT_EQ(back.y, NewEnemyManager::kDefaultSpawnY);
    EXPECT_FALSE(e->canReceiveDamage);
    EXPECT_FALSE(e->TakeDamage(100)) << "not hittable before it is back inside the view";
    EXPECT_EQ(director->aliveEnemies.size(), 1u);
    tw.advance(3);
    EXPECT_FALSE(game->isGameCompleted) << "it still holds up the level";
    // Just 0.01 below the entry line, the highest place where the enemy should count as back
    // inside the view.
    e->transform().setPosition({0, EnemyScript::kFallbackViewTop - EnemyScript::kEntryMargin - 0.01f, 0});
    tw.frame();
    EXPECT_TRUE(e->TakeDamage(100));
    tw.frame();
    EXPECT_TRUE(game->isGameCompleted);
}

TEST_F(Waves, TelegraphedChargersNeverHoldUpALevel) {
    setUp({{.waves = 1, .perWave = {2, 2}, .enemies = {"Charger"}}});
    director->StartSpawn();
    // Chargers are not put in aliveEnemies, so the level may complete as soon as the last one is
    // created; the wait accepts either event.
    framesUntil([&] { return director->enemiesSpawned == 2 || game->isGameCompleted; }, 600);
    EXPECT_TRUE(director->aliveEnemies.empty());
    tw.frame();
    EXPECT_TRUE(game->isGameCompleted) << "complete while a charger still crosses the screen";
    EXPECT_FALSE(enemies().empty());
    // Touching the exit takes it out of play for good.
    EnemyScript* c = enemies()[0];
    // Calls the handler directly, since this world has no exit object to touch.
    c->OnReachedEndAction(*c);
    tw.frame();
    EXPECT_EQ(enemies().size(), 1u);
}

TEST_F(Waves, WhilePausedTheWaveCountdownStandsButTheWaveKeepsComing) {
    setUp({{.waves = 3, .perWave = {3, 3}, .betweenWaves = {2, 2}}});
    bool paused = false;
    // The flag is captured by reference, so changing it later pauses or resumes the countdown
    // without setting the callback again.
    director->isTimerPaused = [&] { return paused; };
    director->StartSpawn();
    tw.frame();
    paused = true;
    const float countdown = director->timeToNextWave;
    // Five seconds is well past the 2 s countdown, so a timer that still ran would have started
    // another wave.
    tw.advance(5);
    EXPECT_FLOAT_EQ(director->timeToNextWave, countdown);
    EXPECT_EQ(director->wavesDone, 0);
    EXPECT_EQ(director->enemiesSpawned, 3) << "enemies of the current wave appear on the frame clock";
    paused = false;
    tw.advance(2.1f);
    EXPECT_EQ(director->wavesDone, 1);
}

TEST_F(Waves, WaveSizesTruncateARealDrawBetweenTheBounds) {
    // A new wave every frame: the countdown is always out.
    setUp({{.waves = 400, .perWave = {2, 4}, .betweenWaves = {0.001f, 0.001f}}});
    // The 0.001 s countdown is shorter than a frame, and 400 waves outlast the 300 frames sampled.
    // The first frame already starts a wave, so the total from before any wave does not get into
    // the set.
    director->StartSpawn();
    std::set<int> sizes;
    for (int i = 0; i < 300; ++i) {
        tw.frame();
        // A draw from 2 up to but not including 3 gives 2, and one from 3 up to 4 gives 3. Over
        // 300 draws both sizes are practically certain to turn up.
        sizes.insert(director->enemiesInWaveTotal);
    }
    EXPECT_EQ(sizes, (std::set<int>{2, 3})) << "4 only when the draw hits the upper bound itself";
}

TEST_F(Waves, ProgressIsWavesAndTheShareOfTheWaveFinished) {
    setUp({{.waves = 4, .perWave = {3, 3}}});
    EXPECT_TRUE(std::isnan(levelProgress->Value)) << "before any wave of the first run: 0 / 0, stored as such";
    struct Case {
        int total, left, alive, done;
        float expected;
    };
    // The expected value is (done + (total - left - alive) / total) / 4, at most 1. For 4, 1, 1, 0
    // two of four are finished, which gives 0.5 / 4 = 0.125.
    const Case cases[] = {
        {4, 4, 0, 0, 0},           // a wave just started
        {4, 1, 1, 0, 0.5f / 4},    // two of four finished
        {4, 0, 0, 1, 2.0f / 4},    // second wave cleared
        {4, 0, 0, 3, 1},           // the last wave cleared
        {4, 0, 0, 5, 1},           // more waves than the definition (added by tuning): clamped
        {2, 0, 2, 0, 0},
    };
    for (const Case& c : cases) {
        director->enemiesInWaveTotal = c.total;
        director->enemiesInWaveLeft = c.left;
        // Empty references are enough here, because the formula uses only the length of the list.
        director->aliveEnemies.assign(static_cast<size_t>(c.alive), eng::Ref<EnemyScript>());
        director->wavesDone = c.done;
        EXPECT_FLOAT_EQ(director->GetLevelProgress(), c.expected) << c.total << " " << c.left << " " << c.alive;
    }
    director->aliveEnemies.clear();
    director->enemiesInWaveTotal = 0;
    director->wavesDone = -1;
    // With a total of 0 the share is 0 / 0, and the upper limit of 1 must not hide that.
    EXPECT_TRUE(std::isnan(director->GetLevelProgress()));
}

TEST_F(Waves, TheStoredProgressOnlyRisesDuringALevelAndTheFirstValueReplacesNotANumber) {
    setUp({{.waves = 2, .perWave = {3, 3}}});
    director->StartSpawn();
    tw.frame();
    // Comparisons such as greater-than are false for NaN, so a plain check for a higher value
    // would keep it for good.
    EXPECT_FLOAT_EQ(levelProgress->Value, 0) << "the first update replaces the stored NaN";
    framesUntil([&] { return director->enemiesSpawned == 1; });
    enemies()[0]->TakeDamage(100, true);
    // No frame runs between the hit and this check, so the death itself must update the stored
    // value: one of three finished in the first of two waves is 1/6.
    EXPECT_NEAR(levelProgress->Value, (1.0f / 3) / 2, 1e-6f);
    // Shown higher than the formula now says: a death does not pull it back.
    levelProgress->SetValue(0.9f);
    framesUntil([&] { return director->enemiesSpawned == 2; });
    enemies()[0]->TakeDamage(100, true);
    EXPECT_NEAR(director->GetLevelProgress(), (2.0f / 3) / 2, 1e-6f);
    EXPECT_FLOAT_EQ(levelProgress->Value, 0.9f);
    // A reset writes whatever the formula says.
    director->ResetState();
    EXPECT_FLOAT_EQ(levelProgress->Value, director->GetLevelProgress());
}

struct BossFight : EnemyWorld {
    PowerUpManager* powerUps = nullptr;
    void start() {
        tw.assets().create<PowerUpData>("shield", "PowerUpData");
        setUp({{.boss = true, .enemies = {"Boss"}, .powerups = {"shield"}}}, 1);
        eng::SceneObject& pickup = world.create("Pickup");
        // The prefab stays inactive so that it does not act as a pickup in the scene itself.
        pickup.setActive(false);
        pickup.addComponent<PowerUpScript>();
        powerUps = &world.create("PowerUps").addComponent<PowerUpManager>();
        powerUps->powerupPrefab = &pickup;
        powerUps->config = config;
        powerUps->currentLevel = currentLevel;
        game->powerUpManager = powerUps;
        director->StartSpawn();
    }
    std::vector<eng::Vec3> pickups() const {
        std::vector<eng::Vec3> out;
        // Entries whose pickup has been destroyed read as empty and are skipped.
        for (const auto& p : powerUps->spawnedPowerups)
            if (p) out.push_back(p->transform().position());
        return out;
    }
    BossEnemyScript* boss() {
        for (EnemyScript* e : enemies())
            if (auto* b = dynamic_cast<BossEnemyScript*>(e)) return b;
        return nullptr;
    }
};

TEST_F(BossFight, TheBossComesOnTheSecondFrameAtTheTopCentre) {
    start();
    tw.frame();
    EXPECT_EQ(boss(), nullptr);
    tw.frame();
    BossEnemyScript* b = boss();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->transform().position(), (eng::Vec3{0, NewEnemyManager::kDefaultSpawnY, 0}));
    EXPECT_EQ(b->walkToPos, (eng::Vec2{0, 3.5f})) << "the resting point plus the boss's own offset";
    EXPECT_EQ(director->wavesLeft, 0);
    EXPECT_EQ(director->aliveEnemies.size(), 1u);
}

TEST_F(BossFight, EachHealthThresholdAsksForTwoPowerUpsASecondApart) {
    start();
    tw.frames(2);
    BossEnemyScript* b = boss();
    ASSERT_NE(b, nullptr);
    // Both actions are called by hand in the same frame, without damage. Each gives one power-up
    // now and one a second later, so the count goes from 2 to 4; the two advances add up to 1.02
    // s.
    b->TwoThirdHealthAction();
    b->OneThirdHealthAction();
    EXPECT_EQ(pickups().size(), 2u) << "one at once per threshold";
    tw.advance(0.98f);
    EXPECT_EQ(pickups().size(), 2u);
    tw.advance(0.04f);
    ASSERT_EQ(pickups().size(), 4u);
    for (eng::Vec3 p : pickups()) {
        EXPECT_FLOAT_EQ(p.y, NewEnemyManager::kDefaultSpawnY) << "the ground does not move here";
        EXPECT_LE(std::abs(p.x), 3);
    }
}

TEST_F(BossFight, TheBossDeathKillsEveryMinionAndThenTheLevelIsWon) {
    start();
    tw.frames(2);
    BossEnemyScript* b = boss();
    ASSERT_NE(b, nullptr);
    const eng::SceneObject* grunt = world.templates().get("Grunt");
    // These are created outside the wave schedule, yet they join aliveEnemies and so count towards
    // finishing the level.
    for (float x : {-2.0f, 0.0f, 2.0f}) director->SpawnNormalEnemy(grunt, x, 4);
    tw.frame();
    ASSERT_EQ(director->aliveEnemies.size(), 4u);
    int deaths = 0;
    // Added beside the handlers already there, so the director's own bookkeeping is kept.
    director->onEnemyDied += [&](EnemyScript&) { ++deaths; };
    b->TakeDamage(b->maxHealth, true);
    EXPECT_EQ(deaths, 2) << "the boss, then the first minion at once";
    tw.advance(0.075f);
    EXPECT_EQ(deaths, 3) << "the next one 0.07 s later";
    // The minions die at 0, 0.07 and 0.14 s after the boss; the clock now stands at 0.175 s, past
    // the last of them.
    tw.advance(0.1f);
    EXPECT_EQ(deaths, 4);
    EXPECT_TRUE(director->aliveEnemies.empty());
    EXPECT_TRUE(game->isGameCompleted);
    // A minion that arrives during the pause is caught by the second pass.
    const eng::Ref<EnemyScript> late(director->SpawnNormalEnemy(grunt, 1, 4));
    ASSERT_TRUE(late);
    tw.advance(1.2f);
    EXPECT_EQ(deaths, 5);
    // The reference turns empty once the enemy is removed, so it is tested before isDead is read.
    // The death count above shows that it was killed, not merely taken away.
    EXPECT_TRUE(!late || late->isDead) << "dead, or already removed";
}

// In a boss fight the boss's walls and summons that pass the bottom are gone,
// where an ordinary level's enemy comes back from the top: brought back, they
// piled up into a swarm no hero could clear.
TEST_F(BossFight, AMinionThatPassesTheBottomIsGone) {
    start();
    tw.frames(2);
    ASSERT_NE(boss(), nullptr);
    const eng::Ref<EnemyScript> minion(director->SpawnNormalEnemy(world.templates().get("Grunt"), 1, 4));
    ASSERT_TRUE(minion);
    ASSERT_EQ(director->aliveEnemies.size(), 2u);
    minion->OnReachedEndAction(*minion);
    // Removal takes effect by the end of a frame, so the reference is checked only after one has
    // run.
    tw.frame();
    EXPECT_FALSE(minion);
    EXPECT_EQ(director->aliveEnemies.size(), 1u) << "only the boss is left";
    EXPECT_FALSE(game->isGameCompleted);
}

TEST_F(BossFight, TheHammerTakesHalfABossAndAllOfAnEnemy) {
    start();
    tw.frames(2);
    BossEnemyScript* b = boss();
    EnemyScript* minion = director->SpawnNormalEnemy(world.templates().get("Grunt"), 0, 4);
    tw.frame();
    director->HammerHitAllEnemies();
    // Read before another frame runs, while the plain pointer to the dead minion is still valid.
    EXPECT_TRUE(minion->isDead);
    EXPECT_FALSE(b->isDead);
    EXPECT_FLOAT_EQ(b->health, b->maxHealth / 2);
}

TEST_F(BossFight, ClearingCanKeepTheBossAndAlwaysTakesTheShots) {
    start();
    tw.frames(2);
    director->SpawnNormalEnemy(world.templates().get("Grunt"), 0, 4);
    // A bare object under the bullets parent is enough: shots are cleared by where they hang, not
    // by a component.
    world.create("Shot", parents->enemyBullets);
    tw.frame();
    director->ClearEnemies(false);
    tw.frame();
    EXPECT_NE(boss(), nullptr);
    EXPECT_EQ(enemies().size(), 1u);
    EXPECT_EQ(parents->enemyBullets->childCount(), 0);
    EXPECT_TRUE(director->aliveEnemies.empty()) << "emptied, the kept boss included";
    // The list is already empty here, so the boss left on the field has to be found without it.
    director->ClearEnemies();
    tw.frame();
    EXPECT_TRUE(enemies().empty());
}

}  // namespace
}  // namespace rs::testing
