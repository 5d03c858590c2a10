#pragma once
// A small enemy world: code-made level definitions and configuration, the
// wave director wired to a bare run controller (for its completion call and
// the progress value), the parent registry, and templates built in the test.
// No App, map or hero: the base health is the default (2), the ground does
// not move, tuning is neutral.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config.h"
#include "core/core_asset_types.h"
#include "core/float_variable.h"
#include "core/game_manager.h"
#include "core/int_variable.h"
#include "core/level_definition.h"
#include "enemies/enemy_script.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/telegraphed_enemy.h"
#include "engine/physics/body2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/scene/template_library.h"
#include "engine/testing/test_world.h"
#include "map/parents.h"
#include "progression/app_data.h"

namespace rs::testing {

struct LevelSpec {
    bool boss = false;
    int waves = 3;
    eng::Vec2 perWave{3, 3};
    eng::Vec2 betweenWaves{100, 100};  // long: waves start when the last one is cleared
    std::vector<std::string> enemies{"Grunt"};
    std::vector<std::string> powerups{};
};

// An enemy that stands still (no own speed) unless a test moves it.
inline void buildGrunt(eng::SceneObject& root, const eng::Json&) {
    root.setTag("Enemy");
    root.addComponent<EnemyScript>().speed = 0;
    root.addComponent<eng::CircleCollider2D>().radius = 0.3f;
}
inline void buildBoss(eng::SceneObject& root, const eng::Json&) {
    root.setTag("Enemy");
    BossEnemyScript& b = root.addComponent<BossEnemyScript>();
    b.speed = 0;
    b.walkToPosOffset = 0.5f;
}
inline void buildCharger(eng::SceneObject& root, const eng::Json&) {
    TelegraphedEnemy& t = root.addComponent<TelegraphedEnemy>();
    eng::SceneObject& body = root.world().create("Body", &root.transform());
    t.bodyRigidbody = &body.addComponent<eng::Body2D>();
    body.addComponent<eng::CircleCollider2D>().radius = 0.3f;
}

struct EnemyWorld : ::testing::Test {
    eng::testing::TestWorld tw;
    eng::World& world = tw.world();
    Config* config = nullptr;
    IntVariable* currentLevel = nullptr;
    FloatVariable* levelProgress = nullptr;
    AppData* appData = nullptr;
    NewEnemyManager* director = nullptr;
    GameManager* game = nullptr;
    Parents* parents = nullptr;

    EnemyWorld() { registerCoreAssetTypes(tw.assets()); }

    // Level i + 1 is levels[i]. Call once, before anything runs.
    void setUp(const std::vector<LevelSpec>& levels, int level = 1, eng::Vec2 delayBetweenEnemies = {0.5f, 0.5f}) {
        eng::AssetDb& db = tw.assets();
        eng::Json names = eng::Json::array();
        for (size_t i = 0; i < levels.size(); ++i) {
            const LevelSpec& l = levels[i];
            const std::string name = "level" + std::to_string(i + 1);
            names.push_back(name);
            db.create<LevelDefinition>(name, "LevelDefinition",
                                       {{"startingLevel", int(i) + 1},
                                        {"isBossLevel", l.boss},
                                        {"numberOfWaves", l.waves},
                                        {"enemiesPerWave", {l.perWave.x, l.perWave.y}},
                                        {"timeBetweenWaves", {l.betweenWaves.x, l.betweenWaves.y}},
                                        {"enemies", l.enemies},
                                        {"powerupPool", l.powerups},
                                        {"baseHealth", 2}});
        }
        config = &db.create<Config>(
            "config", "Config",
            {{"levelConfig", {{"delayBetweenEnemies", {delayBetweenEnemies.x, delayBetweenEnemies.y}},
                              {"levelDefinitions", names}}}});
        currentLevel = &db.create<IntVariable>("currentLevel", "IntVariable", {{"DefaultValue", level}});
        levelProgress = &db.create<FloatVariable>("levelProgress", "FloatVariable");
        appData = &db.create<AppData>("appData", "AppData", {{"config", "config"}});
        db.finishLoading(&tw.prefs(), &tw.clock());

        eng::TemplateLibrary& t = world.templates();
        t.registerBuilder("Grunt", buildGrunt);
        t.registerBuilder("Boss", buildBoss);
        t.registerBuilder("Charger", buildCharger);

        eng::SceneObject& root = world.create("Run");
        root.setActive(false);
        parents = &Parents::Create(world, &root.transform());
        eng::SceneObject& d = world.create("EnemyManager", &root.transform());
        director = &d.addComponent<NewEnemyManager>();
        director->appData = appData;
        director->currentLevel = currentLevel;
        director->enemySpawnParent = &world.create("Enemies", &d.transform());
        eng::SceneObject& rest = world.create("BossPosition", &d.transform());
        rest.transform().setLocalPosition({0, 3, 0});
        director->bossPositionParent = &rest;
        game = &world.create("GameManager", &root.transform()).addComponent<GameManager>();
        game->enemyManager = director;
        game->levelProgress = levelProgress;
        director->gm = game;
        root.setActive(true);
        tw.frame();  // every start has run: the director is reset
    }

    // The live (not dead) enemies under the spawn parent.
    std::vector<EnemyScript*> enemies() const {
        std::vector<EnemyScript*> out;
        for (eng::Transform* c : director->enemySpawnParent->transform().children())
            if (EnemyScript* e = c->sceneObject().getComponent<EnemyScript>(); e && !e->isDead) out.push_back(e);
        return out;
    }
    // Frames until `done` holds, at most `limit`; the frames taken.
    int framesUntil(const std::function<bool()>& done, int limit = 6000) {
        int n = 0;
        while (!done() && n < limit) {
            tw.frame();
            ++n;
        }
        return n;
    }
    void killAll() {
        for (EnemyScript* e : enemies()) e->TakeDamage(e->maxHealth * 10, true);
    }
};

}  // namespace rs::testing
