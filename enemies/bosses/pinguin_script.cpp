/*
 * Alternates two downward fans in phase 1 and drops a meteor in phase 2. The fan travels from
 * TryAttack through the gun's request handler to the "attack" trigger and then Shoot, while the
 * meteor falls straight from the phase check without an animation.
 */
#include "enemies/bosses/pinguin_script.h"

#include "util/vibration_manager.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/shooting_enemy.h"
#include "engine/scene/scene_object.h"

namespace rs {

void PinguinScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
}

void PinguinScript::onStart() {
    BossEnemyScript::onStart();
    enemyMan = findEnemyManager();
    ShootingEnemy* gun = takeShooter([](eng::SceneObject& shot) {
        scaleInShot(shot);
        VibrationManager::Vibrate(VibrationManager::Force::Light, 1);
    });
    shootingEnemyScript = gun;
    if (gun) {
        gun->onShootRequested.clear();
        // Replaces the handlers just cleared, so the gun's request starts the animation and Shoot
        // does the firing.
        gun->onShootRequested += [this] { trigger("attack"); };
    }
    bindAttack(0, [this] { Shoot(); });
}

void PinguinScript::ReadFields(const BossFields& f) {
    phase2HealthThreshold = f.number("phase2HealthThreshold", phase2HealthThreshold);
    shootingCadency = f.number("shootingCadency", shootingCadency);
    bulletCount = f.integer("bulletCount", bulletCount);
    coneAngle = f.number("coneAngle", coneAngle);
    p2Cadency = f.number("p2Cadency", p2Cadency);
    meteorPrefab = f.prefab("meteorPrefab");
    shootCount = f.integer("shootCount", shootCount);
}

bool PinguinScript::Phase1(float t) {
    ShootingEnemy* gun = shootingEnemyScript.get();
    return t >= shootingCadency && gun && gun->TryAttack();
}

bool PinguinScript::Phase2(float t) {
    const ShootingEnemy* gun = shootingEnemyScript.get();
    // The meteor does not come from the gun, yet it still waits until the gun is able to shoot.
    if (t < p2Cadency || !gun || !gun->CanShoot()) return false;
    // A virtual call, so a derived class can change what falls and keep this timing.
    ShootMeteor();
    return true;
}

void PinguinScript::ShootMeteor() {
    drop(meteorPrefab, kMeteorX, kMeteorY);
    VibrationManager::Vibrate(VibrationManager::Force::Heavy, 1);
}

void PinguinScript::Shoot() {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (!gun) return;
    // With the defaults this gives 6 shots over 90 degrees, then 7 over 95; a shootCount of 2
    // makes it 8 and 9 over the same angles.
    const int n = bulletCount + (oddShoot ? 1 : 0) + shootCount;
    const float cone = coneAngle + (oddShoot ? kOddExtraCone : 0);
    instantFan(*gun, muzzlePoint(*gun), n, cone, kDownward);
    // Flips only after a fan is fired, so a call without a gun does not disturb the alternation.
    oddShoot = !oddShoot;
}

void PinguinScript::OnDied() {
    BossEnemyScript::OnDied();
    trigger("Dead");
}

}  // namespace rs
