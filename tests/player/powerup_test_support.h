#pragma once
// Power-up tests run in the shipped run scene: the manager, the timer list
// and the templates as the game builds them, on level 1's definition.
#include <string>

#include "core/app.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/art/art_builder.h"
#include "engine/render/sprite_library.h"
#include "player/powerups/power_up_manager.h"
#include "player/powerups/power_up_script.h"
#include "player/powerups/powerups_container.h"
#include "tests/core/run_test_support.h"

namespace rs::testing {

// The shipped power-up sprites in the process-wide library, once.
inline void loadPowerupArt() {
    static const bool loaded = [] {
        eng::art::ArtBuilder builder;
        for (const char* file : {"palette.json", "powerups.json"}) {
            auto doc = eng::readJsonFile(dataDir() + "/art/" + file);
            EXPECT_TRUE(doc) << file;
            if (doc) builder.addDocument(*doc, file);
        }
        EXPECT_TRUE(builder.errors().empty()) << builder.errors().front();
        eng::SpriteLibrary::shared().add(builder.takeImages());
        return true;
    }();
    (void)loaded;
}

struct PowerupRun : Run {
    PowerupRun() { loadPowerupArt(); }
    PowerUpManager& pm() { return *game().powerUpManager; }
    PowerUpData& kind(const std::string& name) { return asset<PowerUpData>(name); }
    PowerupsContainer& timerList() {
        PowerupsContainer* c = tw.world().findFirst<PowerupsContainer>();
        if (!c) throw std::runtime_error("no timer list");
        return *c;
    }
    // The definition the run reads (the shipped level 1).
    LevelDefinition& level() {
        LevelDefinition& def = asset<LevelDefinition>("level01");
        EXPECT_EQ(config().GetLevelDefiniton(value("currentLevel").Value, false), &def);
        return def;
    }
    EnemyScript& enemyAt(eng::Vec3 at, bool boss = false) {
        eng::SceneObject& o = tw.world().create(boss ? "Boss" : "Enemy");
        o.transform().setPosition(at);
        return boss ? o.addComponent<BossEnemyScript>() : o.addComponent<EnemyScript>();
    }
    // A trigger tagged like the hero, the bottom edge and so on.
    eng::SceneObject& toucher(const char* tag, eng::Vec3 at, float radius = 1) {
        eng::SceneObject& o = tw.world().create(tag);
        o.setTag(tag);
        o.transform().setPosition(at);
        o.addComponent<eng::CircleCollider2D>().radius = radius;
        return o;
    }
    // Spawns exactly one pickup of `data` at `at`.
    PowerUpScript& dropped(PowerUpData& data, eng::Vec3 at = {0, 2, 0}) {
        pm().SpawnPowerup(data, at.x, at.y);
        return *pm().spawnedPowerups.back().get();
    }
};

}  // namespace rs::testing
