/*
 * Runs a boss that sways from start until death while two timed checks pick its attacks. The phase
 * checks only fire an animation trigger; the throw and the barrel are separate handlers that
 * onStart binds to attack slots 0 and 1. Field values come from the template data, and a clone
 * gets its own spawn point through remapReferences.
 */
#include "enemies/bosses/drunk_dude_script.h"

#include "util/vibration_manager.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/enemy_script.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/run_links.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "map/map_entity_manager.h"

namespace rs {

void DrunkDudeScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
}

void DrunkDudeScript::onStart() {
    BossEnemyScript::onStart();
    player = plr;
    enemyMan = findEnemyManager();
    // A manager that is already set is kept; the world is searched only when there is none.
    if (!entityMan) entityMan = world().findFirst<MapEntityManager>();
    bindAttack(0, [this] { ThrowJug(); });
    bindAttack(1, [this] { RollBarrel(); });
    moveSequence.Start(transform());
}

void DrunkDudeScript::ReadFields(const BossFields& f) {
    // The current value is passed as the fallback, so a missing key leaves the number as it was.
    phase2HealthThreshold = f.number("phase2HealthThreshold", phase2HealthThreshold);
    p1Cadency = f.number("p1Cadency", p1Cadency);
    barrelPrefab = f.prefab("barrelPrefab");
    spawnPos = f.part("spawnPos");
    p2Cadency = f.number("p2Cadency", p2Cadency);
    meteorPrefab = f.prefab("meteorPrefab");
}

// The quick attack answers to p2Cadency and the slow one to p1Cadency.
bool DrunkDudeScript::Phase1(float t) {
    // With the default cadences this holds back until t reaches 1, while Phase2 waits for 10.
    if (t < p2Cadency || !bothAlive()) return false;
    trigger("attack");
    return true;
}

bool DrunkDudeScript::Phase2(float t) {
    if (t < p1Cadency || !bothAlive()) return false;
    trigger("spe");
    return true;
}

void DrunkDudeScript::ThrowJug() {
    drop(meteorPrefab, kMeteorX, kMeteorY);
    shakeCamera(kShakeTime, kShakeStrength);
    VibrationManager::Vibrate(VibrationManager::Force::Heavy, 1);
}

void DrunkDudeScript::RollBarrel() {
    MapEntityManager* m = entityMan.get();
    if (!m) return;
    const eng::SceneObject* at = spawnPos.get();
    // Without a spawn point the barrel starts at the boss's own position.
    const eng::Vec3 p = at ? at->transform().position() : transform().position();
    if (EnemyScript* barrel = m->SpawnBarrel(p.x, p.y, barrelPrefab))
        barrel->transform().setLocalScale(eng::Vec3::one() * kBarrelScale);
}

void DrunkDudeScript::OnDied() {
    BossEnemyScript::OnDied();
    setAnimBool("Dead", true);
    moveSequence.Stop();
}

void DrunkDudeScript::remapReferences(const eng::CloneMap& map) {
    BossEnemyScript::remapReferences(map);
    // The spawn point is a child of the boss, so a clone has to refer to its own child.
    map.remap(spawnPos);
}

}  // namespace rs
