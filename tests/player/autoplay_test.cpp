// The autoplay bot in the shipped run scene: it steers with a finger through
// the touch input, lives through dangers that kill a hero left standing,
// re-grips when the finger runs into a screen edge, lifts the finger only
// briefly, and its steady frames allocate nothing.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/core_data.h"
#include "core/run_scene.h"
#include "enemies/enemy_bullet_script.h"
#include "enemies/enemy_script.h"
#include "enemies/hazards/hazard_templates.h"
#include "enemies/new_enemy_manager.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/test_world.h"
#include "map/map_entity_manager.h"
#include "map/parents.h"
#include "player/autoplay.h"
#include "player/player_script.h"
#include "tests/core/core_test_support.h"

namespace rs::testing {
namespace {

// The shipped run scene with a run under way and nothing spawning by itself;
// the hero is played by the bot, or stands still under a finger held down.
class Field {
public:
    // Assets, data and hazards are loaded before the scene is built from them, and one frame
    // passes before the bot or the finger joins. The spawners are stopped after the start event
    // rather than before it, and half a second then lets the run settle, so a test's clock starts
    // with a field that holds what the test itself adds.
    explicit Field(bool withBot, const std::function<void(Autoplay&)>& tune = {}) {
        RunSceneOptions options;
        options.clips = &musicClips();
        options.dataDir = dataDir();
        EXPECT_TRUE(loadCoreData(tw.assets(), dataDir(), &tw.prefs(), &tw.clock()));
        EXPECT_TRUE(installHazards(tw.world(), dataDir()));
        scene = buildRunScene(tw.world(), tw.assets(), options);
        tw.frame();
        if (withBot) {
            // The fixed seed makes the bot's random choices repeat from run to run.
            bot = &tw.world().create("Autoplay").addComponent<Autoplay>();
            bot->seed(1);
            bot->liftEvery = {1000, 1000};  // no idle lifts unless a test asks
            // Runs after the defaults above, so a test's own ranges replace them, and before the
            // run starts, so the bot plays the whole run with them.
            if (tune) tune(*bot);
        } else {
            // This finger goes down once and is not moved by the fixture, so the run has its touch
            // but the hero gets no drag to follow.
            tw.touchDown(0, {0.5f, 0.8f});
        }
        scene.events->onUIStartGame->Raise();
        scene.game->enemyManager->StopSpawn();
        scene.game->mapEntityManager->StopSpawn();
        tw.advance(0.5f);
    }

    eng::World& world() { return tw.world(); }
    PlayerScript& hero() { return *scene.game->player; }
    eng::Vec2 heroPos() { return hero().transform().position().xy(); }
    // Null while the bot's finger is up; the tests below count lifted frames by that, so check it
    // before reading a position.
    const eng::PointerState* finger() { return world().input().pointer(AutoplayFinger::kPointerId); }

    // A still enemy the level counts, above the hero.
    EnemyScript& enemyAt(eng::Vec2 at) {
        // Speed and map movement are both cleared because either one would shift the x that the
        // bot is meant to line up with.
        EnemyScript* e = scene.game->enemyManager->SpawnNormalEnemy(world().templates().get("Draugr"), at.x, at.y);
        EXPECT_NE(e, nullptr);
        e->speed = 0;
        e->moveWithMap = false;
        e->damageable = false;
        return *e;
    }
    // Hangs the new object under the scene's parent for enemy bullets, so it needs a scene that
    // has already been built. The name goes into the failure message because the same helper
    // serves several templates.
    eng::SceneObject& hazardAt(const char* name, eng::Vec2 at) {
        eng::SceneObject* tmpl = world().templates().get(name);
        EXPECT_NE(tmpl, nullptr) << name;
        return world().instantiate(*tmpl, eng::Vec3(at, 0), eng::Quat::identity(), Parents::instance->enemyBullets);
    }
    // The velocity is written after the instance exists, so it overrides what the template brought
    // along.
    void shotAt(eng::Vec2 at, eng::Vec2 velocity) {
        eng::SceneObject& shot = hazardAt("EnemyBolt", at);
        shot.getComponent<EnemyBulletScript>()->velocity = velocity;
    }
    void charger(float x) { scene.game->enemyManager->SpawnNormalEnemy(world().templates().get("WolfCharger"), x, 10); }

