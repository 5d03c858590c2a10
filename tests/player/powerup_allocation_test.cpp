#include "enemies/new_enemy_manager.h"
#include "engine/testing/allocation_counter.h"
#include "player/powerups/magnet_powerup_script.h"
#include "tests/player/powerup_test_support.h"

namespace rs::testing {
namespace {

// Running power-ups, their timer rows, a throbbing pickup under a magnet and
// the drop rolls allocate nothing frame to frame.
TEST_F(PowerupRun, RunningPowerUpsTimersPickupsAndRollsAllocateNothing) {
    if (!eng::testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    start();
    holdFinger();
    for (const char* name : {"powerupShield", "powerupGold", "powerupFrost", "powerupMagnet"})
        pm().ActivatePowerup(kind(name));
    dropped(kind("powerupExtraLines"), {0, 3, 0});
    tw.world().create("Magnet").addComponent<MagnetPowerupScript>();
    level().powerupPool.clear();  // rolls draw, but a pickup would be a new object
    EnemyScript& enemy = enemyAt({0, 6, 0});
    tw.advance(2);  // past the music change of the start
    tw.world().findFirst<NewEnemyManager>()->StopSpawn();  // a new enemy is a new object

    eng::testing::AllocationScope scope;
    for (int i = 0; i < 60; ++i) {
        pm().OnEnemyDeathPowerupSpawn(enemy);
        tw.frame();
    }
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_EQ(timerList().powerupScripts.size(), 4u);
    EXPECT_TRUE(kind("powerupShield").active());
}

}  // namespace
}  // namespace rs::testing
