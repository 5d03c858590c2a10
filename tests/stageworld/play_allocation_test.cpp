// Steady frames of a run allocate nothing once the pools are warm: the
// player's volleys and their bursts, enemy shots fired and leaving the
// field, hits on enemies, the ground scrolling and recycling its tiles.
#include <gtest/gtest.h>

#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/testing/allocation_counter.h"
#include "stageworld/common/entities_parents.h"
#include "stageworld/enemies/enemy_kinds.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/main_scene_manager.h"
#include "stageworld/shots/shot_pools.h"
#include "stageworld/spawn/enemy_manager.h"
#include "tests/stageworld/play_scene_support.h"

namespace sw::testing {
namespace {

using PlayAllocation = PlaySceneFixture;

TEST_F(PlayAllocation, SteadyRunFramesAllocateNothing) {
    if (!eng::testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    ASSERT_TRUE(boot());
    play();
    spawner().StopSpawning();
    Player& p = player();
    p.transform().setPosition({-2.4f, -3, 0});
    // A tough target in the player's line, and two archers firing down well aside.
    auto place = [&](const char* name, eng::Vec3 at, float life) {
        eng::SceneObject& o = world().instantiate(*world().templates().get(name), at, eng::Quat{}, EntitiesParents::enemies());
        AEnemy& e = *o.getComponent<AEnemy>();
        e.m_speed = 0;
        e.m_invicibilityDistance = 100;
        e.m_baseLife = life;
        e.m_powerUpLootChance = 0;
        e.SetTarget(&p);
        return &e;
    };
    place("sw_enemy_brute", {-2.4f, 2.5f, 0}, 1e9f);
    place("sw_enemy_archer", {1.5f, 3, 0}, 1e9f);
    place("sw_enemy_archer", {2.6f, 3, 0}, 1e9f);
    fingerDown({0.3f, 0.7f});
    float x = 0.3f;
    auto wiggle = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            x = x > 0.3f ? 0.29f : 0.31f;
            fingerMove({x, 0.7f});
            tw.frame();
        }
    };
    wiggle(60 * 8);  // pools and lists reach their size
    const int shotsBefore = p.shotsFired();
    const int enemyShotsBefore = ShotPools::instance()->made();
    eng::testing::AllocationScope scope;
    wiggle(60 * 5);
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_GT(p.shotsFired(), shotsBefore + 20);
    EXPECT_GT(ShotPools::instance()->made(), 0);
    EXPECT_EQ(ShotPools::instance()->made(), enemyShotsBefore);  // fired again from the pool
    EXPECT_FALSE(p.isDead());
}

}  // namespace
}  // namespace sw::testing
