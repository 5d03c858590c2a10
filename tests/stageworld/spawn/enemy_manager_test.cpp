// The spawner: waves by stage level, the weighted draw, slow enemies and
// lanes, the speed factor, the boss and the next stage.
#include <gtest/gtest.h>

#include <map>

#include "engine/physics/body2d.h"
#include "engine/services/random.h"
#include "stageworld/spawn/enemy_manager.h"
#include "stageworld/spawn/waves_settings.h"
#include "tests/stageworld/enemies/enemy_test_support.h"

namespace sw::testing {
namespace {

// Draws 40 * 1000 = 40000 types over many seeds, so the result does not hang on one sequence.
// Weights 3 and 1 should give about 30000 against 10000, a ratio of 3.
TEST(WeightedDraw, EntriesComeByTheirWeightAndWeightZeroNever) {
    EnemyDifficultyLevel level;
    // Each entry is {weight, type}: type 10 weighs 3, type 11 weighs 1 and type 12 weighs nothing.
    level.enemies = {{3, 10}, {1, 11}, {0, 12}};
    std::map<int, int> seen;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        eng::Random r(seed);
        for (int i = 0; i < 1000; ++i) ++seen[level.GetRandomEnemyType(r)];
    }
    EXPECT_EQ(seen.count(12), 0u);
    EXPECT_NEAR(double(seen[10]) / seen[11], 3.0, 0.15);
}

TEST(WeightedDraw, DegenerateTables) {
    eng::Random r(5);
    EnemyDifficultyLevel one;
    one.enemies = {{0, 7}};
    EXPECT_EQ(one.GetRandomEnemyType(r), 7);  // one entry is returned whatever its weight
    EnemyDifficultyLevel zeros;
    zeros.enemies = {{0, 4}, {0, 5}};
    EXPECT_EQ(zeros.GetRandomEnemyType(r), 4);  // nothing to weigh: the first
    // An empty table has no type to give and answers -1, which is not an index into the enemy
    // list.
    EXPECT_EQ(EnemyDifficultyLevel{}.GetRandomEnemyType(r), -1);
    WaveTypeLevel t{1, 0};
    EXPECT_EQ(t.GetRandomType(r), 0);
}

// Runs the real spawner over two plain enemies and a boss, and cuts its progress notices into
// waves. The listener also clears the field at each notice, so enemies do not pile up over a long
// stage; tests that need them alive remove it first.
struct SpawnerFixture : EnemyFixture {
    EnemyManager* spawner = nullptr;
    // What one wave did: how many enemies it released, and the speed factor read at the moment it
    // closed.
    struct Wave {
        int enemies = 0;
        float speed = 0;
    };
    std::vector<Wave> waves;
    std::vector<std::pair<float, float>> progress;
    // The spawner's total when the last wave closed; the difference from the current total is the
    // length of the wave. Before another stage it must be set to the current total, or the first
    // wave would include what was released in between.
    int spawnedAtLastProgress = 0;
    uint32_t progressId = 0;

