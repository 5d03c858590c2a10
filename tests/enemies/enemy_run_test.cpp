// Enemies in the shipped run scene: health from the level's base health and
// the tuning, the infinite mode's waves, and a level played to its end by
// killing what comes (as the hero's shots do), with its coins and its win.
#include <vector>

#include "core/app.h"
#include "enemies/enemy_script.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/shooting_enemy.h"
#include "enemies/telegraphed_enemy.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/template_library.h"
#include "engine/testing/allocation_counter.h"
#include "tests/core/run_test_support.h"

namespace rs::testing {
namespace {

// Puts enemies into the full run scene and checks what only shows with real levels, tuning and
// templates. spawn() creates one enemy through the director, as the director computes health from
// the current level or wave, and live() lists those still to be killed. A level, mode or tuning
// value therefore has to be set before the spawn that should feel it. Two cases also start the run
// itself and step it frame by frame.
struct EnemyRun : Run {
    NewEnemyManager& director() { return *game().enemyManager; }
    EnemyScript& spawn(const char* kind) {
        EnemyScript* e = director().SpawnNormalEnemy(tw.world().templates().get(kind));
        // A reference cannot express failure, so an unknown kind ends the test with its name
        // instead of a null access.
        if (!e) throw std::runtime_error(std::string("no enemy template ") + kind);
        return *e;
    }
    // Skips the dead, which stay under the parent for a while after their death. The list is built
    // anew on each call, so killing enemies while walking through it does not disturb the loop.
    std::vector<EnemyScript*> live() {
        std::vector<EnemyScript*> out;
        for (eng::Transform* c : director().enemySpawnParent->transform().children())
            if (EnemyScript* e = c->sceneObject().getComponent<EnemyScript>(); e && !e->isDead) out.push_back(e);
        return out;
    }
};

TEST_F(EnemyRun, HealthIsTheKindsShareOfTheLevelsBaseHealthTimesTheTuning) {
    struct Case {
        int level;
        const char* kind;
        float lifeMul;
        float baseHealth;  // the level's
    };
    const Case cases[] = {
        {1, "Draugr", 1, 2}, {1, "Barbarian", 1, 2}, {13, "Dvergar", 1, 5}, {13, "Bug", 2, 5}, {40, "Harri", 0.5f, 28},
    };
    GameTuneData& tune = asset<GameTuneData>("gameTune");
    for (const Case& c : cases) {
        playLevel(c.level);
        tune.enemyLifePointsMul->cachedValue = c.lifeMul;
        EnemyScript& e = spawn(c.kind);
        EXPECT_GT(e.baseHealthRatio, 1) << c.kind << ": a kind's share is authored in shots, not in base healths";
        EXPECT_FLOAT_EQ(e.maxHealth, c.baseHealth * e.baseHealthRatio * c.lifeMul) << c.kind << " on level " << c.level;
        EXPECT_FLOAT_EQ(e.health, e.maxHealth) << "full from the start";
    }
    tune.enemyLifePointsMul->cachedValue = 1;
}

TEST_F(EnemyRun, InTheInfiniteModeEachEnemyKeepsTheHealthOfItsWave) {
    app().currentSessionInfinite = true;
    const FormulaRangeCollection* formula = config().levelConfig.infiniteLevelDefinition->baseHealthFormula;
    ASSERT_NE(formula, nullptr);
    director().wavesDone = 0;
    EnemyScript& early = spawn("Draugr");
    const float ratio = early.baseHealthRatio;
    EXPECT_FLOAT_EQ(early.maxHealth, ratio * formula->GetValueAccumulative(1));
    // The formula is asked for the wave now running, one more than those done: 0 done reads wave
    // 1, 7 done reads wave 8.
    director().wavesDone = 7;
    EnemyScript& late = spawn("Draugr");
    EXPECT_FLOAT_EQ(late.maxHealth, ratio * formula->GetValueAccumulative(8));
    EXPECT_GT(late.maxHealth, early.maxHealth) << "the infinite mode grows harder wave by wave";
    EXPECT_FLOAT_EQ(early.maxHealth, ratio * formula->GetValueAccumulative(1)) << "created with its wave's health";
}

TEST_F(EnemyRun, KillingWhatComesWinsTheLevelWithRunCoinsAndAKillForEachDeath) {
    playLevel(2);
    holdFinger();
    start();
    const int coinsBefore = value("coinsRun").Value;
    int completed = 0;
    game().onLevelCompleted += [&] { ++completed; };
    std::vector<std::string> kinds;
    director().onEnemyDied += [&](EnemyScript& e) { kinds.push_back(e.sceneObject().name()); };
    // At most 90 s of play. The loop ends at the completion, and the limit turns a level that
    // cannot finish into a failed check instead of a hang.
    for (int frame = 0; frame < 90 * 60 && !completed; ++frame) {
        // The hero's shots: ordinary damage, refused until an enemy is inside the view.
        for (EnemyScript* e : live()) e->TakeDamage(e->maxHealth);
        tw.frame();
    }
    ASSERT_EQ(completed, 1) << "the last wave cleared completes the level";
    const int perWave = static_cast<int>(config().GetLevelDefiniton(2, false)->enemiesPerWave.x);
    EXPECT_EQ(director().enemiesKilled, 3 * perWave) << "three waves, none dropped";
    // The events were gathered separately from the director's counter, so a death reported twice
    // or not at all would show here.
    EXPECT_EQ(static_cast<int>(kinds.size()), director().enemiesKilled);
    for (const std::string& k : kinds) EXPECT_TRUE(k == "Draugr" || k == "Barbarian") << k;
    EXPECT_EQ(log.count("enemyKilled"), director().enemiesKilled);
    EXPECT_GT(value("coinsRun").Value, coinsBefore) << "every kill dropped run coins";
    EXPECT_EQ(log.count("onCoinDropEnemyEvent"), director().enemiesKilled);
    EXPECT_FLOAT_EQ(asset<FloatVariable>("levelProgress").Value, 1);
    EXPECT_EQ(value("currentLevel").Value, 3) << "the level advanced";
    EXPECT_EQ(value("winCount").Value, 1);
    EXPECT_TRUE(live().empty()) << "the end of the level clears the field";
}

TEST_F(EnemyRun, SteadyFramesOfAFieldOfEnemiesAllocateNothing) {
    if (!eng::testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    playLevel(8);
    // Out of the enemies' reach: a death slows time down, a blocked one is logged.
    game().player->sceneObject().getComponentInChildren<eng::Collider2D>()->setEnabled(false);
    holdFinger();
    start();
    director().StopSpawn();  // creating an enemy allocates; this is about the frames in between
    const char* kinds[] = {"Draugr", "Barbarian", "Dvergar", "Harri", "WolfCharger", "RavenCharger"};
    // Too tough to die in the measured frames: a death makes its effect, which
    // allocates; the hits, flashes and squashes of a steady fight must not.
    for (int round = 0; round < 2; ++round)
        for (const char* k : kinds) {
            EnemyScript& e = spawn(k);
            e.maxHealth = e.health = 1e9f;
        }
    tw.advance(1.5f);  // past the first frames of everything
    eng::testing::AllocationScope scope;
    tw.frames(60);
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_FALSE(live().empty());
}

}  // namespace
}  // namespace rs::testing
