#include "core/app.h"
#include "engine/testing/allocation_counter.h"
#include "tests/core/core_test_support.h"

namespace rs::testing {
namespace {

// A run's frames and its enemy deaths (drops, mission feed, power-up roll)
// allocate nothing once warmed up.
TEST_F(RunFixture, SteadyRunFramesAndEnemyDeathsAllocateNothing) {
    if (!eng::testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    events().onUIStartGame->Raise();
    // The roll still draws; a pickup it wins is a new object, like any spawn.
    LevelDefinition* def = &asset<LevelDefinition>("level01");
    ASSERT_EQ(config().GetLevelDefiniton(asset<IntVariable>("currentLevel").Value, false), def);
    def->powerupPool.clear();
    eng::SceneObject& o = tw.world().create("Enemy");
    EnemyScript& enemy = o.addComponent<EnemyScript>();
    tw.advance(2);  // past the delayed pause and the music change
    game().enemyManager->onEnemyDied(enemy);
    game().mapEntityManager->onChestDestroyed(enemy);
    tw.frames(10);

    const int runCoins = asset<IntVariable>("coinsRun").Value;
    eng::testing::AllocationScope scope;
    for (int i = 0; i < 60; ++i) {
        game().enemyManager->onEnemyDied(enemy);
        game().mapEntityManager->onChestDestroyed(enemy);
        tw.frame();
    }
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_GT(asset<IntVariable>("coinsRun").Value, runCoins);
}

}  // namespace
}  // namespace rs::testing