    SpawnerFixture() {
        for (auto [name, slow] : {std::pair{"fast", false}, {"slow", true}}) {
            // A structured binding cannot be captured by a lambda before C++20, hence the plain
            // copy.
            bool s = slow;
            addTemplate(name, [s](eng::SceneObject& root) {
                root.addComponent<eng::Body2D>();
                AEnemy& e = root.addComponent<AEnemy>();
                // With no speed the enemies stay where they are released, so they do not leave the
                // field on their own.
                e.m_speed = 0;
                e.m_isSlow = s;
                e.m_invicibilityDistance = 100;
            });
        }
        addTemplate("boss", [](eng::SceneObject& root) {
            root.addComponent<eng::Body2D>();
            root.addComponent<ABoss>().m_speed = 0;
        });
        // The position in this list is the enemy's type: 0 is fast and 1 is slow, in the
        // difficulty tables as in Release::type.
        content->assets.enemies = {"fast", "slow"};
        WavesSettings& ws = content->config.game.waveSettings;
        // One entry of weight 1 for type 0: unless a test replaces the table, only fast enemies
        // come.
        ws.enemiesDifficulties = {EnemyDifficultyLevel{{{1, 0}}}};
        // Two stages, so that the first boss's death has a next stage to lead to.
        content->stageTable.read(eng::parseJson(R"({"biomes": [{"name": "b", "biomeId": 1}],
            "stages": [{"biome": "b", "boss": "boss"}, {"biome": "b", "boss": "boss"}]})").value());
        content->stageTable.setLevel(0);
        spawnPlayer();
        spawner = &world().create("Spawner").addComponent<EnemyManager>();
        progressId = EnemyManager::OnProgress().add([this](float left, float total) {
            progress.emplace_back(left, total);
            // Every other notice closes a wave (the first opens one).
            if (progress.size() % 2 == 0) {
                // Notices come in pairs, so the second one closes wave one and the twelfth closes
                // wave six.
                waves.push_back({spawner->enemiesSpawned() - spawnedAtLastProgress, spawner->speedMultiplier()});
                spawnedAtLastProgress = spawner->enemiesSpawned();
            }
            // Bosses share this parent and are spared, as the tests still need them after the last
            // notice.
            for (eng::Transform* t : EntitiesParents::enemies()->children())
                if (!t->sceneObject().getComponent<ABoss>()) world().destroy(t->sceneObject());
        });
    }
    // The event is reached through the class, not the spawner, and the listener holds `this`: left
    // in place, it would be called on a fixture that is gone.
    ~SpawnerFixture() override { EnemyManager::OnProgress().remove(progressId); }

