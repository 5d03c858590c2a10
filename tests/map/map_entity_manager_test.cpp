/*
 * Drives the manager that drops barrels and chests on timers, using a level, a counter and a
 * config made from JSON and stub props that stand still. A test may edit the level first, then
 * calls build, which loads the assets and switches on a fully wired manager; the first frame
 * starts its spawn loops. From there tests either step the clock and count the children under the
 * two spawn parents, or spawn props directly and raise their callbacks by hand. The recorder notes
 * the order in which props are destroyed.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config.h"
#include "core/core_asset_types.h"
#include "core/int_variable.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/testing/test_world.h"
#include "map/map_entity_manager.h"

namespace rs {
namespace {

// Remembers when its object went, for the clearing order.
struct DestroyRecorder : eng::ComponentT<DestroyRecorder> {
    std::vector<std::string>* log = nullptr;
    void onDestroy() override {
        if (log) log->push_back(sceneObject().name());
    }
};

struct Entities : ::testing::Test {
    std::vector<std::string> destroyed;  // outlives the world, whose teardown still records
    eng::testing::TestWorld tw;
    MapEntityManager* manager = nullptr;
    // Equal ends leave nothing to chance: barrel waits last 2 seconds and chest waits 3, so tests
    // can name the times.
    eng::Json level = {{"startingLevel", 1},      {"enemies", {"x"}},
                       {"spawnBarrels", true},    {"barrelsSpawnTimeRange", {2, 2}},
                       {"spawnChests", true},     {"chestSpawnTimeRange", {3, 3}}};

    Entities() {
        registerCoreAssetTypes(tw.assets());
        for (const char* name : {"barrel", "chest"})
            tw.world().templates().registerBuilder(name, [this](eng::SceneObject& root, const eng::Json&) {
                root.addComponent<EnemyScript>().speed = 0;  // props ride the ground, which is not here
                root.addComponent<DestroyRecorder>().log = &destroyed;
            });
    }

    void build() {
        // Copied here, so changes to level after build have no effect.
        eng::Json def = level;
        def["type"] = "LevelDefinition";
        def["name"] = "level1";
        tw.assets().addJson(eng::Json::array({def,
                                              {{"type", "IntVariable"}, {"name", "currentLevel"}, {"DefaultValue", 1}},
                                              {{"type", "Config"},
                                               {"name", "config"},
                                               {"levelConfig", {{"levelDefinitions", {"level1"}}}}}}),
                            "test");
        tw.assets().finishLoading(&tw.prefs(), &tw.clock());
        eng::SceneObject& o = tw.world().create("MapEntityManager");
        // Off while the fields are filled in, so that the manager wakes with its config, prefabs
        // and parents in place.
        o.setActive(false);
        manager = &o.addComponent<MapEntityManager>();
        manager->config = tw.assets().get<Config>("config");
        manager->currentLevel = tw.assets().get<IntVariable>("currentLevel");
        manager->barrelPrefab = "barrel";
        manager->chestPrefab = "chest";
        manager->barrelSpawnParent = &tw.world().create("Barrels", &o.transform());
        manager->chestSpawnParent = &tw.world().create("Chests", &o.transform());
        o.setActive(true);
    }
    int barrels() const { return manager->barrelSpawnParent->transform().childCount(); }
    int chests() const { return manager->chestSpawnParent->transform().childCount(); }
    EnemyScript& lastChest() {
        eng::Transform& p = manager->chestSpawnParent->transform();
        // Needs at least one chest; with none the index would be -1.
        return *p.child(p.childCount() - 1).sceneObject().getComponent<EnemyScript>();
    }
    // Runs to `seconds` since the first frame.
    void runTo(float seconds) {
        while (tw.world().time().time < seconds - 1e-4f) tw.frame();
    }
};

TEST_F(Entities, CreatedOnTheirTimersOnlyWhileSpawning) {
    build();
    tw.frame();  // starts the loops; a reset manager is idle
    runTo(4.5f);
    EXPECT_EQ(barrels(), 0);
    EXPECT_EQ(chests(), 0);
    EXPECT_FALSE(manager->isSpawning);

    manager->StartSpawn();  // barrel waits end at 6, 8; chest waits at 6
    // Barrel waits end at 2, 4, 6 and 8 whether or not spawning is on; the start at 4.5 leaves 6
    // and 8. Chest waits end at 3 and 6, with the next at 9, so there is one chest.
    runTo(8.5f);
    EXPECT_EQ(barrels(), 2);
    EXPECT_EQ(chests(), 1);
    EXPECT_EQ(manager->barrelsSpawned, 2);
    EXPECT_EQ(manager->chestsSpawned, 1);
}

TEST_F(Entities, StoppingAndRestartingKeepsTheRunningWaits) {
    build();
    tw.frame();  // the loops start idle: the first waits end at 2
    // Comes after the loops' first look at the switch, so nothing is made at 0 and the first
    // barrel waits until 2.
    manager->StartSpawn();
    runTo(2.5f);
    ASSERT_EQ(barrels(), 1);
    manager->StopSpawn();
    runTo(4.5f);
    EXPECT_EQ(barrels(), 1) << "the wait ending at 4 found the spawning off";
    manager->StartSpawn();
    runTo(5.9f);
    EXPECT_EQ(barrels(), 1) << "no fresh wait starts on restart";
    runTo(6.1f);
    EXPECT_EQ(barrels(), 2) << "the next one comes when the running wait ends, at 6";
}

// A loop looks at the switch first and waits afterwards, so starting before the first frame gives
// one of each with no delay.
TEST_F(Entities, SpawningAlreadyOnWhenTheLoopsStartCreatesAtOnce) {
    build();
    manager->StartSpawn();
    tw.frame();
    EXPECT_EQ(barrels(), 1);
    EXPECT_EQ(chests(), 1);
}

TEST_F(Entities, ALevelWithoutChestsNeverShowsOneWhateverItsRange) {
    level["spawnChests"] = false;
    // No wait at all between chests: if spawnChests were ignored, they would pour out.
    level["chestSpawnTimeRange"] = {0, 0};
    build();
    manager->StartSpawn();
    tw.advance(20);
    EXPECT_EQ(chests(), 0);
    EXPECT_GT(barrels(), 0);
}

TEST_F(Entities, WaitsAndPlacesAreDrawnFromTheirRanges) {
    level["barrelsSpawnTimeRange"] = {8, 14};
    level["spawnChests"] = false;
    build();
    manager->spawnY = 9.5f;
    manager->StartSpawn();
    std::vector<float> times;
    int seen = 0;
    while (tw.world().time().time < 300) {
        tw.frame();
        // Handles several barrels in one frame; seen is also the index of the next new child,
        // which holds because barrels are not removed here.
        for (; seen < barrels(); ++seen) {
            times.push_back(tw.world().time().time);
            const eng::Vec3 p = manager->barrelSpawnParent->transform().child(seen).position();
            EXPECT_GE(p.x, -3.0f);
            EXPECT_LE(p.x, 3.0f);
            EXPECT_EQ(p.y, 9.5f);
            EXPECT_EQ(p.z, 0.0f);
        }
    }
    // Even if each wait were 14 seconds, 300 seconds would hold 22 barrels, the one at the start
    // included.
    ASSERT_GT(times.size(), 20u);
    float shortest = 100, longest = 0;
    for (size_t i = 2; i < times.size(); ++i) {
        const float gap = times[i] - times[i - 1];
        shortest = std::min(shortest, gap);
        longest = std::max(longest, gap);
    }
    EXPECT_GE(shortest, 8 - 1e-3f);
    // A barrel appears on the first frame after its wait ends, so a gap may run up to one frame of
    // 1/60 second over.
    EXPECT_LE(longest, 14 + 1.0f / 60 + 1e-3f);
    EXPECT_LT(shortest, 9.5f);
    EXPECT_GT(longest, 12.5f);
}

TEST_F(Entities, ScrollingOutRemovesAndOnlyABrokenChestIsReported) {
    build();
    std::vector<EnemyScript*> reported;
    manager->onChestDestroyed += [&](EnemyScript& e) { reported.push_back(&e); };
    manager->SpawnChest();
    manager->SpawnChest();
    EnemyScript* barrel = manager->SpawnBarrel();
    ASSERT_NE(barrel, nullptr);
    ASSERT_EQ(chests(), 2);
    EnemyScript& first = *manager->chestSpawnParent->transform().child(0).sceneObject().getComponent<EnemyScript>();
    EnemyScript& second = lastChest();

    // The callbacks are called directly, with the prop itself as argument, in place of real
    // scrolling or damage.
    first.OnReachedEndAction(first);  // left unopened
    barrel->OnDeathAction(*barrel);   // a barrel's death tells nobody
    second.OnDeathAction(second);
    EXPECT_EQ(reported, (std::vector<EnemyScript*>{&second}));
    EXPECT_EQ(manager->chestsDestroyed, 1);
    EXPECT_EQ(manager->barrelsDestroyed, 1);
    EXPECT_TRUE(first.sceneObject().isPendingDestroy());
    EXPECT_FALSE(second.sceneObject().isPendingDestroy()) << "a broken chest goes by its own death";
    barrel->OnReachedEndAction(*barrel);
    EXPECT_TRUE(barrel->sceneObject().isPendingDestroy());
    // Pending objects leave in the next frame: the first chest and the barrel go, the broken chest
    // is still there.
    tw.frame();
    EXPECT_EQ(chests(), 1);
    EXPECT_EQ(barrels(), 0);
}

TEST_F(Entities, ABarrelOnRequestStandsWhereItIsAsked) {
    build();
    EnemyScript* barrel = manager->SpawnBarrel(1.25f, 4);
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(barrel->transform().position(), (eng::Vec3{1.25f, 4, 0}));
    EXPECT_EQ(barrel->sceneObject().parentObject(), manager->barrelSpawnParent.get());
    manager->barrelPrefab = "noSuchTemplate";
    EXPECT_EQ(manager->SpawnBarrel(0, 0), nullptr);
    EXPECT_EQ(barrels(), 1);
}

TEST_F(Entities, ClearAllDestroysEveryBarrelAndChestLastFirst) {
    build();
    manager->SpawnBarrel(0, 0)->sceneObject().setName("b1");
    manager->SpawnBarrel(0, 0)->sceneObject().setName("b2");
    manager->SpawnChest();
    lastChest().sceneObject().setName("c1");
    manager->ClearAll();
    tw.frame();
    // Barrels go before chests, and within each kind the newest goes first.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"b2", "b1", "c1"}));
    EXPECT_EQ(barrels() + chests(), 0);
}

TEST_F(Entities, ResetStopsSpawningAndReloadsTheLevel) {
    build();
    manager->StartSpawn();
    EXPECT_NE(manager->currentLevelDef, nullptr);
    // Emptied by hand so that a non-null value afterwards can only come from ResetState.
    manager->currentLevelDef = nullptr;
    manager->ResetState();
    EXPECT_FALSE(manager->isSpawning);
    ASSERT_NE(manager->currentLevelDef, nullptr);
    EXPECT_EQ(manager->currentLevelDef->name(), "level1");
}

}  // namespace
}  // namespace rs
