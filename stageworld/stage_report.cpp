/*
 * Gathers the state of the stage world into one JSON object from three sources: the saved datas
 * held by the content, the live objects of the world, and the session's counters. Spawner, scene,
 * player, boss, shot pools and application are looked up afresh on a call and may be absent; their
 * keys then carry zero, false, an empty string or null, so the shape of the object stays steady.
 * The one exception is cameraX, which is left out.
 */
#include "stageworld/stage_report.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "stageworld/enemies/a_boss.h"
#include "stageworld/pickups/collectible.h"
#include "stageworld/player/player.h"
#include "stageworld/shots/shot_pools.h"
#include "stageworld/spawn/enemy_manager.h"
#include "stageworld/weapons/weapon.h"
#include "stageworld/shell/application_manager.h"
#include "stageworld/shell/main_scene_manager.h"

namespace sw {

using eng::Json;

// content.datas is dereferenced without a test, so it must be set before a report is taken.
eng::Json stageReport(eng::World& world, const StageContent& content, const SessionCounters& counters) {
    Json out = Json::object();
    const GameDatas& d = *content.datas;
    // The level counts from 0 and the stage from 1, so level 0 is reported as stage 1, the same
    // number the play panel's widget shows.
    out["stage"] = d.level() + 1;
    out["level"] = d.level();
    const EnemyManager* spawner = EnemyManager::current.get();
    out["wave"] = spawner ? spawner->wavesPlayed() : 0;
    ABoss* boss = world.findFirst<ABoss>();
    if (boss) {
        out["boss"] = {{"name", boss->sceneObject().name()},
                       {"arrived", boss->arrived()},
                       {"phase", boss->currentPhase()},
                       {"phases", boss->phases().size()},
                       {"life", boss->life()},
                       {"maxLife", boss->maxLife()},
                       {"dead", boss->isDead()}};
    } else {
        // Null keeps the key present, so a reader can tell a world without a boss from a missing
        // field.
        out["boss"] = nullptr;
    }
    const MainSceneManager* scene = MainSceneManager::current.get();
    // The player is reached through the scene, so p is null both without a scene and with a scene
    // that has no player. The tests on p below cover both cases.
    const Player* p = scene ? scene->player() : nullptr;
    out["score"] = p ? p->score() : 0;
    out["coins"] = d.coins();
    out["diamonds"] = d.diamonds();
    // The run's takings live on the player and drop to 0 without one, while coins and diamonds
    // above are balances from the datas.
    out["runCoins"] = p ? p->coins() : 0;
    out["runDiamonds"] = p ? p->diamonds : 0;
    out["playing"] = scene && scene->gamePlaying();
    out["runs"] = counters.runs;
    out["runsEnded"] = content.stats.runsEnded;
    if (p) {
        Json weapons = Json::array();
        // An empty slot is skipped, so an index in the array is not a slot number: weapons in
        // slots 0 and 2 come out as entries 0 and 1.
        for (int i = 0; i < p->weaponCount(); ++i)
            if (const APlayerWeapon* w = p->weapon(i))
                weapons.push_back({{"id", int(w->id()) == 0 ? "Blue" : int(w->id()) == 1 ? "Green" : "BombBarrage"},
                                   {"level", w->level()}});
        // A power-up gets an entry while its timer is above 0; with none running the object stays
        // empty.
        Json timers = Json::object();
        for (int k = 0; k < kPowerUpTypeCount; ++k)
            if (p->powerUpTimer(PowerUpType(k)) > 0)
                timers[std::string(powerUpName(PowerUpType(k)))] = p->powerUpTimer(PowerUpType(k));
        out["player"] = {{"life", p->life()},
                         {"maxLife", p->maxLife()},
                         {"dead", p->isDead()},
                         {"invincible", p->isInvincible()},
                         {"damageMultiplier", p->damageMultiplier()},
                         {"weaponsLevel", p->weaponsLevel()},
                         {"weapons", weapons},
                         {"powerUps", timers},
                         {"shotsFired", p->shotsFired()},
                         {"kills", p->killCount()},
                         {"position", {p->transform().position().x, p->transform().position().y}}};
    } else {
        out["player"] = nullptr;
    }
    if (const eng::Camera* cam = eng::Camera::main(world)) out["cameraX"] = cam->transform().position().x;
    out["pickupsSpawned"] = content.stats.pickupsSpawned;
    out["pickupsTaken"] = content.stats.pickupsTaken;
    out["enemiesSpawned"] = spawner ? spawner->enemiesSpawned() : 0;
    out["stagesStarted"] = spawner ? spawner->stagesStarted() : 0;
    const ShotPools* shots = ShotPools::instance();
    out["enemyShotsMade"] = shots ? shots->made() : 0;
    out["enemyShotsInFlight"] = shots ? shots->inUse() : 0;
    out["bestScore"] = d.bestScore();
    out["save"] = const_cast<StageContent&>(content).datas->storage().describe();
    out["saveWrites"] = d.saveWrites();
    const ApplicationManager* app = ApplicationManager::instance();
    out["scene"] = app ? app->currentScene() : std::string();
    out["utcInitialized"] = app && app->utcInitialized();
    out["consecutiveDays"] = d.consecutiveDaysLaunches();
    // What the heroes and upgrades panels sold, as saved.
    eng::Json heroes = eng::Json::array();
    for (const auto& [id, c] : d.saved().unlockedCharacters)
        heroes.push_back({{"id", id}, {"power", c.powerLevel}, {"life", c.lifeLevel}, {"sideArrows", c.sideArrowsLevel}});
    out["heroes"] = std::move(heroes);
    out["selectedHero"] = d.selectedSkinId();
    out["powerUpLevels"] = d.saved().powerUps;
    out["tutoDone"] = d.saved().tutoDone;
    return out;
}

}  // namespace sw