    // Moves in steps of 0.1 s until the boss is there or the time runs out. Running out is no
    // failure here, so a test that needs the boss has to check for it.
    void runStage(int level, float seconds = 400) {
        datas().setLevel(level);
        spawner->StartSpawning(player, 0);
        for (float t = 0; t < seconds && !spawner->currentBoss(); t += 0.1f) tw.advance(0.1f);
    }
};

TEST_F(SpawnerFixture, WavesGrowWithTheStageLevel) {
    struct Case {
        int level;
        int waves;
        int total;                 // as announced, without the cap
        std::vector<int> lengths;  // exact lengths, or empty: each at most `cap`
        int cap;
    };
    // Where lengths are listed, each wave has one enemy more than the one before, and cap is not
    // used. Level 30 shows the limit on waves: 12 are announced but 10 are played, so the first
    // notice must read (10, 12).
    const Case cases[] = {
        {0, 6, 6, {}, 12},
        {5, 7, 7, {}, 13},
        {13, 9, 9, {15, 16, 17, 18, 19, 20, 21, 22, 23}, 0},
        {20, 10, 10, {16, 17, 18, 19, 20, 21, 22, 23, 24, 25}, 0},
        {30, 10, 12, {18, 19, 20, 21, 22, 23, 24, 25, 26, 27}, 0},
    };
    for (const Case& c : cases) {
        waves.clear();
        progress.clear();
        // The same spawner serves all the cases, so counting restarts from its present total and
        // not from zero.
        spawnedAtLastProgress = spawner->enemiesSpawned();
        runStage(c.level);
        ASSERT_TRUE(spawner->currentBoss()) << "level " << c.level;
        EXPECT_EQ(int(waves.size()), c.waves) << "level " << c.level;
        EXPECT_EQ(progress.front(), (std::pair<float, float>(float(c.waves), float(c.total)))) << "level " << c.level;
        EXPECT_EQ(progress.back().first, 0.0f);
        for (size_t i = 0; i < waves.size(); ++i) {
            if (!c.lengths.empty()) EXPECT_EQ(waves[i].enemies, c.lengths[i]) << "level " << c.level << " wave " << i;
            else EXPECT_LE(waves[i].enemies, c.cap) << "level " << c.level << " wave " << i;
        }
        // runStage() stops at once while a boss is present, so this one has to be gone before the
        // next case starts.
        world().destroy(spawner->currentBoss()->sceneObject());
        tw.frame();
    }
}

TEST_F(SpawnerFixture, EachWaveQuickensTheGroundAndTheBossSetsItBack) {
    runStage(0);
    ASSERT_EQ(waves.size(), 6u);
    // Every wave adds 0.05: the first closes at 1.05 and the sixth at 1.30. The factor is back to
    // 1 once the boss is there.
    for (size_t i = 0; i < waves.size(); ++i) EXPECT_NEAR(waves[i].speed, 1 + 0.05f * float(i + 1), 1e-4f);
    EXPECT_FLOAT_EQ(spawner->speedMultiplier(), 1);
}

TEST_F(SpawnerFixture, TheBossComesAfterTheLastWaveBehindTheShake) {
    int alerts = 0;
    // Adding the flag counts only the notices that show the alert; one that hides it adds 0.
    auto id = EnemyManager::onShowBossAlert().add([&](bool on) { alerts += on; });
    datas().setLevel(0);
    // With a single wave, the second notice is the last one, and the times below are counted from
    // it.
    content->config.game.waveSettings.baseWavesBeforeBoss = 1;
    spawner->StartSpawning(player, 0);
    while (progress.size() < 2) tw.frame();
    EXPECT_FALSE(spawner->spawning());
    // The warning falls between 3.9 and 4.1 s after the wave. The boss follows between 6.8 and 7.2
    // s, about 3 s after the warning, and its arrival clears the flag.
    tw.advance(3.9f);
    EXPECT_FALSE(player->isBossIncomming);
    tw.advance(0.2f);
    EXPECT_TRUE(player->isBossIncomming);
    EXPECT_EQ(alerts, 1);
    tw.advance(2.7f);
    EXPECT_EQ(spawner->currentBoss(), nullptr);
    tw.advance(0.4f);
    ASSERT_NE(spawner->currentBoss(), nullptr);
    EXPECT_FALSE(player->isBossIncomming);
    EXPECT_EQ(spawner->currentBoss()->target(), player);
    // The listener refers to a local of this test and must not outlive it.
    EnemyManager::onShowBossAlert().remove(id);
}

TEST_F(SpawnerFixture, ABossDeathRaisesTheStageAndStartsTheNext) {
    content->config.game.waveSettings.baseWavesBeforeBoss = 1;
    runStage(0);
    ABoss* boss = spawner->currentBoss();
    ASSERT_NE(boss, nullptr);
    const int stagesBefore = spawner->stagesStarted();
    content->stageTable.setLevel(0);
    boss->m_invicibilityDistance = 100;
    tw.frame();
    // The death is handled inside this call: the new level, the power-ups and the next stage are
    // all checked without running another frame.
    boss->setLife(0);
    EXPECT_EQ(datas().level(), 1);
    EXPECT_EQ(content->stageTable.level(), 1);
    EXPECT_FLOAT_EQ(player->powerUpTimer(PowerUpType::Magnet), 5);
    EXPECT_FLOAT_EQ(player->powerUpTimer(PowerUpType::Invincibility), 5);
    // No map to wait for in this scene: the next stage starts at once.
    EXPECT_EQ(spawner->stagesStarted(), stagesBefore + 1);
    EXPECT_TRUE(spawner->spawning());
}

TEST_F(SpawnerFixture, NoMoreThanThreeSlowEnemiesAndNeverOnAHeldLane) {
    // Fast and slow weigh the same, so slow ones are drawn often enough to press against their
    // limit.
    content->config.game.waveSettings.enemiesDifficulties = {EnemyDifficultyLevel{{{1, 0}, {1, 1}}}};
    EnemyManager::OnProgress().remove(progressId);  // keep every enemy
    datas().setLevel(20);  // long waves
    spawner->StartSpawning(player, 0);
    int maxSlow = 0;
    for (int i = 0; i < 60 * 40; ++i) {
        tw.frame();
        // Two counts are kept apart: the spawner's own, and the slow enemies found alive in the
        // scene. The second would expose a counter that had drifted.
        maxSlow = std::max(maxSlow, spawner->slowEnemiesCount());
        int alive = 0;
        for (eng::Transform* t : EntitiesParents::enemies()->children())
            if (AEnemy* e = t->sceneObject().getComponent<AEnemy>(); e && e->m_isSlow && !e->isDead()) ++alive;
        ASSERT_LE(alive, 3);
    }
    // Equality shows that the limit was really reached, and not merely never passed.
    EXPECT_EQ(maxSlow, 3);
    // A slow enemy's lane is never used again while it lives.
    std::map<int, int> slowLanes;
    // Nothing is killed in this test, so a slow enemy holds its lane to the end and no lane may
    // see a second slow release.
    for (const EnemyManager::Release& r : spawner->releases())
        if (r.type == 1) ++slowLanes[r.lane];
    for (auto [lane, n] : slowLanes) EXPECT_EQ(n, 1) << "lane " << lane;
    // An empty listener gives the fixture's destructor an id to remove.
    progressId = EnemyManager::OnProgress().add([](float, float) {});
}

TEST_F(SpawnerFixture, AQuickReleaseNeverTakesTheLaneOfTheOneBefore) {
    EnemyManager::OnProgress().remove(progressId);
    datas().setLevel(20);
    spawner->StartSpawning(player, 0);
    std::vector<EnemyManager::Release> all;
    int seen = 0;
    for (int i = 0; i < 60 * 60; ++i) {
        tw.frame();
        // At most one release a frame.
        if (spawner->enemiesSpawned() > seen) all.push_back(spawner->releases().back());
        seen = spawner->enemiesSpawned();
        // Clearing the field every frame leaves no enemy holding a lane, so what remains to
        // restrict the choice is the release before.
        for (eng::Transform* t : EntitiesParents::enemies()->children()) world().destroy(t->sceneObject());
    }
    // With few releases, finding no repeat would prove little.
    ASSERT_GT(all.size(), 60u);
    int quickRepeats = 0, slowRepeats = 0;
    // A repeat is charged to the pace of the later release, the one that chose the lane; pace 0 is
    // the quick one.
    for (size_t i = 1; i < all.size(); ++i)
        if (all[i].lane == all[i - 1].lane) (all[i].pace == 0 ? quickRepeats : slowRepeats)++;
    EXPECT_EQ(quickRepeats, 0);
    EXPECT_GT(slowRepeats, 0);  // the other paces may repeat a lane
    progressId = EnemyManager::OnProgress().add([](float, float) {});
}

TEST_F(SpawnerFixture, OnlyAnEnemyHoldingALaneFreesOne) {
    content->config.game.waveSettings.enemiesDifficulties = {EnemyDifficultyLevel{{{1, 1}}}};
    EnemyManager::OnProgress().remove(progressId);
    datas().setLevel(20);
    spawner->StartSpawning(player, 0);
    while (spawner->slowEnemiesCount() < 3) tw.frame();
    // Fast enemies dying do not count against the slow ones.
    for (int i = 0; i < 5; ++i) {
        // These enemies are made by the test and not by the spawner, and they hold no lane.
        AEnemy& fast = enemy();
        activate(fast);
        fast.setLife(0);
    }
    EXPECT_EQ(spawner->slowEnemiesCount(), 3);
    for (eng::Transform* t : EntitiesParents::enemies()->children())
        if (AEnemy* e = t->sceneObject().getComponent<AEnemy>(); e && e->m_isSlow && !e->isDead()) {
            // One slow death lowers the count from 3 to 2 within the call. No frame runs before
            // the check, so the spawner cannot refill the place.
            e->setLife(0);
            break;
        }
    EXPECT_EQ(spawner->slowEnemiesCount(), 2);
    progressId = EnemyManager::OnProgress().add([](float, float) {});
}

TEST_F(SpawnerFixture, StoppingEndsTheSequenceAtItsNextStep) {
    // Three seconds leave the stage in its early part, with waves and the boss still to come; the
    // 30 s after the stop must bring neither.
    runStage(0, 3);
    const int before = spawner->enemiesSpawned();
    spawner->StopSpawning();
    tw.advance(30);
    EXPECT_EQ(spawner->enemiesSpawned(), before);
    EXPECT_EQ(spawner->currentBoss(), nullptr);
}

}  // namespace
}  // namespace sw::testing
