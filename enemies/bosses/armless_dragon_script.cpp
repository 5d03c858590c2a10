/*
 * Splits each attack into a request and a landing. A phase function asks the gun to attack once
 * its cadence has passed, the gun's request only triggers the "attack" animation, and the callback
 * bound at index 0 runs Attack, which fires. The phase number stored at the request tells Attack
 * which bullet and pattern to use.
 */
#include "enemies/bosses/armless_dragon_script.h"

#include "util/vibration_manager.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/shooting_enemy.h"
#include "engine/scene/scene_object.h"

namespace rs {

void ArmlessDragonScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
}

void ArmlessDragonScript::onStart() {
    BossEnemyScript::onStart();
    playerScript = plr;
    enemyMan = findEnemyManager();
    ShootingEnemy* gun = takeShooter([](eng::SceneObject& shot) { scaleInShot(shot); });
    shootingEnemyScript = gun;
    if (gun) {
        // Earlier handlers are dropped so that a request does nothing but start the animation; the
        // bullet waits for Attack.
        gun->onShootRequested.clear();
        gun->onShootRequested += [this] { trigger("attack"); };
    }
    bindAttack(0, [this] { Attack(); });
}

void ArmlessDragonScript::ReadFields(const BossFields& f) {
    phase2HealthThreshold = f.number("phase2HealthThreshold", phase2HealthThreshold);
    shootingCadency = f.number("shootingCadency", shootingCadency);
    P1Bullet = f.prefab("P1Bullet");
    p2Cadency = f.number("p2Cadency", p2Cadency);
    P2Bullet = f.prefab("P2Bullet");
    spawnedEnemies = f.spawnList("spawnedEnemies");
}

bool ArmlessDragonScript::Phase1(float t) {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (t < shootingCadency || !gun) return false;
    // Stored before the gun is asked, because Attack runs later and has no other way to know which
    // phase requested it.
    currentShootingPhase = 1;
    return gun->TryAttack();
}

bool ArmlessDragonScript::Phase2(float t) {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (t < p2Cadency || !gun) return false;
    currentShootingPhase = 2;
    return gun->TryAttack();
}

void ArmlessDragonScript::Attack() {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (!gun) return;
    if (currentShootingPhase == 1) {
        // With no prefab set, the gun keeps the bullet it already has.
        if (P1Bullet) gun->enemyBullet = P1Bullet;
        gun->ShootPlayer();
    } else {
        if (P2Bullet) gun->enemyBullet = P2Bullet;
        instantFan(*gun, muzzlePoint(*gun), kP2Shots, kP2Cone, kDownward);
    }
    // Called once per attack, so the fan of eight counts as a single buzz.
    VibrationManager::Vibrate(VibrationManager::Force::Heavy, 1);
}

void ArmlessDragonScript::OnDied() {
    BossEnemyScript::OnDied();
    setAnimBool("dead", true);
}

}  // namespace rs
