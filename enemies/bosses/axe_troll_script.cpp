/*
 * Starts the attack animation straight from the phase functions, without asking the gun first, and
 * fires when the callback bound at index 0 runs Attack. The stored phase decides between one aimed
 * shot and a swept fan run as a routine. The callback given to takeShooter leads to OnShot, which
 * handles the look and the buzz of a shot.
 */
#include "enemies/bosses/axe_troll_script.h"

#include "util/vibration_manager.h"
#include "enemies/bosses/boss_fields.h"
#include "enemies/new_enemy_manager.h"
#include "enemies/shooting_enemy.h"
#include "engine/scene/scene_object.h"

namespace rs {

void AxeTrollScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
}

void AxeTrollScript::onStart() {
    BossEnemyScript::onStart();
    playerScript = plr;
    enemyManager = findEnemyManager();
    shootingEnemyScript = takeShooter([this](eng::SceneObject& shot) { OnShot(shot); });
    bindAttack(0, [this] { Attack(); });
}

void AxeTrollScript::ReadFields(const BossFields& f) {
    // Numbers pass their current value as the fallback, which at build time is the default from
    // the class.
    phase2HealthThreshold = f.number("phase2HealthThreshold", phase2HealthThreshold);
    p1Cadency = f.number("p1Cadency", p1Cadency);
    p2Cadency = f.number("p2Cadency", p2Cadency);
    p2BulletCount = f.integer("p2BulletCount", p2BulletCount);
    p2ConeAngle = f.number("p2ConeAngle", p2ConeAngle);
    spawnedEnemies = f.spawnList("spawnedEnemies");
}

bool AxeTrollScript::Phase1(float t) {
    if (t < p1Cadency || !bothAlive()) return false;
    // Set before the trigger, since Attack reads it when the animation lands.
    targetPhase = 1;
    trigger("attack");
    return true;
}

bool AxeTrollScript::Phase2(float t) {
    if (t < p2Cadency || !bothAlive()) return false;
    targetPhase = 2;
    trigger("attack");
    return true;
}

void AxeTrollScript::Attack() {
    ShootingEnemy* gun = shootingEnemyScript.get();
    if (!gun) return;
    if (targetPhase == 1) {
        gun->ShootPlayer();
        return;
    }
    // Origin and aim angle are taken once, from the same muzzle point, as the routine is created;
    // the hero's later movement does not alter the angle passed in.
    const eng::Vec3 from = muzzlePoint(*gun);
    startRoutine(sweptFan(gun, from, p2BulletCount, p2ConeAngle, aimAngleFrom(from), false));
}

void AxeTrollScript::OnShot(eng::SceneObject& shot) {
    const ShootingEnemy* gun = shootingEnemyScript.get();
    takeMuzzleLook(shot, gun ? gun->shootingPosition.get() : nullptr);
    // Placed in the shot callback rather than in Attack, so the buzz belongs to a bullet and not
    // to the whole fan.
    VibrationManager::Vibrate(VibrationManager::Force::Heavy, 1);
}

void AxeTrollScript::OnDied() {
    BossEnemyScript::OnDied();
    setAnimBool("dead", true);
}

}  // namespace rs
