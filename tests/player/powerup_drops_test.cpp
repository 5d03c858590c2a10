// Drop rolls, boss drops, the pickups on the ground, clearing and the magnet.
#include <vector>

#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/random.h"
#include "map/parents.h"
#include "player/powerups/magnet_powerup_script.h"
#include "tests/player/powerup_test_support.h"

namespace rs::testing {
namespace {

// The first gameplay draw after this seed is exactly 0.
constexpr uint64_t kSeedDrawingZero = 769180;

// The tests follow a pickup from the roll that creates it to the point where it is taken, lost,
// cleared or pulled in. A death is rolled against the level's chance and picks from the level's
// pool, while a boss drop skips the roll; both add to the manager's list of spawned pickups. The
// running counters are kept apart from that list and don't fall when it is cleared. Collisions and
// destruction need frames to run, so objects that may vanish are watched through references.
TEST(PowerupDropRoll, ADrawEqualToTheChanceWinsAtBothEndsOfTheRange) {
    struct Case {
        float draw, chance;
        bool wins;
    };
    // The draw wins when it is at most the chance. So 0 against 0 wins, 0.000001 against 0 loses,
    // and 0 against -0.1 loses as well.
    const Case cases[] = {
        {0, 0, true},         {1e-6f, 0, false},   {1, 1, true},    {0.999f, 1, true},
        {0.3f, 0.3f, true},   {0.30001f, 0.3f, false}, {0, -0.1f, false}, {1, 0.999f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PowerUpManager::DropRollWins(c.draw, c.chance), c.wins) << c.draw << " vs " << c.chance;
}

TEST_F(PowerupRun, AChanceOfZeroStillDropsWhenTheDrawIsExactlyZero) {
    level().enemyPowerupDropChance = 0;
    eng::Random& gameplay = tw.world().random().gameplay;
    gameplay.seed(kSeedDrawingZero);
    // The look ahead uses a copy of the generator. Drawing from the original would use up the 0
    // that the drop roll is meant to get.
    eng::Random peek = gameplay;
    ASSERT_EQ(peek.value(), 0.0f);
    pm().OnEnemyDeathPowerupSpawn(enemyAt({1, 7, 0}));
    EXPECT_EQ(pm().pickupsSpawned, 1);
    // Any other draw loses against 0.
    pm().OnEnemyDeathPowerupSpawn(enemyAt({1, 7, 0}));
    EXPECT_EQ(pm().pickupsSpawned, 1);
}

TEST_F(PowerupRun, ASureDropLeavesAPickupOfThePoolWhereTheEnemyDiedOnTheScrollingGround) {
    level().enemyPowerupDropChance = 1;
    // With a chance of 1 and a single kind in the pool, neither the roll nor the pick leaves the
    // result to luck.
    level().powerupPool = {&kind("powerupFrost")};
    pm().OnEnemyDeathPowerupSpawn(enemyAt({1.5f, 7, 0}));
    ASSERT_EQ(pm().spawnedPowerups.size(), 1u);
    PowerUpScript& pickup = *pm().spawnedPowerups[0];
    EXPECT_EQ(pickup.powerUpData, &kind("powerupFrost"));
    // The pickup hangs under the parent of the moving entities, which carries it along with the
    // ground.
    EXPECT_EQ(pickup.transform().parent(), Parents::instance->movableEntities);
    EXPECT_FLOAT_EQ(pickup.transform().position().x, 1.5f);
    EXPECT_FLOAT_EQ(pickup.transform().position().y, 7);
    ASSERT_TRUE(pickup.sprite);
    EXPECT_EQ(pickup.sprite->sprite(), eng::SpriteLibrary::shared().find("powerup_frost")) << "the kind's look";
}

TEST_F(PowerupRun, NoDropForBossesForbiddenEnemiesACompletedLevelOrAnEmptyPool) {
    level().enemyPowerupDropChance = 1;
    struct Case {
        const char* what;
        bool boss, canDrop, allowed, emptyPool;
    };
    const Case cases[] = {
        {"boss", true, true, true, false},
        {"enemy that drops nothing", false, false, true, false},
        {"level completed", false, true, false, false},
        {"empty pool", false, true, true, true},
    };
    // The pool is copied, because the loop below overwrites the level's own and has to restore it
    // for each case that isn't empty.
    const std::vector<PowerUpData*> pool = level().powerupPool;
    for (const Case& c : cases) {
        level().powerupPool = c.emptyPool ? std::vector<PowerUpData*>{} : pool;
        game().isGameCompleted = !c.allowed;
        EnemyScript& e = enemyAt({0, 7, 0}, c.boss);
        e.canDropPowerup = c.canDrop;
        // The chance is 1, so the roll can't be what prevents a drop; only the rule named by the
        // case can.
        pm().OnEnemyDeathPowerupSpawn(e);
        EXPECT_TRUE(pm().spawnedPowerups.empty()) << c.what;
        pm().OnBossPowerupSpawn(0, 5);
        // The boss drop ignores the dead enemy's flags and is held back only by a completed level
        // or an empty pool, so the first two cases leave one pickup each.
        EXPECT_EQ(pm().spawnedPowerups.size(), c.allowed && !c.emptyPool ? 1u : 0u) << c.what << " (boss drop)";
        // The list is emptied so that the next case starts from none. pickupsSpawned keeps its
        // total, which gives the 2 checked at the end.
        pm().ClearSpawnedPowerups();
    }
    EXPECT_EQ(pm().pickupsSpawned, 2) << "the boss drops of the two cases that allow them";
}

TEST_F(PowerupRun, PoolPicksAreUniformAndSeeded) {
    level().enemyPowerupDropChance = 1;
    const std::vector<PowerUpData*>& pool = level().powerupPool;
    ASSERT_GE(pool.size(), 2u);
    std::vector<int> seen(pool.size(), 0);
    for (int i = 0; i < 400; ++i) {
        pm().OnBossPowerupSpawn(0, 5);
        // The newest pickup is the last entry; nothing is cleared during the loop, so the list
        // grows with each drop.
        PowerUpData* p = pm().spawnedPowerups.back()->powerUpData;
        for (size_t k = 0; k < pool.size(); ++k)
            if (pool[k] == p) ++seen[k];
    }
    // Each kind must come up more than half as often as an even share. For a pool of 8 the share
    // is 400 / 8 = 50, so every count has to be above 25.
    for (size_t k = 0; k < pool.size(); ++k) EXPECT_GT(seen[k], 400 / int(pool.size()) / 2) << pool[k]->name();
}

TEST_F(PowerupRun, TheHeroTakesAPickupOnceAndTheBottomEdgeRemovesItUntaken) {
    PowerUpData& gold = kind("powerupGold");
    // The hero and the bottom edge both touch this one in the same step.
    PowerUpScript& taken = dropped(gold, {0, 2, 0});
    toucher("Player", {0, 2, 0});
    toucher("EnemyDestroyer", {0, 2.2f, 0}, 0.5f);
    PowerUpScript& lost = dropped(kind("powerupShield"), {2.5f, -6, 0});
    toucher("EnemyDestroyer", {2.5f, -6, 0});
    // Both pickups are destroyed during the frames below, after which the plain references taken
    // and lost must not be used.
    eng::Ref<PowerUpScript> takenRef(&taken), lostRef(&lost);
    int destroyedNotices = 0;
    taken.OnDestroy += [&](PowerUpScript&) { ++destroyedNotices; };
    lost.OnDestroy += [&](PowerUpScript&) { ++destroyedNotices; };
    tw.frames(3);
    EXPECT_TRUE(gold.active());
    EXPECT_FALSE(kind("powerupShield").active());
    EXPECT_EQ(pm().pickupsTaken, 1);
    // Each pickup gives one notice. A second one for the pickup touched from two sides would bring
    // the sum to 3.
    EXPECT_EQ(destroyedNotices, 2);
    EXPECT_TRUE(pm().spawnedPowerups.empty());
    EXPECT_FALSE(takenRef);
    EXPECT_FALSE(lostRef);
    EXPECT_EQ(log.count("onPowerupActivated"), 1);
}

TEST_F(PowerupRun, APickupThrobsItsSpriteButNotItsTrigger) {
    PowerUpScript& pickup = dropped(kind("powerupMagnet"));
    float largest = 1;
    for (int i = 0; i < 30; ++i) {
        tw.frame();
        // The largest scale over 30 frames is kept, since the frame on which the throb peaks isn't
        // known in advance.
        largest = std::max(largest, pickup.sprite->transform().localScale().x);
    }
    EXPECT_NEAR(largest, PowerUpScript::kThrobScale, 0.01f);
    // Only the sprite's own object is scaled. The pickup's root stays at 1, so the area that can
    // be touched doesn't pulse with the picture.
    EXPECT_FLOAT_EQ(pickup.transform().localScale().x, 1);
}

TEST_F(PowerupRun, ClearingDestroysEveryPickupThatIsLeft) {
    std::vector<eng::Ref<PowerUpScript>> refs;
    for (float x : {-1.0f, 0.0f, 1.0f}) refs.emplace_back(&dropped(kind("powerupGold"), {x, 3, 0}));
    // The destroyed pickup leaves an entry behind that the clearing has to cope with along with
    // the two living ones.
    tw.world().destroy(refs[1]->sceneObject());  // one went on its own already
    pm().ClearSpawnedPowerups();
    EXPECT_TRUE(pm().spawnedPowerups.empty());
    // The list is empty as soon as the call returns, but the objects themselves go only when the
    // frame runs.
    tw.frame();
    for (const auto& r : refs) EXPECT_FALSE(r);
    pm().ClearSpawnedPowerups();  // nothing left: harmless
    // The run's reset clears them too.
    dropped(kind("powerupGold"));
    events().onUIRequestReset->Raise();
    EXPECT_TRUE(pm().spawnedPowerups.empty());
}

TEST_F(PowerupRun, TheMagnetPullsNearPickupsHarderTheCloserAndNeverPastItself) {
    // The ground holds still, so only the magnet moves the pickups.
    game().mapManager->Stop();
    // The ground takes a moment to come to rest. Any scrolling left over would be added to the
    // steps measured below.
    tw.advance(1.1f);
    ASSERT_EQ(game().mapManager->GetScrollSpeed(), 0);
    eng::SceneObject& hero = tw.world().create("Magnet");
    hero.transform().setPosition({0, -2, 0});
    MagnetPowerupScript& magnet = hero.addComponent<MagnetPowerupScript>();
    PowerUpScript& near = dropped(kind("powerupGold"), {0, 0, 0});   // 2 away
    PowerUpScript& mid = dropped(kind("powerupGold"), {4, -2, 0});   // 4 away
    PowerUpScript& far = dropped(kind("powerupGold"), {0, 4, 0});    // 6 away: out of reach
    const float dt = eng::testing::TestWorld::kFrame;
    const eng::Vec3 far0 = far.transform().position();
    const eng::Vec3 near0 = near.transform().position(), mid0 = mid.transform().position();
    tw.frame();
    const float nearStep = near0.y - near.transform().position().y;
    const float midStep = mid0.x - mid.transform().position().x;
    // The pull falls in a straight line from full speed at the magnet to nothing at the radius.
    // With a radius of 5, say, a pickup 2 away moves at 1 - 2/5 = 0.6 of the speed and one 4 away
    // at 0.2.
    EXPECT_NEAR(nearStep, (1 - 2 / magnet.workingRadius) * magnet.attractionSpeed * dt, 1e-3f);
    EXPECT_NEAR(midStep, (1 - 4 / magnet.workingRadius) * magnet.attractionSpeed * dt, 1e-3f);
    EXPECT_FLOAT_EQ(mid.transform().position().y, -2) << "straight at the magnet";
    // Out of reach means no movement at all, so the position is compared exactly and without a
    // tolerance.
    EXPECT_EQ(far.transform().position().x, far0.x);
    EXPECT_EQ(far.transform().position().y, far0.y);
    // Over these frames the near pickup arrives and then stays, so a step that isn't limited to
    // the remaining distance would show as a swing past -2.
    tw.frames(120);
    EXPECT_NEAR(near.transform().position().y, -2, 1e-4f);
    EXPECT_GE(near.transform().position().y, -2 - 1e-4f) << "it stops at the magnet";
}

}  // namespace
}  // namespace rs::testing
