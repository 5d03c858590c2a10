/*
 * Checks the rules of the level, coin and hero data, first on small made-up assets and then on the
 * shipped files. The fixture tests build assets from JSON that refer to each other by name, and
 * call finish() before reading anything through them. Several then change a field on the live
 * object and ask again, which shows that answers are worked out on each call. The last test needs
 * none of this setup: it loads the real data into a fresh world and walks the level list.
 */
#include <string>
#include <vector>

#include "core/add_formula.h"
#include "core/app.h"
#include "core/assets.h"
#include "core/config.h"
#include "core/level_definition.h"
#include "tests/core/core_test_support.h"

namespace rs::testing {
namespace {

using eng::Json;

// config is null until declare() has run, so a test must call that before lookup().
struct Configs : AssetFixture {
    Config* config = nullptr;

    // Makes the level definitions first, then the config that may name some of them, then finishes
    // the set. Any further asset a config refers to, such as an upgrade, has to be made before
    // this call.
    void declare(Json levelConfig, Json balance = Json::object()) {
        // The starting levels leave gaps, so levels 2 to 4 and 6 to 9 have no definition of their
        // own and must fall back to a lower one.
        for (auto [name, start] : std::vector<std::pair<const char*, int>>{{"l1", 1}, {"l5", 5}, {"l10", 10}})
            make<LevelDefinition>(name, {{"type", "LevelDefinition"}, {"startingLevel", start}});
        make<LevelDefinition>("override", {{"type", "LevelDefinition"}, {"startingLevel", 3}});
        make<LevelDefinition>("infinite", {{"type", "LevelDefinition"}, {"isInfiniteLevel", true}});
        make<LevelDefinition>("boss", {{"type", "LevelDefinition"}, {"isBossLevel", true}, {"numberOfWaves", 4}});
        config = &make<Config>("config", {{"type", "Config"}, {"levelConfig", std::move(levelConfig)},
                                          {"balance", std::move(balance)}});
        finish();
    }
    // A missing definition becomes the word "none", so tests can compare plain text without
    // handling a null pointer.
    const std::string lookup(int level, bool skipOverride = false) {
        const LevelDefinition* d = config->GetLevelDefiniton(level, skipOverride);
        return d ? d->name() : "none";
    }
};

TEST_F(Configs, LevelLookupTakesTheLastDefinitionStartingAtOrBelowTheLevel) {
    declare({{"levelDefinitions", {"l1", "l5", "l10"}}, {"infiniteLevelDefinition", "infinite"}});
    struct Case {
        int level;
        const char* def;
    };
    // Level 4 gives l1 because l5 starts above it, 5 switches exactly on the boundary, and 99
    // keeps the last definition. Level 0 lies below the first start and finds nothing.
    for (Case c : std::vector<Case>{{0, "none"}, {1, "l1"}, {4, "l1"}, {5, "l5"}, {9, "l5"}, {10, "l10"}, {99, "l10"}})
        EXPECT_EQ(lookup(c.level), c.def) << c.level;
}

TEST_F(Configs, TheOverrideWinsUnlessSkippedAndAnInfiniteRunWinsOverBoth) {
    declare({{"levelDefinitions", {"l1", "l5", "l10"}},
             {"levelOverride", "override"},
             {"infiniteLevelDefinition", "infinite"}});
    // The override starts at level 3 yet is returned for level 1, so its own starting level plays
    // no part.
    EXPECT_EQ(lookup(1), "override");
    EXPECT_EQ(lookup(99), "override");
    EXPECT_EQ(lookup(7, true), "l5");

    // The infinite flag lives on App, which the config reaches through App::instance. The lookups
    // above run before this test adds one.
    eng::SceneObject& o = tw.world().create("App");
    App& app = o.addComponent<App>();
    ASSERT_EQ(App::instance.get(), &app);
    app.currentSessionInfinite = true;
    EXPECT_EQ(lookup(1), "infinite");
    // Skipping the override does not skip the infinite definition, so this flag is decided before
    // the other two.
    EXPECT_EQ(lookup(50, true), "infinite");
    app.currentSessionInfinite = false;
    EXPECT_EQ(lookup(50, true), "l10");
}

// Here levels are counted, not looked up by start: three definitions make 3 the last level, even
// though the third starts at 10. Anything past the count is also reported as last, but HasLevel()
// denies it.
TEST_F(Configs, LastLevelAndHasLevelCountTheDefinitions) {
    declare({{"levelDefinitions", {"l1", "l5", "l10"}}});
    EXPECT_FALSE(config->IsLastLevel(2));
    EXPECT_TRUE(config->IsLastLevel(3));
    EXPECT_TRUE(config->IsLastLevel(4));
    EXPECT_TRUE(config->HasLevel(3));
    EXPECT_FALSE(config->HasLevel(4));
}

TEST_F(Configs, DefaultsOfANewAssetAndTheBossWaveRule) {
    // An empty config and definitions with few fields leave the rest to the classes, so these are
    // the values an asset gets when its JSON is silent.
    declare(Json::object());
    EXPECT_EQ(config->energyConfig.energyCostPerRun, 5);
    EXPECT_FLOAT_EQ(config->timeToFinishLvlAfterEnemiesDead, 3);
    EXPECT_EQ(config->tutorialConfig.LevelShowBtnInfinite, 50);
    EXPECT_EQ(config->revivesPerRun, 3);
    EXPECT_FLOAT_EQ(config->levelConfig.delayBetweenEnemies.y, 2);
    EXPECT_FLOAT_EQ(config->balance.enemyCoinDropMul, 0);
    auto* l1 = tw.assets().get<LevelDefinition>("l1");
    EXPECT_EQ(l1->baseHealth, 2);
    EXPECT_FLOAT_EQ(l1->enemyPowerupDropChance, 0.3f);
    // The boss definition asked for 4 waves and ends with 1: a boss level is held to a single wave
    // whatever its data says.
    EXPECT_EQ(tw.assets().get<LevelDefinition>("boss")->numberOfWaves, 1);
}

TEST_F(Configs, CoinBalanceAccumulatesTheCoinUpgradesTableAtItsLevel) {
    make<AddFormula>("plus2", {{"type", "AddFormula"}, {"value", 2}});
    // The base of 4 plus 2 for each of levels 1 to 3 makes 10. The multipliers then give 10 × 1.5
    // = 15 for an enemy and 10 × 5 = 50 for a chest.
    make<FormulaRangeCollection>("coinTable", {{"type", "FormulaRangeCollection"},
                                               {"baseValue", 4},
                                               {"ranges", Json::array({{{"min", 1}, {"max", 100}, {"value", "plus2"}}})}});
    make<UpgradeData>("coinUpgrade", {{"type", "UpgradeData"}, {"defaultLevel", 3}, {"valueFormulas", "coinTable"}});
    declare(Json::object(), {{"coinValueUprade", "coinUpgrade"}, {"enemyCoinDropMul", 1.5}, {"chestCoinDropMul", 5}});
    EXPECT_FLOAT_EQ(config->balance.GetCoinValue(), 10);
    EXPECT_FLOAT_EQ(config->balance.GetEnemyDrop(), 15);
    EXPECT_FLOAT_EQ(config->balance.GetChestDrop(), 50);
    // Without an upgrade a coin is worth 1 and not 0, so the drop multipliers still have something
    // to work on.
    config->balance.coinValueUprade = nullptr;
    EXPECT_FLOAT_EQ(config->balance.GetCoinValue(), 1);
}

TEST_F(Configs, TheForceSwitchUnlocksEveryHeroWhateverTheFields) {
    auto& heroes = make<Assets>("heroes", {{"type", "Assets"},
                                           {"forceCharactersUnlocked", true},
                                           {"characters", Json::array({{{"vikingName", "A"},
                                                                        {"unlockedFromStart", true},
                                                                        {"isAd", true},
                                                                        {"unlockLevel", 9}}})}});
    finish();
    const Assets::Characters& c = heroes.characters[0];
    // While the switch is on, the accessors ignore the fields, here true, true and 9, and answer
    // false, false and 1.
    EXPECT_FALSE(c.unlockedFromStart());
    EXPECT_FALSE(c.isAd());
    EXPECT_EQ(c.unlockLevel(), 1);
    // Once the switch is off and OnValidate() has run, the fields' own values come back, so
    // forcing must not overwrite them. The reference c is still in use, so the character list must
    // also stay in place.
    heroes.forceCharactersUnlocked = false;
    heroes.OnValidate();
    EXPECT_TRUE(c.unlockedFromStart());
    EXPECT_TRUE(c.isAd());
    EXPECT_EQ(c.unlockLevel(), 9);
}

// The shipped data: loads cleanly and keeps the rules the code relies on.
TEST(ShippedData, LoadsWithoutErrorsAndHoldsAPlayableGame) {
    eng::testing::TestWorld tw;
    // The capture has to exist before loading, or errors logged by the loader would not be
    // counted.
    eng::LogCapture log;
    ASSERT_TRUE(loadCoreData(tw.assets(), dataDir(), &tw.prefs(), &tw.clock()));
    EXPECT_EQ(log.count(eng::LogLevel::Error), 0u);
    const Config* config = tw.assets().get<Config>("config");
    ASSERT_NE(config, nullptr);
    const auto& defs = config->levelConfig.levelDefinitions;
    ASSERT_FALSE(defs.empty());
    EXPECT_EQ(defs.front()->startingLevel, 1);  // no level in use below every definition
    for (size_t i = 0; i < defs.size(); ++i) {
        // With one definition per level, the number of definitions equals the highest level. That
        // makes the counting in HasLevel() and IsLastLevel() agree with lookup by starting level.
        EXPECT_EQ(defs[i]->startingLevel, static_cast<int>(i) + 1) << "one definition per level";
        EXPECT_FALSE(defs[i]->enemies.empty()) << defs[i]->name();
        EXPECT_NE(defs[i]->biome, nullptr) << defs[i]->name();
        EXPECT_GT(defs[i]->enemiesPerWave.x, 0) << defs[i]->name();
        EXPECT_GT(defs[i]->timeBetweenWaves.x, 0) << defs[i]->name();
        // Spawn times are only required where the level uses them, so a level without chests may
        // leave the range at zero.
        if (defs[i]->spawnChests) {
            EXPECT_GT(defs[i]->chestSpawnTimeRange.x, 0) << defs[i]->name();
        }
        if (defs[i]->spawnBarrels) {
            EXPECT_GT(defs[i]->barrelsSpawnTimeRange.x, 0) << defs[i]->name();
        }
    }
    EXPECT_GE(static_cast<int>(defs.size()), config->tutorialConfig.LevelShowBtnInfinite)
        << "the infinite mode must be reachable";
    const LevelDefinition* inf = config->levelConfig.infiniteLevelDefinition;
    ASSERT_NE(inf, nullptr);
    EXPECT_TRUE(inf->isInfiniteLevel);
    // This stops the test on null, because the next line calls through the pointer.
    ASSERT_NE(inf->baseHealthFormula, nullptr);
    EXPECT_GT(inf->baseHealthFormula->GetValueAccumulative(0), 0);
    EXPECT_FALSE(inf->infiniteEnemyPool.empty());
    EXPECT_GT(config->balance.enemyCoinDropMul, 0);
    EXPECT_GT(config->balance.bossCoinDropMul, 0);
    EXPECT_GE(config->balance.GetChestDrop(), 1);
    const Assets* heroes = tw.assets().get<Assets>("heroes");
    ASSERT_NE(heroes, nullptr);
    EXPECT_EQ(heroes->characters.size(), 10u);
    EXPECT_TRUE(heroes->characters.front().unlockedFromStart());
}

}  // namespace
}  // namespace rs::testing
