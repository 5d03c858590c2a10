/*
 * Runs a swaying ship that summons a list of enemies in phase 1 and fires a swept fan in phase 2.
 * The summon starts straight from the phase function, while the fan goes through the gun's
 * request, the "attack" trigger and the bound Shoot. The sway begins in onStart and runs beside
 * both phases until death.
 */
#include "enemies/bosses/drakkar_script.h"

#include "util/vibration_manager.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/shooting_enemy.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"

namespace rs {

void DrakkarScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
}

void DrakkarScript::onStart() {
    BossEnemyScript::onStart();
    enemyMan = findEnemyManager();
    ShootingEnemy* gun = takeShooter([](eng::SceneObject& shot) {
        scaleInShot(shot);
        VibrationManager::Vibrate(VibrationManager::Force::Heavy, 1);
    });
    shootingEnemyScript = gun;
    if (gun) {
        // With the earlier listeners gone, a request only starts the clip, and the fan waits for
        // Shoot.
        gun->onShootRequested.clear();
        gun->onShootRequested += [this] { trigger("attack"); };
    }
    bindAttack(0, [this] { Shoot(); });
    moveSequence.Start(transform());
}

void DrakkarScript::ReadFields(const BossFields& f) {
    phase2HealthThreshold = f.number("phase2HealthThreshold", phase2HealthThreshold);
    p1Cadency = f.number("p1Cadency", p1Cadency);
    spawnPos = f.parts("spawnPos");
    spawnedEnemies = f.spawnList("spawnedEnemies");
    shootingCadency = f.number("shootingCadency", shootingCadency);
    bulletCount = f.integer("bulletCount", bulletCount);
    coneAngle = f.number("coneAngle", coneAngle);
}

bool DrakkarScript::Phase1(float t) {
    const ShootingEnemy* gun = shootingEnemyScript.get();
    // No bullet is fired here, yet the landing also waits until the gun could shoot.
    if (t < p1Cadency || !gun || !gun->CanShoot()) return false;
    startRoutine(summonList(spawnedEnemies, kSummonGap, spawnPos));
    return true;
}

bool DrakkarScript::Phase2(float t) {
    ShootingEnemy* gun = shootingEnemyScript.get();
    return t >= shootingCadency && gun && gun->TryAttack();
}

void DrakkarScript::Shoot() {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (!gun) return;
    startRoutine(sweptFan(gun, muzzlePoint(*gun), bulletCount, coneAngle, kDownward, false));
}

void DrakkarScript::OnDied() {
    BossEnemyScript::OnDied();
    trigger("dead");
    // The sway loops without end, so a dead ship would go on drifting if it were not stopped.
    moveSequence.Stop();
}

void DrakkarScript::remapReferences(const eng::CloneMap& map) {
    BossEnemyScript::remapReferences(map);
    // The deck points are references into the boss's tree, so a clone must be pointed at its own.
    for (auto& p : spawnPos) map.remap(p);
}

}  // namespace rs