    eng::testing::TestWorld tw;
    RunScene scene;
    Autoplay* bot = nullptr;
};

TEST(AutoplayField, SteersThroughTheTouchInputToLineUpUnderAnEnemy) {
    Field f(true);
    ASSERT_NE(f.finger(), nullptr) << "the finger is down";
    EXPECT_TRUE(f.scene.game->inputManager->IsTouching());
    f.enemyAt({1.5f, 3});
    f.tw.advance(1.5f);
    EXPECT_NEAR(f.heroPos().x, 1.5f, 0.3f);
    EXPECT_FALSE(f.scene.game->isGamePaused) << "the finger stayed down";
    EXPECT_FLOAT_EQ(f.world().timeScale(), 1);
    EXPECT_GE(f.bot->counters().presses, 1);
}

// A chest on the ground is worth shooting open: with nothing else about, the
// bot lines up under it.
TEST(AutoplayField, LinesUpUnderAChestWhenNothingElseIsAbout) {
    Field f(true);
    MapEntityManager& entities = *f.scene.game->mapEntityManager;
    entities.SpawnChest();
    ASSERT_EQ(entities.chestSpawnParent->transform().children().size(), 1u);
    EnemyScript* chest = entities.chestSpawnParent->transform().children().front()->sceneObject().getComponent<EnemyScript>();
    ASSERT_TRUE(chest);
    chest->transform().setPosition({-1.8f, 3, 0});
    chest->moveWithMap = false;
    f.tw.advance(1.5f);
    EXPECT_NEAR(f.heroPos().x, -1.8f, 0.3f);
}

// Each danger is played twice in fresh fields: first against a hero nobody steers, to prove that
// it kills within three seconds, then against the bot. Without the first half, a danger that
// misses would let the second half pass for nothing.
TEST(AutoplayField, LivesThroughWhatKillsAHeroStandingStill) {
    struct Case {
        const char* name;
        std::function<void(Field&)> make;
        bool hitStandingStill;  // false: it leaves before the danger is that close
    };
    // The dangers are made from a function so that each field places them at its own hero's
    // position at that moment. The shot, for example, starts 2.5 units up and falls at 4.5 units a
    // second, so it reaches the hero's centre after about 0.56 s, well inside the three seconds.
    const Case cases[] = {
        {"a shot falling onto the hero", [](Field& f) { f.shotAt(f.heroPos() + eng::Vec2{0, 2.5f}, {0, -4.5f}); }, true},
        {"a charger rushing down the hero's lane", [](Field& f) { f.charger(f.heroPos().x); }, false},
        {"a meteor marked on the hero's spot", [](Field& f) { f.hazardAt("MeteorStrike", f.heroPos()); }, true},
        {"a rock marked on the hero's spot", [](Field& f) { f.hazardAt("RockStrike", f.heroPos()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner scope takes the first scene down before the second is built, since the two
            // would otherwise share static state such as Parents::instance.
            Field still(false);
            c.make(still);
            still.tw.advance(3);
            EXPECT_TRUE(still.hero().isDead) << "the danger is real";
        }
        Field f(true);
        c.make(f);
        f.tw.advance(3);
        EXPECT_FALSE(f.hero().isDead);
        // A bot that wanders out of the lane early has no close danger to count, so a dodge is
        // demanded just for the dangers that start on or near the hero.
        if (c.hitStandingStill) {
            EXPECT_GE(f.bot->counters().dodges, 1);
        }
    }
}

TEST(AutoplayField, ReGripsWhenTheFingerRunsIntoAnEdge) {
    Field f(true);
    // Make it want the bottom row: its thumb, below the hero, runs off the screen first.
    // From a grip below a hero at y = -4 a finger has about 1.6 units of room
    // down to the screen's edge margin; the bottom row lies 2.3 units down.
    f.bot->planner.tuning.homeY = -6.3f;
    f.bot->planner.tuning.bottomKeepOut = 0.1f;
    const eng::Vec2 size = f.world().input().screenSize();
    int upStretch = 0, longestUp = 0;
    float lowestPress = 0;
    for (int i = 0; i < 180; ++i) {
        f.tw.frame();
        const eng::PointerState* p = f.finger();
        if (!p) {
            longestUp = std::max(longestUp, ++upStretch);
            continue;
        }
        upStretch = 0;
        EXPECT_GE(p->screen.x, 0);
        EXPECT_LE(p->screen.x, size.x);
        EXPECT_GE(p->screen.y, 0);
        EXPECT_LE(p->screen.y, size.y);
        lowestPress = std::max(lowestPress, p->pressScreen.y);
    }
    EXPECT_GE(f.bot->counters().regrips, 1);
    EXPECT_GE(longestUp, 1);
    EXPECT_LE(longestUp, 6) << "a re-grip is quick";
    EXPECT_LT(f.heroPos().y, -5.8f) << "it got further than one grip allows";
    ASSERT_NE(f.finger(), nullptr);
    EXPECT_LT(f.finger()->pressScreen.y, lowestPress) << "the new grip is higher up, with room below";
}

// One second down and 0.15 s up make a cycle of about 1.15 s, so six seconds hold about five
// lifts; asking for four leaves room for the start. At sixty frames a second 0.15 s is nine
// frames, and the limit of eleven allows two more.
TEST(AutoplayField, LiftsTheFingerNowAndThenButOnlyBriefly) {
    Field f(true, [](Autoplay& bot) {
        bot.liftEvery = {1, 1};
        bot.liftFor = {0.15f, 0.15f};
    });
    int upStretch = 0, longestUp = 0;
    float slowest = 1;
    for (int i = 0; i < 6 * 60; ++i) {
        f.tw.frame();
        upStretch = f.finger() ? 0 : upStretch + 1;
        longestUp = std::max(longestUp, upStretch);
        // Keeps the deepest slowdown seen, because the time scale recovers once the finger is back
        // and a check at the end would miss it.
        slowest = std::min(slowest, f.world().timeScale());
    }
    EXPECT_GE(f.bot->counters().lifts, 4);
    EXPECT_LE(longestUp, 11) << "0.15 s and the frame the press needs to land";
    EXPECT_GT(slowest, 0.5f) << "never long enough for the slow motion to take hold";
    EXPECT_FALSE(f.hero().isDead);
}

TEST(AutoplayField, SteadyFramesAllocateNothing) {
    // Without counting, the scope would read zero whatever the frames did, so the test is skipped
    // rather than passed.
    if (!eng::testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    Field f(true);
    f.enemyAt({-1, 3});
    // At half a unit a second the shot drops 1.75 units in the 3.5 s of this test, from 5 to 3.25,
    // so it is there for the bot to weigh through every measured frame.
    f.shotAt({2, 5}, {0, -0.5f});
    f.tw.advance(1.5f);  // lists grown, the music changed, the hero lined up
    eng::testing::AllocationScope scope;
    f.tw.frames(120);
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_NE(f.finger(), nullptr);
}

}  // namespace
}  // namespace rs::testing
